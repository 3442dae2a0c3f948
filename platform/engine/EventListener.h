#pragma once
#include "platform/base/Ref.h"

#include <string>

namespace eng {

class Event;
class Node;

// Base of every listener. A listener is registered once with the event dispatcher, either with scene-graph
// priority (attached to a node: asked in draw order, front-most first, paused with its node) or with a
// fixed priority. Game thread only.
class EventListener : public Ref {
public:
    enum class Type { UNKNOWN, TOUCH_ONE_BY_ONE, TOUCH_ALL_AT_ONCE, KEYBOARD, MOUSE, ACCELERATION, FOCUS, GAME_CONTROLLER, CUSTOM };

    // True when the listener has the call-backs it needs to be registered.
    virtual bool checkAvailable() const = 0;
    // A fresh copy with the same call-backs and settings, unregistered (autoreleased); nullptr on failure.
    virtual EventListener* clone() const = 0;

    // A disabled listener is skipped by every dispatch (default enabled).
    void setEnabled(bool enabled) { enabled_ = enabled; }
    bool isEnabled() const { return enabled_; }

    Type getType() const { return type_; }
    // For custom listeners the event name; otherwise a name of the listener type.
    const std::string& getListenerID() const { return listenerID_; }

    // --- for the dispatcher ---

    // True while registered with the dispatcher.
    bool isRegistered() const { return registered_; }
    void setRegistered(bool registered) { registered_ = registered; }
    // True while its node is paused (scene-graph listeners only).
    bool isPaused() const { return paused_; }
    void setPaused(bool paused) { paused_ = paused; }
    // The node of a scene-graph listener, or nullptr.
    Node* getAssociatedNode() const { return node_; }
    void setAssociatedNode(Node* node) { node_ = node; }
    // The fixed priority (0 for scene-graph listeners).
    int getFixedPriority() const { return fixedPriority_; }
    void setFixedPriority(int priority) { fixedPriority_ = priority; }

protected:
    EventListener(Type type, std::string listenerID) : type_(type), listenerID_(std::move(listenerID)) {}

private:
    Type type_;
    std::string listenerID_;
    bool enabled_ = true;
    bool registered_ = false;
    bool paused_ = false;
    Node* node_ = nullptr;
    int fixedPriority_ = 0;
};

} // namespace eng
