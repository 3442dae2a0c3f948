#pragma once
#include "platform/engine/Acceleration.h"
#include "platform/engine/EventListener.h"

#include <functional>

namespace eng {

// Accelerometer readings.
class EventListenerAcceleration : public EventListener {
public:
    static constexpr const char* LISTENER_ID = "__eng_acceleration";

    using AccelerationCallback = std::function<void(Acceleration*, Event*)>;

    // A new listener calling `callback` for each reading (autoreleased); nullptr without a callback.
    static EventListenerAcceleration* create(const AccelerationCallback& callback);
    bool init(const AccelerationCallback& callback);
    EventListenerAcceleration();

    AccelerationCallback onAccelerationEvent;

    bool checkAvailable() const override { return bool(onAccelerationEvent); }
    EventListenerAcceleration* clone() const override;
};

} // namespace eng
