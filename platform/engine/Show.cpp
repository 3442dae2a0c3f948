/*
 * Makes the target node visible on each update, whatever the progress value, and does nothing
 * without a target; its reverse is a Hide.
 */
#include "platform/engine/Show.h"

#include "platform/base/Create.h"
#include "platform/engine/Node.h"
#include "platform/engine/Hide.h"

namespace eng {

Show* Show::create()
{
    return createAutoreleased<Show>();
}

void Show::update(float)
{
    if (Node* target = getTarget())
        target->setVisible(true);
}

Show* Show::clone() const
{
    return create();
}

ActionInstant* Show::reverse() const
{
    return Hide::create();
}

} // namespace eng
