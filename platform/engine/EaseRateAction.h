#pragma once
#include "platform/engine/ActionEase.h"

namespace eng {

// An ease with a rate (the exponent of the power curves).
class EaseRateAction : public ActionEase {
public:
    // Takes the inner action (retained) and the rate; false when the action is nullptr.
    bool initWithAction(ActionInterval* action, float rate);

    // The exponent of the curve.
    float getRate() const { return rate_; }
    void setRate(float rate) { rate_ = rate; }

protected:
    EaseRateAction() = default;

private:
    float rate_ = 1;
};

} // namespace eng
