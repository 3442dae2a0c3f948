/*
 * Drives a wrapped action with the time fraction mirrored, while this action's own interval, as
 * long as the inner one, sets the pace.
 */
#include "platform/engine/ReverseTime.h"

#include "platform/base/Create.h"
#include "platform/engine/Sequence.h"

namespace eng {

ReverseTime* ReverseTime::create(FiniteTimeAction* action)
{
    return createAutoreleased<ReverseTime>(action);
}

bool ReverseTime::init(FiniteTimeAction* action)
{
    if (!action)
        return false;
    inner_ = action;
    return initWithDuration(action->getDuration());
}

void ReverseTime::startWithTarget(Node* target)
{
    ActionInterval::startWithTarget(target);
    inner_->startWithTarget(target);
    innerRunning_ = true;
}

void ReverseTime::update(float t)
{
    // The inner action begins at its end state; at t = 0.25 it gets 0.75.
    inner_->update(1 - t);
}

void ReverseTime::stop()
{
    if (innerRunning_) {
        // Cleared before the inner stop(), so a nested stop() does not stop the inner action
        // twice.
        innerRunning_ = false;
        inner_->stop();
    }
    ActionInterval::stop();
}

ReverseTime* ReverseTime::clone() const
{
    FiniteTimeAction* copy = inner_->clone();
    return copy ? create(copy) : nullptr;
}

ActionInterval* ReverseTime::reverse() const
{
    FiniteTimeAction* copy = inner_->clone();
    return copy ? Sequence::create(copy) : nullptr;
}

} // namespace eng
