/*
 * Registers event listeners and delivers events to them synchronously. The listener list holds the
 * owning references, while a second index maps each node to its listeners by plain pointer; both
 * must change together, which registration and unregistration see to. A dispatch first builds an
 * ordered snapshot of the listeners with a matching ID, then checks each one again right before
 * its call-back, so call-backs may add, remove or pause listeners meanwhile. Touches take their
 * own path, because a listener has to claim a touch before it hears the rest of it.
 */
#include "platform/engine/EventDispatcher.h"

#include "platform/base/Log.h"
#include "platform/engine/Director.h"
#include "platform/engine/EventAcceleration.h"
#include "platform/engine/EventCustom.h"
#include "platform/engine/EventKeyboard.h"
#include "platform/engine/EventListenerAcceleration.h"
#include "platform/engine/EventListenerCustom.h"
#include "platform/engine/EventListenerKeyboard.h"
#include "platform/engine/EventListenerTouchOneByOne.h"
#include "platform/engine/EventTouch.h"
#include "platform/engine/Node.h"
#include "platform/engine/Scene.h"
#include "platform/engine/Touch.h"

#include <algorithm>

namespace eng {

EventDispatcher::EventDispatcher() = default;

// Listeners can outlive the dispatcher through other references, so each is unregistered properly
// and left without a node pointer.
EventDispatcher::~EventDispatcher()
{
    removeAllEventListeners();
}

// The common path of all registrations. Node, priority and paused state are stored in the listener
// itself, so one listener can serve only one registration at a time. Returns false, with a log
// line and no change, when the listener is refused.
bool EventDispatcher::addListener(EventListener* listener, Node* node, int fixedPriority)
{
    if (!listener) {
        log("EventDispatcher: null listener, ignored");
        return false;
    }
    if (!listener->checkAvailable()) {
        log("EventDispatcher: listener %s lacks a required call-back, ignored", listener->getListenerID().c_str());
        return false;
    }
    if (listener->isRegistered()) {
        log("EventDispatcher: listener is registered already (clone it for another node), ignored");
        return false;
    }
    listener->setRegistered(true);
    listener->setAssociatedNode(node);
    listener->setFixedPriority(fixedPriority);
    // A paused node's listeners wait for its resume(), like its timers and actions.
    listener->setPaused(node ? !node->isRunning() || node->getScheduler()->isTargetPaused(node) : false);
    if (node)
        nodeListeners_[node].push_back(listener);
    // The sequence number settles ties between listeners of equal rank: the one registered earlier
    // is asked first.
    listeners_.push_back(Entry{RefPtr<EventListener>(listener), nextSequence_++});
    return true;
}

void EventDispatcher::addEventListenerWithSceneGraphPriority(EventListener* listener, Node* node)
{
    if (!node) {
        log("EventDispatcher: scene-graph listener without a node, ignored");
        return;
    }
    addListener(listener, node, 0);
}

void EventDispatcher::addEventListenerWithFixedPriority(EventListener* listener, int fixedPriority)
{
    // Listeners without a node are sorted by the sign of their priority, negative before the scene
    // graph and positive after it, so 0 has no place among them.
    if (fixedPriority == 0) {
        log("EventDispatcher: fixed priority 0 is reserved for scene-graph listeners, ignored");
        return;
    }
    addListener(listener, nullptr, fixedPriority);
}

// Registers at fixed priority 1, so the call-back runs after scene-graph listeners for the same
// name. The registration holds a reference, which keeps the returned pointer valid at least until
// the listener is removed.
EventListenerCustom* EventDispatcher::addCustomEventListener(const std::string& eventName,
                                                             const std::function<void(EventCustom*)>& callback)
{
    EventListenerCustom* listener = EventListenerCustom::create(eventName, callback);
    if (!listener || !addListener(listener, nullptr, 1))
        return nullptr;
    return listener;
}

void EventDispatcher::unregisterAt(std::size_t index)
{
    // The entry's reference goes last: a dispatch in progress holds its own, and nothing below may touch
    // the listener after it is released.
    RefPtr<EventListener> listener = std::move(listeners_[index].listener);
    // Later entries move down by one, so a caller that goes on looping has to walk the list from
    // the end.
    listeners_.erase(listeners_.begin() + std::ptrdiff_t(index));
    // A dispatch in progress may still have this listener in its snapshot; clearing the flag makes
    // isLive() skip it there.
    listener->setRegistered(false);
    if (Node* node = listener->getAssociatedNode()) {
        auto it = nodeListeners_.find(node);
        if (it != nodeListeners_.end()) {
            auto& list = it->second;
            list.erase(std::remove(list.begin(), list.end(), listener.get()), list.end());
            // Nodes without listeners leave the index, since orderedListeners() takes presence in
            // it to mean that the node owns at least one.
            if (list.empty())
                nodeListeners_.erase(it);
        }
        listener->setAssociatedNode(nullptr);
    }
    // Old claims must not survive, or the listener, once registered again, would receive moves of
    // touches it took earlier.
    if (listener->getType() == EventListener::Type::TOUCH_ONE_BY_ONE)
        static_cast<EventListenerTouchOneByOne*>(listener.get())->clearClaims();
}

void EventDispatcher::removeEventListener(EventListener* listener)
{
    if (!listener)
        return;
    // Only addresses are compared until a match is found, so an unregistered pointer is ignored
    // without being dereferenced.
    for (std::size_t i = 0; i < listeners_.size(); ++i) {
        if (listeners_[i].listener.get() == listener) {
            unregisterAt(i);
            return;
        }
    }
}

void EventDispatcher::forNodeListeners(Node* node, bool recursive, const std::function<void(EventListener&)>& fn)
{
    if (!node)
        return;
    if (auto it = nodeListeners_.find(node); it != nodeListeners_.end()) {
        // Iterates over a copy, so fn may change the node's entry in the index. The copy holds
        // plain pointers, though: fn must not release a listener still to be visited, nor alter
        // the child lists being walked.
        const std::vector<EventListener*> list = it->second;
        for (EventListener* listener : list)
            fn(*listener);
    }
    if (recursive)
        for (Node* child : node->getChildren())
            forNodeListeners(child, true, fn);
}

void EventDispatcher::removeEventListenersForTarget(Node* node, bool recursive)
{
    // Collects first and removes afterwards, because removing inside the walk would change the
    // index under it and could release listeners it has yet to visit.
    std::vector<EventListener*> doomed;
    forNodeListeners(node, recursive, [&doomed](EventListener& l) { doomed.push_back(&l); });
    for (EventListener* listener : doomed)
        removeEventListener(listener);
}

void EventDispatcher::removeEventListenersForType(EventListener::Type type)
{
    // Going down, an erase moves only entries already looked at. The index is tested again because
    // releasing a listener can set off further removals and shrink the list by more than one.
    for (std::size_t i = listeners_.size(); i-- > 0;)
        if (i < listeners_.size() && listeners_[i].listener->getType() == type)
            unregisterAt(i);
}

void EventDispatcher::removeCustomEventListeners(const std::string& eventName)
{
    for (std::size_t i = listeners_.size(); i-- > 0;) {
        if (i >= listeners_.size())
            continue;
        const EventListener& l = *listeners_[i].listener;
        if (l.getType() == EventListener::Type::CUSTOM && l.getListenerID() == eventName)
            unregisterAt(i);
    }
}

void EventDispatcher::removeAllEventListeners()
{
    // Reads the size afresh on each pass, so removals or additions triggered by a release are
    // covered too.
    while (!listeners_.empty())
        unregisterAt(listeners_.size() - 1);
    nodeListeners_.clear();
}

// Paused listeners stay registered and keep their place in the order; isLive() passes over them.
// This reaches only the listeners present now, while later ones take their state from the node in
// addListener().
void EventDispatcher::pauseEventListenersForTarget(Node* node, bool recursive)
{
    forNodeListeners(node, recursive, [](EventListener& l) { l.setPaused(true); });
}

void EventDispatcher::resumeEventListenersForTarget(Node* node, bool recursive)
{
    forNodeListeners(node, recursive, [](EventListener& l) { l.setPaused(false); });
}

// Applies to registered fixed-priority listeners only; other calls are silently ignored. The order
// is built per dispatch, so a running dispatch keeps the old one and the next uses the new
// priority.
void EventDispatcher::setPriority(EventListener* listener, int fixedPriority)
{
    if (!listener || !listener->isRegistered() || listener->getAssociatedNode() || fixedPriority == 0)
        return;
    listener->setFixedPriority(fixedPriority);
}

// Counts paused and disabled listeners as well. For custom listeners the ID is the event name.
bool EventDispatcher::hasEventListener(const std::string& listenerID) const
{
    return std::any_of(listeners_.begin(), listeners_.end(),
                       [&](const Entry& e) { return e.listener->getListenerID() == listenerID; });
}

// Asked immediately before each call-back rather than when the snapshot is built, since an earlier
// call-back may have removed, disabled or paused the listener.
bool EventDispatcher::isLive(const EventListener& listener)
{
    return listener.isRegistered() && listener.isEnabled() && !listener.isPaused();
}

// Builds the call order for one ID: negative fixed priorities, then scene-graph listeners from the
// topmost node down, then positive ones. Fixed listeners at -5, -1, 1 and 10 thus run in that
// order, with the scene graph between -1 and 1. The returned references keep the listeners alive
// through the dispatch.
std::vector<RefPtr<EventListener>> EventDispatcher::orderedListeners(const std::string& listenerID) const
{
    struct Candidate {
        EventListener* listener;
        uint64_t sequence;
        int group;      // 0: fixed < 0, 1: scene graph, 2: fixed > 0
        int64_t rank;   // fixed priority, or the node's draw-order number (higher is asked first)
    };
    std::vector<Candidate> candidates;
    bool anySceneGraph = false;
    for (const Entry& e : listeners_) {
        EventListener* l = e.listener.get();
        if (l->getListenerID() != listenerID)
            continue;
        const int fixed = l->getFixedPriority();
        const int group = l->getAssociatedNode() ? 1 : (fixed < 0 ? 0 : 2);
        anySceneGraph = anySceneGraph || group == 1;
        candidates.push_back({l, e.sequence, group, fixed});
    }
    // The walk visits the whole running scene, so it is skipped when no candidate needs a
    // draw-order number.
    if (anySceneGraph) {
        // Number the listener-owning nodes of the running scene in draw order (children with z < 0, the
        // node, the other children), grouped by global z; nodes outside it rank below all of them.
        std::vector<std::pair<const Node*, float>> drawOrder;
        std::function<void(const Node*)> walk = [&](const Node* node) {
            const auto& children = node->getChildren();
            std::size_t i = 0;
            // Stops at the first child with z >= 0, so the result matches draw order only if the
            // children are already sorted by local z.
            for (; i < children.size() && children[i]->getLocalZOrder() < 0; ++i)
                walk(children[i]);
            if (nodeListeners_.count(const_cast<Node*>(node)))
                drawOrder.emplace_back(node, node->getGlobalZOrder());
            for (; i < children.size(); ++i)
                walk(children[i]);
        };
        if (const Scene* scene = Director::getInstance()->getRunningScene())
            walk(scene);
        // Must be stable to keep the walk order within one global z. Nodes walked as A (0), B (1),
        // C (0) become A, C, B with numbers 0, 1, 2, so B is asked first.
        std::stable_sort(drawOrder.begin(), drawOrder.end(),
                         [](const auto& x, const auto& y) { return x.second < y.second; });
        std::unordered_map<const Node*, int64_t> number;
        for (std::size_t i = 0; i < drawOrder.size(); ++i)
            number[drawOrder[i].first] = int64_t(i);
        for (Candidate& c : candidates) {
            if (c.group != 1)
                continue;
            auto it = number.find(c.listener->getAssociatedNode());
            // Listeners of nodes outside the running scene are still called, but after those of
            // all nodes inside it.
            c.rank = it == number.end() ? -1 : it->second;
        }
    }
    std::stable_sort(candidates.begin(), candidates.end(), [](const Candidate& x, const Candidate& y) {
        if (x.group != y.group)
            return x.group < y.group;
        // The directions differ: the highest draw number, the node on top, goes first, whereas
        // among fixed priorities the lowest does.
        if (x.rank != y.rank)
            return x.group == 1 ? x.rank > y.rank : x.rank < y.rank;
        return x.sequence < y.sequence;
    });
    std::vector<RefPtr<EventListener>> ordered;
    ordered.reserve(candidates.size());
    for (const Candidate& c : candidates)
        ordered.emplace_back(c.listener);
    return ordered;
}

// Offers each touch to the listeners in order. On BEGAN a listener may claim it; later phases go
// only to listeners that did. Swallowing ends the round for this touch alone, while stopping the
// event also drops the touches still to come.
void EventDispatcher::dispatchTouchEvent(EventTouch* event)
{
    const auto listeners = orderedListeners(EventListenerTouchOneByOne::LISTENER_ID);
    const EventTouch::EventCode code = event->getEventCode();
    const std::vector<Touch*> touches = event->getTouches();
    for (Touch* touch : touches) {
        // Keeps the touch alive while its call-backs run, even if one of them drops another
        // reference.
        RefPtr<Touch> keepTouch(touch);
        for (const RefPtr<EventListener>& base : listeners) {
            if (!isLive(*base))
                continue;
            auto* listener = static_cast<EventListenerTouchOneByOne*>(base.get());
            event->setCurrentTarget(listener->getAssociatedNode());
            bool swallowHere = false;
            if (code == EventTouch::EventCode::BEGAN) {
                const bool claimed = listener->onTouchBegan(touch, event);
                // The call-back may have unregistered the listener, which cleared its claims;
                // claiming now would leave a stale one behind.
                if (claimed && listener->isRegistered())
                    listener->claim(touch);
                // A claim swallows even when the call-back removed its own node: the touch was taken.
                swallowHere = claimed && listener->isSwallowTouches();
            } else if (listener->hasClaimed(touch)) {
                switch (code) {
                case EventTouch::EventCode::MOVED:
                    if (listener->onTouchMoved)
                        listener->onTouchMoved(touch, event);
                    break;
                case EventTouch::EventCode::ENDED:
                    // The claim goes before the call-back, so it is already gone if the call-back
                    // dispatches the same touch again.
                    listener->unclaim(touch);
                    if (listener->onTouchEnded)
                        listener->onTouchEnded(touch, event);
                    break;
                case EventTouch::EventCode::CANCELLED:
                    listener->unclaim(touch);
                    if (listener->onTouchCancelled)
                        listener->onTouchCancelled(touch, event);
                    break;
                case EventTouch::EventCode::BEGAN:
                    break;
                }
                // Unlike on BEGAN, a listener that removed itself during the call-back no longer
                // swallows the touch.
                swallowHere = listener->isRegistered() && listener->isSwallowTouches();
            }
            if (event->isStopped()) {
                event->setCurrentTarget(nullptr);
                return;
            }
            if (swallowHere)
                break;
        }
    }
    event->setCurrentTarget(nullptr);
}

// Delivers an event to the live listeners of its ID until one stops it. Null events, and all
// events while the dispatcher is disabled, are dropped. The casts rely on the event's type
// matching its class.
void EventDispatcher::dispatchEvent(Event* event)
{
    if (!enabled_ || !event)
        return;
    if (event->getType() == Event::Type::TOUCH) {
        dispatchTouchEvent(static_cast<EventTouch*>(event));
        return;
    }
    std::string id;
    switch (event->getType()) {
    case Event::Type::KEYBOARD: id = EventListenerKeyboard::LISTENER_ID; break;
    case Event::Type::ACCELERATION: id = EventListenerAcceleration::LISTENER_ID; break;
    // A custom event is matched by its own name, so only listeners created for that name are
    // found.
    case Event::Type::CUSTOM: id = static_cast<EventCustom*>(event)->getEventName(); break;
    // The remaining types have no listener ID here and are dropped.
    default: return;
    }
    const auto listeners = orderedListeners(id);
    for (const RefPtr<EventListener>& base : listeners) {
        if (!isLive(*base))
            continue;
        event->setCurrentTarget(base->getAssociatedNode());
        switch (event->getType()) {
        case Event::Type::KEYBOARD: {
            auto* listener = static_cast<EventListenerKeyboard*>(base.get());
            auto* key = static_cast<EventKeyboard*>(event);
            // Either key call-back may be empty; a listener for presses only just ignores
            // releases.
            const auto& callback = key->isPressed() ? listener->onKeyPressed : listener->onKeyReleased;
            if (callback)
                callback(key->getKeyCode(), event);
            break;
        }
        case Event::Type::ACCELERATION: {
            auto* listener = static_cast<EventListenerAcceleration*>(base.get());
            listener->onAccelerationEvent(static_cast<EventAcceleration*>(event)->getAcceleration(), event);
            break;
        }
        case Event::Type::CUSTOM: {
            auto* listener = static_cast<EventListenerCustom*>(base.get());
            listener->onCustomEvent(static_cast<EventCustom*>(event));
            break;
        }
        default: break;
        }
        if (event->isStopped())
            break;
    }
    // Clears the target so the event does not keep pointing at a node after delivery.
    event->setCurrentTarget(nullptr);
}

void EventDispatcher::dispatchCustomEvent(const std::string& eventName, void* userData)
{
    // The event lives on the stack and is gone when this returns, so listeners must not keep a
    // pointer to it. The user data is passed through without taking ownership.
    EventCustom event(eventName);
    event.setUserData(userData);
    dispatchEvent(&event);
}

} // namespace eng
