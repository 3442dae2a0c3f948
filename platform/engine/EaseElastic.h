#pragma once
#include "platform/engine/ActionEase.h"
#include "platform/engine/Easing.h"

namespace eng {

// An ease with the period of an elastic oscillation (default 0.3).
class EaseElastic : public ActionEase {
public:
    // Takes the inner action (retained) and the period; false when the action is nullptr.
    bool initWithAction(ActionInterval* action, float period = easing::kElasticPeriod);

    // The oscillation period, in normalized time.
    float getPeriod() const { return period_; }
    void setPeriod(float period) { period_ = period; }

protected:
    EaseElastic() = default;

private:
    float period_ = easing::kElasticPeriod;
};

} // namespace eng
