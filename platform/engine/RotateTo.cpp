/*
 * Turns a node to set x and y angles. Starting reads the current angles and works out the shorter
 * turn for each axis; updates then interpolate from those stored values.
 */
#include "platform/engine/RotateTo.h"

#include "platform/base/Create.h"
#include "platform/engine/Node.h"

#include <cmath>

namespace eng {

namespace {

// Reduces `start` modulo 360 and returns the short turn from it to `end`.
void shortTurn(float end, float& start, float& diff)
{
    start = std::fmod(start, 360.0f);
    diff = std::fmod(end - start, 360.0f);
    // From 350 to 10, diff is -340 here and becomes 20, so the turn ends at 370. A half turn comes
    // out as 180, never -180.
    if (diff > 180)
        diff -= 360;
    else if (diff <= -180)
        diff += 360;
}

} // namespace

RotateTo* RotateTo::create(float duration, float degrees)
{
    return createAutoreleased<RotateTo>(duration, degrees, degrees);
}

RotateTo* RotateTo::create(float duration, float degreesX, float degreesY)
{
    return createAutoreleased<RotateTo>(duration, degreesX, degreesY);
}

bool RotateTo::init(float duration, float degreesX, float degreesY)
{
    endX_ = degreesX;
    endY_ = degreesY;
    return initWithDuration(duration);
}

void RotateTo::startWithTarget(Node* target)
{
    ActionInterval::startWithTarget(target);
    startX_ = target->getRotationSkewX();
    startY_ = target->getRotationSkewY();
    shortTurn(endX_, startX_, diffX_);
    shortTurn(endY_, startY_, diffY_);
}

void RotateTo::update(float t)
{
    if (Node* target = getTarget()) {
        target->setRotationSkewX(static_cast<float>(startX_ + static_cast<double>(diffX_) * t));
        target->setRotationSkewY(static_cast<float>(startY_ + static_cast<double>(diffY_) * t));
    }
}

RotateTo* RotateTo::clone() const
{
    // Copies the angles asked for; the turn is worked out afresh when the copy starts.
    return create(getDuration(), endX_, endY_);
}

} // namespace eng
