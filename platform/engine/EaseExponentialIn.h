#pragma once
#include "platform/engine/ActionEase.h"
#include "platform/engine/Easing.h"

namespace eng {

// 2^(10(t-1)) - 0.001: a sharp start (it ends at 0.999, not 1).
class EaseExponentialIn : public ActionEase {
public:
    // `action` eased; nullptr when `action` is nullptr.
    static EaseExponentialIn* create(ActionInterval* action);
    bool init(ActionInterval* action) { return initWithAction(action); }

    float ease(float t) const override;
    EaseExponentialIn* clone() const override;
    // Eases the reversed inner action with EaseExponentialOut; nullptr when the inner action has no reverse.
    ActionEase* reverse() const override;

    EaseExponentialIn() = default;
};

} // namespace eng
