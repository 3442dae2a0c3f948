/*
 * Interpolates a ProgressTimer's percentage linearly between two fixed ends; clone() keeps the
 * ends and reverse() swaps them.
 */
#include "platform/engine/ProgressFromTo.h"

#include "platform/base/Create.h"
#include "platform/engine/ProgressTimer.h"

namespace eng {

ProgressFromTo* ProgressFromTo::create(float duration, float from, float to)
{
    return createAutoreleased<ProgressFromTo>(duration, from, to);
}

bool ProgressFromTo::init(float duration, float from, float to)
{
    from_ = from;
    to_ = to;
    return initWithDuration(duration);
}

void ProgressFromTo::update(float t)
{
    // The target's type is tested on each update. From 20 to 80, t = 0.25 sets 35.
    if (auto* timer = dynamic_cast<ProgressTimer*>(getTarget()))
        timer->setPercentage(from_ + (to_ - from_) * t);
}

ProgressFromTo* ProgressFromTo::clone() const
{
    return create(getDuration(), from_, to_);
}

ProgressFromTo* ProgressFromTo::reverse() const
{
    return create(getDuration(), to_, from_);
}

} // namespace eng
