/*
 * Creates keyboard listeners empty, for the caller to fill in, and clones them by copying both
 * callbacks and the enabled flag.
 */
#include "platform/engine/EventListenerKeyboard.h"

#include "platform/base/Create.h"

namespace eng {

EventListenerKeyboard::EventListenerKeyboard() : EventListener(Type::KEYBOARD, LISTENER_ID) {}

EventListenerKeyboard* EventListenerKeyboard::create()
{
    return createAutoreleased<EventListenerKeyboard>();
}

EventListenerKeyboard* EventListenerKeyboard::clone() const
{
    auto* copy = create();
    copy->onKeyPressed = onKeyPressed;
    copy->onKeyReleased = onKeyReleased;
    copy->setEnabled(isEnabled());
    return copy;
}

} // namespace eng
