#include "platform/engine/TargetedAction.h"

#include "platform/base/Create.h"
#include "platform/engine/Node.h"

namespace eng {

TargetedAction* TargetedAction::create(Node* target, FiniteTimeAction* action)
{
    return createAutoreleased<TargetedAction>(target, action);
}

bool TargetedAction::init(Node* target, FiniteTimeAction* action)
{
    if (!target || !action)
        return false;
    forcedTarget_ = target;
    inner_ = action;
    return initWithDuration(action->getDuration());
}

Node* TargetedAction::getForcedTarget() const
{
    return forcedTarget_.get();
}

void TargetedAction::startWithTarget(Node* target)
{
    ActionInterval::startWithTarget(target);
    inner_->startWithTarget(forcedTarget_.get());
    innerRunning_ = true;
}

void TargetedAction::update(float t)
{
    inner_->update(t);
}

void TargetedAction::stop()
{
    if (innerRunning_) {
        innerRunning_ = false;
        inner_->stop();
    }
    ActionInterval::stop();
}

TargetedAction* TargetedAction::clone() const
{
    FiniteTimeAction* copy = inner_->clone();
    return copy ? create(forcedTarget_.get(), copy) : nullptr;
}

TargetedAction* TargetedAction::reverse() const
{
    FiniteTimeAction* back = inner_->reverse();
    return back ? create(forcedTarget_.get(), back) : nullptr;
}

} // namespace eng
