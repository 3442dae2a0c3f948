#pragma once
#include "platform/engine/ActionEase.h"
#include "platform/engine/Easing.h"

namespace eng {

// Overshoots 1, then settles back.
class EaseBackOut : public ActionEase {
public:
    // `action` eased; nullptr when `action` is nullptr.
    static EaseBackOut* create(ActionInterval* action);
    bool init(ActionInterval* action) { return initWithAction(action); }

    float ease(float t) const override;
    EaseBackOut* clone() const override;
    // Eases the reversed inner action with EaseBackIn; nullptr when the inner action has no reverse.
    ActionEase* reverse() const override;

    EaseBackOut() = default;
};

} // namespace eng
