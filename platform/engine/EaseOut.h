#pragma once
#include "platform/engine/EaseRateAction.h"
#include "platform/engine/Easing.h"

namespace eng {

// t^(1/rate); reverses to EaseOut with 1/rate.
class EaseOut : public EaseRateAction {
public:
    // `action` eased with `rate`; nullptr when `action` is nullptr.
    static EaseOut* create(ActionInterval* action, float rate);
    bool init(ActionInterval* action, float rate) { return initWithAction(action, rate); }

    float ease(float t) const override;
    EaseOut* clone() const override;
    // Eases the reversed inner action with EaseOut; nullptr when the inner action has no reverse.
    ActionEase* reverse() const override;

    EaseOut() = default;
};

} // namespace eng
