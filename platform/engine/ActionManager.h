#pragma once
#include "platform/base/Ref.h"
#include "platform/base/RefPtr.h"

#include <cstddef>
#include <memory>
#include <unordered_map>
#include <vector>

namespace eng {

class Action;
class Node;

// Runs actions on nodes. It retains each running action and its target node; a node whose last action is
// gone is handed to the autorelease pool, so it outlives the call that removed the action (e.g. its own
// stopAllActions) until the end of the frame. Every frame (`update`) it steps the actions of every
// unpaused target, in the order the targets first got an action and, per target, in the order the actions
// were added. An action that reports done after its step is stopped
// (`Action::stop`) and dropped; actions removed by any remove call are dropped without `stop()`.
// Rules kept here:
// - `addAction` starts the action at once but never steps it; an action added during `update` (from a
//   call-back), on any node, is first stepped by the next `update`, with that frame's whole dt.
// - The action being stepped and its node stay alive until its step returns, whatever the step removes.
// - Removing all actions of the node whose action is being stepped removes every other action of that node;
//   the stepping action goes on (its later steps still run). Cleaning the node up (`removeAllActionsFromTarget`
//   with `andStepping`) drops the stepping action too, once its step returns.
// - Pausing a target from inside the pass skips its actions not yet stepped in that pass.
// Adding, removing and tearing down cost time in proportion to the actions touched, not to all actions held.
// Game thread only; every call is safe from inside an action's step or stop.
class ActionManager : public Ref {
public:
    // Prefer create(); the director owns the process's manager.
    ActionManager();
    ~ActionManager() override;

    // A new, empty manager (autoreleased); never nullptr.
    static ActionManager* create();

    // Adds `action` on `target` and starts it; `paused` applies only when the target has no actions yet.
    // Null arguments, or an action already running here, are logged and ignored.
    void addAction(Action* action, Node* target, bool paused);
    // Drops every action of `target`; no stop() calls. The action whose step made this call goes on unless
    // `andStepping`, in which case it is dropped as soon as that step returns (a node cleaning itself up).
    void removeAllActionsFromTarget(Node* target, bool andStepping = false);
    // Drops `action` (looked up by its original target); no stop() call. Unknown actions are ignored.
    void removeAction(Action* action);
    // Drops the first action of `target` tagged `tag`; no stop() call.
    void removeActionByTag(int tag, Node* target);
    // Drops every action of `target` tagged `tag`; no stop() calls.
    void removeAllActionsByTag(int tag, Node* target);
    // The first running action of `target` tagged `tag`, or nullptr.
    Action* getActionByTag(int tag, const Node* target) const;
    // Number of actions `target` runs now (paused ones included).
    std::size_t getNumberOfRunningActionsInTarget(const Node* target) const;
    // Stops stepping the actions of `target` (they keep their elapsed time); no-op without actions.
    void pauseTarget(Node* target);
    // Steps the actions of `target` again.
    void resumeTarget(Node* target);
    // Drops every action of every target (the stepping action goes on); no stop() calls.
    void removeAllActions();
    // Steps every running action by `dt` seconds; called once per frame by the director.
    void update(float dt);

private:
    struct Entry;

    Entry* findEntry(const Node* target) const;
    // Moves the slot's action to the graveyard so releasing it can never run inside a list walk.
    void dropSlot(Entry& entry, std::size_t index);
    void removeAllFromEntry(Entry& entry, bool andStepping);
    // Outside a pass: erases the empty slots of the entries touched since the last call, lets go of the
    // targets left without actions, then releases what was dropped.
    void collectGarbage();

    std::vector<std::unique_ptr<Entry>> entries_; // in order of first action; released ones until compaction
    std::unordered_map<const Node*, Entry*> byTarget_;
    std::vector<Entry*> touched_;                  // entries with empty slots
    std::size_t releasedEntries_ = 0;              // entries in entries_ without a target
    std::vector<RefPtr<Ref>> graveyard_;
    bool inPass_ = false;
    Entry* currentEntry_ = nullptr;
    Action* currentAction_ = nullptr;
    bool dropCurrent_ = false; // the current action goes once its step returns
};

} // namespace eng
