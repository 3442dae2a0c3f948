/*
 * Builds listeners whose listener ID is the event name itself; create and clone share one path,
 * which refuses an empty callback.
 */
#include "platform/engine/EventListenerCustom.h"

#include <new>

namespace eng {

EventListenerCustom::EventListenerCustom(const std::string& eventName) : EventListener(Type::CUSTOM, eventName) {}

bool EventListenerCustom::init(const CustomCallback& callback)
{
    onCustomEvent = callback;
    return bool(callback);
}

EventListenerCustom* EventListenerCustom::create(const std::string& eventName, const CustomCallback& callback)
{
    // The name goes through the constructor because the base class sets its listener ID only
    // there.
    auto* listener = new (std::nothrow) EventListenerCustom(eventName);
    if (listener && listener->init(callback)) {
        listener->autorelease();
        return listener;
    }
    // Reached either with a listener that init refused or with nullptr after a failed allocation,
    // which delete ignores.
    delete listener;
    return nullptr;
}

EventListenerCustom* EventListenerCustom::clone() const
{
    auto* copy = create(getListenerID(), onCustomEvent);
    if (copy)
        copy->setEnabled(isEnabled());
    return copy;
}

} // namespace eng
