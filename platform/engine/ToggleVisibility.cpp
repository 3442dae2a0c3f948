#include "platform/engine/ToggleVisibility.h"

#include "platform/base/Create.h"
#include "platform/engine/Node.h"

namespace eng {

ToggleVisibility* ToggleVisibility::create()
{
    return createAutoreleased<ToggleVisibility>();
}

void ToggleVisibility::update(float)
{
    if (Node* target = getTarget())
        target->setVisible(!target->isVisible());
}

ToggleVisibility* ToggleVisibility::clone() const
{
    return create();
}

ActionInstant* ToggleVisibility::reverse() const
{
    return ToggleVisibility::create();
}

} // namespace eng
