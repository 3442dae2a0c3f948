/*
 * Turns a node by fixed x and y angles, adding a growing share of them to the angles read when the
 * action starts.
 */
#include "platform/engine/RotateBy.h"

#include "platform/base/Create.h"
#include "platform/engine/Node.h"

namespace eng {

RotateBy* RotateBy::create(float duration, float degrees)
{
    return createAutoreleased<RotateBy>(duration, degrees, degrees);
}

RotateBy* RotateBy::create(float duration, float degreesX, float degreesY)
{
    return createAutoreleased<RotateBy>(duration, degreesX, degreesY);
}

bool RotateBy::init(float duration, float degreesX, float degreesY)
{
    deltaX_ = degreesX;
    deltaY_ = degreesY;
    return initWithDuration(duration);
}

void RotateBy::startWithTarget(Node* target)
{
    ActionInterval::startWithTarget(target);
    startX_ = target->getRotationSkewX();
    startY_ = target->getRotationSkewY();
}

void RotateBy::update(float t)
{
    if (Node* target = getTarget()) {
        // Each update works from the stored start, so rounding does not build up over frames. A
        // turn of 20 from 350 stands at 360 for t = 0.5 and ends at 370.
        target->setRotationSkewX(static_cast<float>(startX_ + static_cast<double>(deltaX_) * t));
        target->setRotationSkewY(static_cast<float>(startY_ + static_cast<double>(deltaY_) * t));
    }
}

RotateBy* RotateBy::clone() const
{
    return create(getDuration(), deltaX_, deltaY_);
}

RotateBy* RotateBy::reverse() const
{
    return create(getDuration(), -deltaX_, -deltaY_);
}

} // namespace eng
