/*
 * Turns an end position into a delta when the action starts, then leaves the hops to JumpBy.
 */
#include "platform/engine/JumpTo.h"

#include "platform/base/Create.h"

namespace eng {

JumpTo* JumpTo::create(float duration, const Vec2& position, float height, int jumps)
{
    return createAutoreleased<JumpTo>(duration, position, height, jumps);
}

bool JumpTo::init(float duration, const Vec2& position, float height, int jumps)
{
    end_ = position;
    height_ = height;
    jumps_ = jumps;
    return JumpBy::init(duration, Vec2(), height, jumps);
}

void JumpTo::startWithTarget(Node* target)
{
    JumpBy::startWithTarget(target);
    // Replaces the zero delta from init: a start x of 100 and an end x of 300 give 200.
    setDelta(static_cast<double>(end_.x) - startX(), static_cast<double>(end_.y) - startY());
}

JumpTo* JumpTo::clone() const
{
    return create(getDuration(), end_, height_, jumps_);
}

} // namespace eng
