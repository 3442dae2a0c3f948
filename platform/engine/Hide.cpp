/*
 * An instant action that clears its target's visible flag in update; without a target it does
 * nothing, and its reverse is a Show.
 */
#include "platform/engine/Hide.h"

#include "platform/base/Create.h"
#include "platform/engine/Node.h"
#include "platform/engine/Show.h"

namespace eng {

Hide* Hide::create()
{
    return createAutoreleased<Hide>();
}

void Hide::update(float)
{
    if (Node* target = getTarget())
        target->setVisible(false);
}

Hide* Hide::clone() const
{
    return create();
}

ActionInstant* Hide::reverse() const
{
    return Show::create();
}

} // namespace eng
