/*
 * Evaluates a cubic polynomial for each axis with the start fixed at 0, so the result is an offset
 * that the inherited moveTo() receives.
 */
#include "platform/engine/BezierBy.h"

#include "platform/base/Create.h"

namespace eng {

double BezierBy::bezierAt(double a, double b, double c, double d, double t)
{
    const double u = 1 - t;
    // At t = 0.5 the weights are 1/8, 3/8, 3/8 and 1/8; at t = 1, u is 0 and only d remains.
    return u * u * u * a + 3 * t * u * u * b + 3 * t * t * u * c + t * t * t * d;
}

BezierBy* BezierBy::create(float duration, const BezierConfig& config)
{
    return createAutoreleased<BezierBy>(duration, config);
}

bool BezierBy::init(float duration, const BezierConfig& config)
{
    config_ = config;
    return MoveBy::init(duration, config.endPosition);
}

void BezierBy::update(float t)
{
    const double x = bezierAt(0, config_.controlPoint_1.x, config_.controlPoint_2.x, config_.endPosition.x, t);
    const double y = bezierAt(0, config_.controlPoint_1.y, config_.controlPoint_2.y, config_.endPosition.y, t);
    moveTo(x, y);
}

BezierBy* BezierBy::clone() const
{
    return create(getDuration(), config_);
}

BezierBy* BezierBy::reverse() const
{
    BezierConfig back;
    // The old end becomes the origin: with end (10, 0), first control point (2, 5) turns into
    // second control point (-8, 5).
    back.controlPoint_1 = config_.controlPoint_2 - config_.endPosition;
    back.controlPoint_2 = config_.controlPoint_1 - config_.endPosition;
    back.endPosition = -config_.endPosition;
    return create(getDuration(), back);
}

} // namespace eng
