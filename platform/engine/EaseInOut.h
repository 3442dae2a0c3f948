#pragma once
#include "platform/engine/EaseRateAction.h"
#include "platform/engine/Easing.h"

namespace eng {

// t^rate in the first half, mirrored in the second; reverses to EaseInOut with 1/rate.
class EaseInOut : public EaseRateAction {
public:
    // `action` eased with `rate`; nullptr when `action` is nullptr.
    static EaseInOut* create(ActionInterval* action, float rate);
    bool init(ActionInterval* action, float rate) { return initWithAction(action, rate); }

    float ease(float t) const override;
    EaseInOut* clone() const override;
    // Eases the reversed inner action with EaseInOut; nullptr when the inner action has no reverse.
    ActionEase* reverse() const override;

    EaseInOut() = default;
};

} // namespace eng
