#pragma once
#include "platform/engine/Event.h"

#include <string>

namespace eng {

// A named event with an optional user pointer (not owned), for custom listeners of that name.
class EventCustom : public Event {
public:
    explicit EventCustom(const std::string& eventName) : Event(Type::CUSTOM), name_(eventName) {}

    const std::string& getEventName() const { return name_; }
    void setUserData(void* data) { userData_ = data; }
    void* getUserData() const { return userData_; }

private:
    std::string name_;
    void* userData_ = nullptr;
};

} // namespace eng
