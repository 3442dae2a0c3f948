#pragma once
#include "platform/engine/ActionEase.h"
#include "platform/engine/Easing.h"

namespace eng {

// Pulls back below 0 before moving.
class EaseBackIn : public ActionEase {
public:
    // `action` eased; nullptr when `action` is nullptr.
    static EaseBackIn* create(ActionInterval* action);
    bool init(ActionInterval* action) { return initWithAction(action); }

    float ease(float t) const override;
    EaseBackIn* clone() const override;
    // Eases the reversed inner action with EaseBackOut; nullptr when the inner action has no reverse.
    ActionEase* reverse() const override;

    EaseBackIn() = default;
};

} // namespace eng
