/*
 * Moves a node by setting start plus a fraction of the delta on each update. startWithTarget must
 * run first, as it captures the start and the last seen position that moveTo works from.
 */
#include "platform/engine/MoveBy.h"

#include "platform/base/Create.h"
#include "platform/engine/Node.h"

namespace eng {

MoveBy* MoveBy::create(float duration, const Vec2& delta)
{
    return createAutoreleased<MoveBy>(duration, delta);
}

bool MoveBy::init(float duration, const Vec2& delta)
{
    deltaX_ = delta.x;
    deltaY_ = delta.y;
    return initWithDuration(duration);
}

void MoveBy::startWithTarget(Node* target)
{
    ActionInterval::startWithTarget(target);
    previous_ = target->getPosition();
    startX_ = previous_.x;
    startY_ = previous_.y;
}

// Any difference from previous_ was made by someone else and is added to the start. Start 10 with
// offset 5 puts the node at 15; if another action moves it to 18, the start becomes 13, and offset
// 10 then gives 23.
void MoveBy::moveTo(double offsetX, double offsetY)
{
    Node* target = getTarget();
    if (!target)
        return;
    const Vec2& current = target->getPosition();
    startX_ += static_cast<double>(current.x) - previous_.x;
    startY_ += static_cast<double>(current.y) - previous_.y;
    target->setPosition(Vec2(static_cast<float>(startX_ + offsetX), static_cast<float>(startY_ + offsetY)));
    // Reads back what the node really holds, so float rounding is not mistaken for an outside move
    // next time.
    previous_ = target->getPosition();
}

void MoveBy::update(float t)
{
    moveTo(deltaX_ * t, deltaY_ * t);
}

MoveBy* MoveBy::clone() const
{
    return create(getDuration(), Vec2(static_cast<float>(deltaX_), static_cast<float>(deltaY_)));
}

MoveBy* MoveBy::reverse() const
{
    return create(getDuration(), Vec2(static_cast<float>(-deltaX_), static_cast<float>(-deltaY_)));
}

} // namespace eng
