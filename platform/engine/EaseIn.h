#pragma once
#include "platform/engine/EaseRateAction.h"
#include "platform/engine/Easing.h"

namespace eng {

// t^rate; reverses to EaseIn with 1/rate.
class EaseIn : public EaseRateAction {
public:
    // `action` eased with `rate`; nullptr when `action` is nullptr.
    static EaseIn* create(ActionInterval* action, float rate);
    bool init(ActionInterval* action, float rate) { return initWithAction(action, rate); }

    float ease(float t) const override;
    EaseIn* clone() const override;
    // Eases the reversed inner action with EaseIn; nullptr when the inner action has no reverse.
    ActionEase* reverse() const override;

    EaseIn() = default;
};

} // namespace eng
