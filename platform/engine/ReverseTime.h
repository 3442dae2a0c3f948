#pragma once
#include "platform/base/RefPtr.h"
#include "platform/engine/ActionInterval.h"

namespace eng {

// Plays an action backwards in time: update(t) drives it with 1 - t.
class ReverseTime : public ActionInterval {
public:
    // `action` played backwards; nullptr when `action` is nullptr.
    static ReverseTime* create(FiniteTimeAction* action);
    // Takes the action (retained); false when it is nullptr.
    bool init(FiniteTimeAction* action);

    void startWithTarget(Node* target) override;
    void update(float t) override;
    void stop() override;
    ReverseTime* clone() const override;
    // A copy of the action played forwards (as a one-child sequence); nullptr when it cannot be copied.
    ActionInterval* reverse() const override;

    ReverseTime() = default;

private:
    RefPtr<FiniteTimeAction> inner_;
    bool innerRunning_ = false;
};

} // namespace eng
