#pragma once
#include "platform/base/RefPtr.h"
#include "platform/engine/ActionInterval.h"

namespace eng {

// Runs an action on another node than the one it is run on (for use inside sequences and spawns).
// The other node is retained while this action exists.
class TargetedAction : public ActionInterval {
public:
    // `action` run on `target`; nullptr when either is nullptr.
    static TargetedAction* create(Node* target, FiniteTimeAction* action);
    // Takes the node and the action (both retained); false when either is nullptr.
    bool init(Node* target, FiniteTimeAction* action);

    // Starts the inner action on the forced node (this action's own target is `target`).
    void startWithTarget(Node* target) override;
    void update(float t) override;
    void stop() override;
    TargetedAction* clone() const override;
    // The reversed action on the same node; nullptr when it has no reverse.
    TargetedAction* reverse() const override;

    // The node the inner action drives.
    Node* getForcedTarget() const;

    TargetedAction() = default;

private:
    RefPtr<Node> forcedTarget_;
    RefPtr<FiniteTimeAction> inner_;
    bool innerRunning_ = false;
};

} // namespace eng
