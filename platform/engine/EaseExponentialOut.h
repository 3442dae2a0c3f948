#pragma once
#include "platform/engine/ActionEase.h"
#include "platform/engine/Easing.h"

namespace eng {

// 1 - 2^(-10t): a sharp end.
class EaseExponentialOut : public ActionEase {
public:
    // `action` eased; nullptr when `action` is nullptr.
    static EaseExponentialOut* create(ActionInterval* action);
    bool init(ActionInterval* action) { return initWithAction(action); }

    float ease(float t) const override;
    EaseExponentialOut* clone() const override;
    // Eases the reversed inner action with EaseExponentialIn; nullptr when the inner action has no reverse.
    ActionEase* reverse() const override;

    EaseExponentialOut() = default;
};

} // namespace eng
