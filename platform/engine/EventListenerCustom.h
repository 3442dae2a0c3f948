#pragma once
#include "platform/engine/EventListener.h"

#include <functional>
#include <string>

namespace eng {

class EventCustom;

// Custom events of one name.
class EventListenerCustom : public EventListener {
public:
    using CustomCallback = std::function<void(EventCustom*)>;

    // A new listener for events named `eventName` (autoreleased); nullptr without a callback.
    static EventListenerCustom* create(const std::string& eventName, const CustomCallback& callback);
    bool init(const CustomCallback& callback);
    explicit EventListenerCustom(const std::string& eventName);

    CustomCallback onCustomEvent;

    bool checkAvailable() const override { return bool(onCustomEvent); }
    EventListenerCustom* clone() const override;
};

} // namespace eng
