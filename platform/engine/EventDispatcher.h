#pragma once
// Delivers touches, keys, accelerometer readings and custom events to listeners.
//
// Order for one event: fixed priorities below 0 (ascending), then scene-graph listeners front-most first
// (the running scene walked in draw order, reversed; nodes grouped by global z; several listeners of one node
// in registration order), then fixed priorities above 0 (ascending). Disabled, paused and unregistered
// listeners are skipped, also ones removed (or whose node was removed) during the dispatch. Listeners added
// during a dispatch take part from the next dispatch on. There is no hit test: callbacks test the point.
// Game thread only.
#include "platform/base/Ref.h"
#include "platform/base/RefPtr.h"
#include "platform/engine/EventListener.h"

#include <functional>
#include <string>
#include <unordered_map>
#include <vector>

namespace eng {

class Event;
class EventCustom;
class EventListenerCustom;
class EventTouch;
class Node;

class EventDispatcher : public Ref {
public:
    EventDispatcher();
    ~EventDispatcher() override;

    // Registers `listener` (retained) for `node`'s draw-order priority. It starts paused unless the node is
    // running and not paused. Refuses (logged) a null or incomplete listener, a null node, or a listener
    // already registered.
    void addEventListenerWithSceneGraphPriority(EventListener* listener, Node* node);
    // Registers `listener` with a fixed priority (not 0; lower is asked first). Refused like above.
    void addEventListenerWithFixedPriority(EventListener* listener, int fixedPriority);
    // A custom listener for `eventName` at fixed priority 1; returns it (owned by the dispatcher).
    EventListenerCustom* addCustomEventListener(const std::string& eventName,
                                                const std::function<void(EventCustom*)>& callback);

    // Unregisters `listener`; during a dispatch it is skipped from now on. Nothing for an unknown one.
    void removeEventListener(EventListener* listener);
    // Unregisters every scene-graph listener of `node` (and of its descendants when `recursive`).
    void removeEventListenersForTarget(Node* node, bool recursive = false);
    // Unregisters every listener of that type.
    void removeEventListenersForType(EventListener::Type type);
    // Unregisters every custom listener of `eventName`.
    void removeCustomEventListeners(const std::string& eventName);
    // Unregisters everything.
    void removeAllEventListeners();

    // Pauses / resumes `node`'s scene-graph listeners (and its descendants' when `recursive`).
    void pauseEventListenersForTarget(Node* node, bool recursive = false);
    void resumeEventListenersForTarget(Node* node, bool recursive = false);

    // Changes a fixed-priority listener's priority.
    void setPriority(EventListener* listener, int fixedPriority);

    // The global switch: while off, every dispatch returns at once and the event is dropped (not queued).
    // It stays as set across scene changes.
    void setEnabled(bool enabled) { enabled_ = enabled; }
    bool isEnabled() const { return enabled_; }

    // Delivers `event` to the listeners of its kind (touch: one-by-one rules; see the file comment).
    void dispatchEvent(Event* event);
    // Delivers a custom event named `eventName` carrying `userData`.
    void dispatchCustomEvent(const std::string& eventName, void* userData = nullptr);

    // True when a registered listener has that listener ID.
    bool hasEventListener(const std::string& listenerID) const;
    // Number of registered listeners (for tests and diagnostics).
    std::size_t getListenerCount() const { return listeners_.size(); }

private:
    struct Entry {
        RefPtr<EventListener> listener;
        uint64_t sequence = 0;
    };

    bool addListener(EventListener* listener, Node* node, int fixedPriority);
    void unregisterAt(std::size_t index);
    void forNodeListeners(Node* node, bool recursive, const std::function<void(EventListener&)>& fn);
    std::vector<RefPtr<EventListener>> orderedListeners(const std::string& listenerID) const;
    void dispatchTouchEvent(EventTouch* event);
    static bool isLive(const EventListener& listener);

    std::vector<Entry> listeners_; // registration order
    std::unordered_map<Node*, std::vector<EventListener*>> nodeListeners_;
    uint64_t nextSequence_ = 0;
    bool enabled_ = true;
};

} // namespace eng
