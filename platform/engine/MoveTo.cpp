/*
 * Stores an end point with a zero MoveBy delta, then replaces that delta when the action starts on
 * a node.
 */
#include "platform/engine/MoveTo.h"

#include "platform/base/Create.h"

namespace eng {

MoveTo* MoveTo::create(float duration, const Vec2& position)
{
    return createAutoreleased<MoveTo>(duration, position);
}

bool MoveTo::init(float duration, const Vec2& position)
{
    end_ = position;
    return MoveBy::init(duration, Vec2());
}

void MoveTo::startWithTarget(Node* target)
{
    MoveBy::startWithTarget(target);
    // Starting at (10, 0) with an end of (50, 20), the delta becomes (40, 20).
    setDelta(static_cast<double>(end_.x) - startX(), static_cast<double>(end_.y) - startY());
}

MoveTo* MoveTo::clone() const
{
    return create(getDuration(), end_);
}

} // namespace eng
