#pragma once
#include "platform/engine/FiniteTimeAction.h"

namespace eng {

// An action of length 0: its first step applies it (update(1)) and it is done.
class ActionInstant : public FiniteTimeAction {
public:
    // Clears the done flag and binds the target.
    void startWithTarget(Node* target) override;
    // Applies the action once (update(1)) and marks it done.
    void step(float dt) override;
    // True after the first step since the start.
    bool isDone() const override { return done_; }

    ActionInstant* clone() const override = 0;
    ActionInstant* reverse() const override = 0;

protected:
    ActionInstant() = default;

private:
    bool done_ = false;
};

} // namespace eng
