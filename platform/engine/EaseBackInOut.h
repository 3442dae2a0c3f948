#pragma once
#include "platform/engine/ActionEase.h"
#include "platform/engine/Easing.h"

namespace eng {

// Pulls back at the start and overshoots at the end.
class EaseBackInOut : public ActionEase {
public:
    // `action` eased; nullptr when `action` is nullptr.
    static EaseBackInOut* create(ActionInterval* action);
    bool init(ActionInterval* action) { return initWithAction(action); }

    float ease(float t) const override;
    EaseBackInOut* clone() const override;
    // Eases the reversed inner action with EaseBackInOut; nullptr when the inner action has no reverse.
    ActionEase* reverse() const override;

    EaseBackInOut() = default;
};

} // namespace eng
