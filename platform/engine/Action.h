#pragma once
#include "platform/base/Ref.h"

namespace eng {

class Node;

// The root of every step run on a node through the action manager. An action is started on a target
// (`startWithTarget`), then stepped once per frame by the manager (`step`), which drives `update(t)` with a
// normalized time; at its natural end the manager calls `stop()` and drops it. Containers (sequence, spawn,
// repeat, eases) drive their children through `update(t)` only. Game thread only.
class Action : public Ref {
public:
    // The tag every action has until `setTag`.
    static constexpr int INVALID_TAG = -1;

    ~Action() override;

    // Binds the action to `target` and captures the start values from it. Subclasses call the base first.
    virtual void startWithTarget(Node* target);
    // Ends the action at its natural end (called by the manager or an enclosing action, never on removal);
    // clears the target. Subclasses undo or finish their effect, then call the base.
    virtual void stop();
    // Advances the action by `dt` seconds; the action manager calls it once per frame.
    virtual void step(float dt);
    // Applies the state at normalized time `t` (0 = start, 1 = end; eases may pass values outside).
    virtual void update(float t);
    // True once the action has nothing left to do; the manager then stops and removes it.
    virtual bool isDone() const;
    // A fresh, unstarted copy (autoreleased); nullptr when the action cannot be copied.
    virtual Action* clone() const = 0;
    // A fresh, unstarted action that plays this one backwards (autoreleased); nullptr when there is none.
    virtual Action* reverse() const = 0;

    // The node the action currently drives; nullptr before the start and after `stop()`.
    Node* getTarget() const { return target_; }
    // Redirects the action to another node without restarting it.
    void setTarget(Node* target) { target_ = target; }
    // The node the action was started on; kept after `stop()` so the manager can find the action.
    Node* getOriginalTarget() const { return originalTarget_; }
    // Sets the node reported by getOriginalTarget().
    void setOriginalTarget(Node* target) { originalTarget_ = target; }
    // The action's tag, INVALID_TAG (-1) unless set.
    int getTag() const { return tag_; }
    // Tags the action so it can be found or removed by tag.
    void setTag(int tag) { tag_ = tag; }

protected:
    Action() = default;

private:
    // Not owned: the action manager keeps the node alive while the action runs.
    Node* target_ = nullptr;
    Node* originalTarget_ = nullptr;
    int tag_ = INVALID_TAG;
};

} // namespace eng
