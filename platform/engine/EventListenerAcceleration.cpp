/*
 * Builds accelerometer listeners: create relies on init, whose false result for an empty callback
 * becomes nullptr, and clone goes through create as well.
 */
#include "platform/engine/EventListenerAcceleration.h"

#include "platform/base/Create.h"

namespace eng {

EventListenerAcceleration::EventListenerAcceleration() : EventListener(Type::ACCELERATION, LISTENER_ID) {}

bool EventListenerAcceleration::init(const AccelerationCallback& callback)
{
    onAccelerationEvent = callback;
    return bool(callback);
}

EventListenerAcceleration* EventListenerAcceleration::create(const AccelerationCallback& callback)
{
    return createAutoreleased<EventListenerAcceleration>(callback);
}

EventListenerAcceleration* EventListenerAcceleration::clone() const
{
    auto* copy = create(onAccelerationEvent);
    // The callback is a public field that may have been emptied since creation, in which case
    // create returns nullptr.
    if (copy)
        copy->setEnabled(isEnabled());
    return copy;
}

} // namespace eng
