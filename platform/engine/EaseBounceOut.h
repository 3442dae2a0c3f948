#pragma once
#include "platform/engine/ActionEase.h"
#include "platform/engine/Easing.h"

namespace eng {

// Bounces into 1 like a dropped ball.
class EaseBounceOut : public ActionEase {
public:
    // `action` eased; nullptr when `action` is nullptr.
    static EaseBounceOut* create(ActionInterval* action);
    bool init(ActionInterval* action) { return initWithAction(action); }

    float ease(float t) const override;
    EaseBounceOut* clone() const override;
    // Eases the reversed inner action with EaseBounceIn; nullptr when the inner action has no reverse.
    ActionEase* reverse() const override;

    EaseBounceOut() = default;
};

} // namespace eng
