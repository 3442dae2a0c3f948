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
    bool paused = false;

    std::size_t liveCount() const
    {
        return static_cast<std::size_t>(std::count_if(actions.begin(), actions.end(),
                                                      [](const RefPtr<Action>& a) { return bool(a); }));
    }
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
    } else if (entry->liveCount() == 0) {
        // An entry emptied earlier in this pass counts as gone: it takes the new pause state.
        entry->paused = paused;
    }
    entry->actions.emplace_back(action);
    action->startWithTarget(target);
}

void ActionManager::removeAllFromEntry(Entry& entry)
{
    for (std::size_t i = 0; i < entry.actions.size(); ++i) {
        if (!entry.actions[i])
            continue;
        // The action whose step asked for this removal goes on.
        if (inPass_ && &entry == currentEntry_ && entry.actions[i].get() == currentAction_)
            continue;
        dropSlot(entry, i);
    }
}

void ActionManager::removeAllActionsFromTarget(Node* target)
{
    if (Entry* entry = findEntry(target)) {
        removeAllFromEntry(*entry);
        collectGarbage();
    }
}

void ActionManager::removeAllActions()
{
    for (auto& entry : entries_)
        removeAllFromEntry(*entry);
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
    return entry ? entry->liveCount() : 0;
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
    for (auto& entry : entries_) {
        auto& actions = entry->actions;
        actions.erase(std::remove_if(actions.begin(), actions.end(), [](const RefPtr<Action>& a) { return !a; }),
                      actions.end());
        if (actions.empty()) {
            // The manager may be the node's last owner, and the call that emptied the entry may be the
            // node's own (stopAllActions, cleanup): the pool releases it at the end of the frame instead.
            Node* target = entry->target.get();
            byTarget_.erase(target);
            target->retain();
            target->autorelease();
            entry->target.reset();
        }
    }
    entries_.erase(std::remove_if(entries_.begin(), entries_.end(),
                                  [](const std::unique_ptr<Entry>& e) { return !e->target; }),
                   entries_.end());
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
    const std::size_t entryCount = entries_.size();
    for (std::size_t e = 0; e < entryCount; ++e) {
        Entry* entry = entries_[e].get();
        if (entry->paused)
            continue;
        const std::size_t actionCount = entry->actions.size();
        for (std::size_t i = 0; i < actionCount; ++i) {
            // Local owners: the step may remove the action, the node, or both.
            RefPtr<Action> action = entry->actions[i];
            if (!action)
                continue;
            RefPtr<Node> keepTarget = entry->target;
            currentEntry_ = entry;
            currentAction_ = action.get();
            action->step(dt);
            if (entry->actions[i] == action && action->isDone()) {
                action->stop();
                if (entry->actions[i] == action)
                    dropSlot(*entry, i);
            }
            currentEntry_ = nullptr;
            currentAction_ = nullptr;
        }
    }
    inPass_ = false;
    collectGarbage();
}

} // namespace eng
