#pragma once
#include "platform/engine/EaseElastic.h"

namespace eng {

// Overshoots and oscillates into 1.
class EaseElasticOut : public EaseElastic {
public:
    // `action` eased with an oscillation of `period`; nullptr when `action` is nullptr.
    static EaseElasticOut* create(ActionInterval* action, float period = easing::kElasticPeriod);
    bool init(ActionInterval* action, float period) { return initWithAction(action, period); }

    float ease(float t) const override;
    EaseElasticOut* clone() const override;
    // Eases the reversed inner action with EaseElasticIn; nullptr when the inner action has no reverse.
    ActionEase* reverse() const override;

    EaseElasticOut() = default;
};

} // namespace eng
