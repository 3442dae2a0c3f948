/*
 * Passes start, time and stop on to one inner action, bending each time through ease();
 * initWithAction() must have succeeded before the action starts.
 */
#include "platform/engine/ActionEase.h"

namespace eng {

bool ActionEase::initWithAction(ActionInterval* action)
{
    if (!action)
        return false;
    inner_ = action;
    return initWithDuration(action->getDuration());
}

void ActionEase::startWithTarget(Node* target)
{
    ActionInterval::startWithTarget(target);
    inner_->startWithTarget(target);
    innerRunning_ = true;
}

void ActionEase::update(float t)
{
    inner_->update(ease(t));
}

void ActionEase::stop()
{
    // Passes on one stop per start. Clearing the flag first keeps a nested stop() from reaching
    // the inner action again.
    if (innerRunning_) {
        innerRunning_ = false;
        inner_->stop();
    }
    ActionInterval::stop();
}

} // namespace eng
