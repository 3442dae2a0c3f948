#pragma once
#include "platform/engine/EventKeyboard.h"
#include "platform/engine/EventListener.h"

#include <functional>

namespace eng {

// Key presses and releases (the back key included: it arrives on release like any other key).
class EventListenerKeyboard : public EventListener {
public:
    static constexpr const char* LISTENER_ID = "__eng_keyboard";

    using KeyCallback = std::function<void(EventKeyboard::KeyCode, Event*)>;

    // A new listener without call-backs (autoreleased).
    static EventListenerKeyboard* create();
    bool init() { return true; }
    EventListenerKeyboard();

    // At least one of the two is required.
    KeyCallback onKeyPressed;
    KeyCallback onKeyReleased;

    bool checkAvailable() const override { return bool(onKeyPressed) || bool(onKeyReleased); }
    EventListenerKeyboard* clone() const override;
};

} // namespace eng
