#pragma once
#include "platform/engine/ActionEase.h"
#include "platform/engine/Easing.h"

namespace eng {

// Bounces at the start.
class EaseBounceIn : public ActionEase {
public:
    // `action` eased; nullptr when `action` is nullptr.
    static EaseBounceIn* create(ActionInterval* action);
    bool init(ActionInterval* action) { return initWithAction(action); }

    float ease(float t) const override;
    EaseBounceIn* clone() const override;
    // Eases the reversed inner action with EaseBounceOut; nullptr when the inner action has no reverse.
    ActionEase* reverse() const override;

    EaseBounceIn() = default;
};

} // namespace eng
