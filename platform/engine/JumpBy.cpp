/*
 * Adds parabolic hops to the straight move of MoveBy, whose delta it reads back to build copies
 * and reverses.
 */
#include "platform/engine/JumpBy.h"

#include "platform/base/Create.h"

#include <cmath>

namespace eng {

JumpBy* JumpBy::create(float duration, const Vec2& delta, float height, int jumps)
{
    return createAutoreleased<JumpBy>(duration, delta, height, jumps);
}

bool JumpBy::init(float duration, const Vec2& delta, float height, int jumps)
{
    if (jumps < 0)
        return false;
    height_ = height;
    jumps_ = jumps;
    return MoveBy::init(duration, delta);
}

void JumpBy::update(float t)
{
    // Progress within the current hop: with 2 jumps, t = 0.25 gives 0.5 and 4 * 0.5 * 0.5 = 1, a
    // full height_ above the line. At t = 1 fmod gives 0, leaving just the delta.
    const double hop = std::fmod(static_cast<double>(t) * jumps_, 1.0);
    const double y = height_ * 4 * hop * (1 - hop) + deltaY() * t;
    moveTo(deltaX() * t, y);
}

JumpBy* JumpBy::clone() const
{
    return create(getDuration(), Vec2(static_cast<float>(deltaX()), static_cast<float>(deltaY())), height_, jumps_);
}

JumpBy* JumpBy::reverse() const
{
    return create(getDuration(), Vec2(static_cast<float>(-deltaX()), static_cast<float>(-deltaY())), height_, jumps_);
}

} // namespace eng
