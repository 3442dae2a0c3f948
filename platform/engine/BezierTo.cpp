/*
 * Keeps the curve's points absolute and subtracts the start position captured in startWithTarget()
 * on every update, so startWithTarget() must run before update().
 */
#include "platform/engine/BezierTo.h"

#include "platform/base/Create.h"

namespace eng {

BezierTo* BezierTo::create(float duration, const BezierConfig& config)
{
    return createAutoreleased<BezierTo>(duration, config);
}

bool BezierTo::init(float duration, const BezierConfig& config)
{
    // update() and clone() read this copy, not the base's config_.
    absolute_ = config;
    return BezierBy::init(duration, config);
}

void BezierTo::startWithTarget(Node* target)
{
    BezierBy::startWithTarget(target);
    originX_ = startX();
    originY_ = startY();
}

void BezierTo::update(float t)
{
    // Relative to the start position in double, so the end lands exactly on the absolute end point.
    const double sx = originX_, sy = originY_;
    // From x = 100 to an absolute end of 250, the last offset is 150.
    const double x = bezierAt(0, absolute_.controlPoint_1.x - sx, absolute_.controlPoint_2.x - sx,
                              absolute_.endPosition.x - sx, t);
    const double y = bezierAt(0, absolute_.controlPoint_1.y - sy, absolute_.controlPoint_2.y - sy,
                              absolute_.endPosition.y - sy, t);
    moveTo(x, y);
}

BezierTo* BezierTo::clone() const
{
    // Passes the absolute points, so the copy takes its own origin when started.
    return create(getDuration(), absolute_);
}

} // namespace eng
