/*
 * Moves a ProgressTimer linearly from the percentage it has at the start to a fixed one;
 * startWithTarget() must run before update(), which reads from_.
 */
#include "platform/engine/ProgressTo.h"

#include "platform/base/Create.h"
#include "platform/engine/ProgressTimer.h"

namespace eng {

ProgressTo* ProgressTo::create(float duration, float percent)
{
    return createAutoreleased<ProgressTo>(duration, percent);
}

bool ProgressTo::init(float duration, float percent)
{
    to_ = percent;
    return initWithDuration(duration);
}

void ProgressTo::startWithTarget(Node* target)
{
    ActionInterval::startWithTarget(target);
    // Captured at each start, so a second round under Repeat begins at the value the first one
    // reached.
    if (auto* timer = dynamic_cast<ProgressTimer*>(target))
        from_ = timer->getPercentage();
}

void ProgressTo::update(float t)
{
    if (auto* timer = dynamic_cast<ProgressTimer*>(getTarget()))
        timer->setPercentage(from_ + (to_ - from_) * t);
}

ProgressTo* ProgressTo::clone() const
{
    return create(getDuration(), to_);
}

} // namespace eng
