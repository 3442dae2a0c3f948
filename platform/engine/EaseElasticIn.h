#pragma once
#include "platform/engine/EaseElastic.h"

namespace eng {

// A growing oscillation before the move.
class EaseElasticIn : public EaseElastic {
public:
    // `action` eased with an oscillation of `period`; nullptr when `action` is nullptr.
    static EaseElasticIn* create(ActionInterval* action, float period = easing::kElasticPeriod);
    bool init(ActionInterval* action, float period) { return initWithAction(action, period); }

    float ease(float t) const override;
    EaseElasticIn* clone() const override;
    // Eases the reversed inner action with EaseElasticOut; nullptr when the inner action has no reverse.
    ActionEase* reverse() const override;

    EaseElasticIn() = default;
};

} // namespace eng
