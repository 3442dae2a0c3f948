#pragma once
#include "platform/base/RefPtr.h"
#include "platform/engine/ActionInterval.h"

namespace eng {

// Wraps an interval action and bends its time: same duration; update(t) drives the inner action with
// ease(t), which may leave [0, 1] (the inner action then extrapolates). Subclasses give the curve.
class ActionEase : public ActionInterval {
public:
    // Takes the inner action (retained); false when it is nullptr.
    bool initWithAction(ActionInterval* action);

    void startWithTarget(Node* target) override;
    void update(float t) override;
    void stop() override;
    ActionEase* clone() const override = 0;
    ActionEase* reverse() const override = 0;

    // The eased action.
    ActionInterval* getInnerAction() const { return inner_.get(); }
    // The eased time for `t`.
    virtual float ease(float t) const = 0;

protected:
    ActionEase() = default;

private:
    RefPtr<ActionInterval> inner_;
    bool innerRunning_ = false;
};

} // namespace eng
