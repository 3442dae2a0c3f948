/*
 * Sets the target's position to the stored one when the action is applied, ignoring the time
 * argument; reverse() is a plain clone, since the earlier position is not kept.
 */
#include "platform/engine/Place.h"

#include "platform/base/Create.h"
#include "platform/engine/Node.h"

namespace eng {

Place* Place::create(const Vec2& position)
{
    return createAutoreleased<Place>(position);
}

bool Place::init(const Vec2& position)
{
    position_ = position;
    return true;
}

void Place::update(float)
{
    if (Node* target = getTarget())
        target->setPosition(position_);
}

Place* Place::clone() const
{
    return create(position_);
}

Place* Place::reverse() const
{
    return clone();
}

} // namespace eng
