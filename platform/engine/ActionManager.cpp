#include "platform/engine/ActionManager.h"

#include "platform/base/Log.h"
#include "platform/engine/Action.h"
#include "platform/engine/Node.h"

#include <algorithm>

namespace eng {

// Slots are never erased while a pass walks them (a removed slot just becomes null), so indices stay valid
// and actions appended during the pass lie beyond the count the pass took at its start.
struct ActionManager::Entry {
    RefPtr<Node> target;
    std::vector<RefPtr<Action>> actions;
    std::size_t live = 0;      // slots holding an action
    std::size_t passCount = 0; // slots the running pass steps: those there when it began
    bool paused = false;
    bool touched = false; // listed for collectGarbage
};

ActionManager::ActionManager() = default;

ActionManager::~ActionManager()
{
    removeAllActions();
}

ActionManager* ActionManager::create()
{
    auto* manager = new ActionManager();
    manager->autorelease();
    return manager;
}

ActionManager::Entry* ActionManager::findEntry(const Node* target) const
{
    auto it = byTarget_.find(target);
    return it == byTarget_.end() ? nullptr : it->second;
}

void ActionManager::dropSlot(Entry& entry, std::size_t index)
{
    graveyard_.emplace_back(entry.actions[index].get());
    entry.actions[index].reset();
    --entry.live;
    if (!entry.touched) {
        entry.touched = true;
        touched_.push_back(&entry);
    }
}

void ActionManager::addAction(Action* action, Node* target, bool paused)
{
    if (!action || !target) {
        log("ActionManager::addAction: %s is null, ignored", action ? "target" : "action");
        return;
    }
    Entry* entry = findEntry(target);
    if (entry && std::find(entry->actions.begin(), entry->actions.end(), action) != entry->actions.end()) {
        log("ActionManager::addAction: action already runs on this node, ignored");
        return;
    }
    if (!entry) {
        auto fresh = std::make_unique<Entry>();
        fresh->target = target;
        fresh->paused = paused;
        entry = fresh.get();
        entries_.push_back(std::move(fresh));
        byTarget_[target] = entry;
    } else if (entry->live == 0) {
        // An entry emptied earlier in this pass counts as gone: it takes the new pause state.
        entry->paused = paused;
    }
    entry->actions.emplace_back(action);
    ++entry->live;
    action->startWithTarget(target);
}

void ActionManager::removeAllFromEntry(Entry& entry, bool andStepping)
{
    for (std::size_t i = 0; i < entry.actions.size(); ++i) {
        if (!entry.actions[i])
            continue;
        // The action whose step asked for this removal finishes that step first.
        if (inPass_ && &entry == currentEntry_ && entry.actions[i].get() == currentAction_) {
            dropCurrent_ = dropCurrent_ || andStepping;
            continue;
        }
        dropSlot(entry, i);
    }
}

void ActionManager::removeAllActionsFromTarget(Node* target, bool andStepping)
{
    if (Entry* entry = findEntry(target)) {
        removeAllFromEntry(*entry, andStepping);
        collectGarbage();
    }
}

void ActionManager::removeAllActions()
{
    for (auto& entry : entries_)
        removeAllFromEntry(*entry, false);
    collectGarbage();
}

void ActionManager::removeAction(Action* action)
{
    if (!action)
        return;
    Entry* entry = findEntry(action->getOriginalTarget());
    if (!entry)
        return;
    for (std::size_t i = 0; i < entry->actions.size(); ++i) {
        if (entry->actions[i].get() == action) {
            dropSlot(*entry, i);
            break;
        }
    }
    collectGarbage();
}

void ActionManager::removeActionByTag(int tag, Node* target)
{
    Entry* entry = findEntry(target);
    if (!entry)
        return;
    for (std::size_t i = 0; i < entry->actions.size(); ++i) {
        if (entry->actions[i] && entry->actions[i]->getTag() == tag) {
            dropSlot(*entry, i);
            break;
        }
    }
    collectGarbage();
}

void ActionManager::removeAllActionsByTag(int tag, Node* target)
{
    Entry* entry = findEntry(target);
    if (!entry)
        return;
    for (std::size_t i = 0; i < entry->actions.size(); ++i) {
        if (entry->actions[i] && entry->actions[i]->getTag() == tag)
            dropSlot(*entry, i);
    }
    collectGarbage();
}

Action* ActionManager::getActionByTag(int tag, const Node* target) const
{
    if (const Entry* entry = findEntry(target)) {
        for (const auto& action : entry->actions) {
            if (action && action->getTag() == tag)
                return action.get();
        }
    }
    return nullptr;
}

std::size_t ActionManager::getNumberOfRunningActionsInTarget(const Node* target) const
{
    const Entry* entry = findEntry(target);
    return entry ? entry->live : 0;
}

void ActionManager::pauseTarget(Node* target)
{
    if (Entry* entry = findEntry(target))
        entry->paused = true;
}

void ActionManager::resumeTarget(Node* target)
{
    if (Entry* entry = findEntry(target))
        entry->paused = false;
}

void ActionManager::collectGarbage()
{
    if (inPass_)
        return;
    for (Entry* entry : touched_) {
        entry->touched = false;
        auto& actions = entry->actions;
        actions.erase(std::remove_if(actions.begin(), actions.end(), [](const RefPtr<Action>& a) { return !a; }),
                      actions.end());
        if (actions.empty() && entry->target) {
            // The manager may be the node's last owner, and the call that emptied the entry may be the
            // node's own (stopAllActions, cleanup): the pool releases it at the end of the frame instead.
            Node* target = entry->target.get();
            byTarget_.erase(target);
            target->retain();
            target->autorelease();
            entry->target.reset();
            ++releasedEntries_;
        }
    }
    touched_.clear();
    // Released entries wait until they are half of the list, so tearing down n targets costs O(n).
    if (releasedEntries_ > 0 && 2 * releasedEntries_ >= entries_.size()) {
        entries_.erase(std::remove_if(entries_.begin(), entries_.end(),
                                      [](const std::unique_ptr<Entry>& e) { return !e->target; }),
                       entries_.end());
        releasedEntries_ = 0;
    }
    // Releasing may destroy actions whose destructors call back into this manager; the lists are
    // consistent by now, and the graveyard is taken out first so such calls find it empty.
    while (!graveyard_.empty()) {
        std::vector<RefPtr<Ref>> dead;
        dead.swap(graveyard_);
    }
}

void ActionManager::update(float dt)
{
    if (inPass_) {
        log("ActionManager::update: called from inside its own pass, ignored");
        return;
    }
    inPass_ = true;
    // Every entry's count is taken now: an action a call-back adds to any node waits for the next pass.
    const std::size_t entryCount = entries_.size();
    for (std::size_t e = 0; e < entryCount; ++e)
        entries_[e]->passCount = entries_[e]->actions.size();
    for (std::size_t e = 0; e < entryCount; ++e) {
        Entry* entry = entries_[e].get();
        // Re-read per action: a call-back may pause the target half way through its actions.
        for (std::size_t i = 0; i < entry->passCount && !entry->paused; ++i) {
            // Local owners: the step may remove the action, the node, or both.
            RefPtr<Action> action = entry->actions[i];
            if (!action)
                continue;
            RefPtr<Node> keepTarget = entry->target;
            currentEntry_ = entry;
            currentAction_ = action.get();
            dropCurrent_ = false;
            action->step(dt);
            if (entry->actions[i] == action && action->isDone()) {
                action->stop();
                if (entry->actions[i] == action)
                    dropSlot(*entry, i);
            } else if (entry->actions[i] == action && dropCurrent_) {
                dropSlot(*entry, i);
            }
            currentEntry_ = nullptr;
            currentAction_ = nullptr;
            dropCurrent_ = false;
        }
    }
    inPass_ = false;
    collectGarbage();
}

} // namespace eng
