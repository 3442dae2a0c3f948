#pragma once
#include "platform/engine/Acceleration.h"
#include "platform/engine/Event.h"

namespace eng {

// An accelerometer reading delivered to acceleration listeners.
class EventAcceleration : public Event {
public:
    explicit EventAcceleration(const Acceleration& acc) : Event(Type::ACCELERATION), acc_(acc.x, acc.y, acc.z, acc.timestamp) {}

    // The reading; valid for the dispatch.
    Acceleration* getAcceleration() { return &acc_; }

private:
    Acceleration acc_;
};

} // namespace eng
