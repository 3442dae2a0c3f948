#pragma once
#include "platform/engine/EaseElastic.h"

namespace eng {

// Oscillates at both ends.
class EaseElasticInOut : public EaseElastic {
public:
    // `action` eased with an oscillation of `period`; nullptr when `action` is nullptr.
    static EaseElasticInOut* create(ActionInterval* action, float period = easing::kElasticPeriod);
    bool init(ActionInterval* action, float period) { return initWithAction(action, period); }

    float ease(float t) const override;
    EaseElasticInOut* clone() const override;
    // Eases the reversed inner action with EaseElasticInOut; nullptr when the inner action has no reverse.
    ActionEase* reverse() const override;

    EaseElasticInOut() = default;
};

} // namespace eng
