#pragma once
#include "platform/engine/ActionEase.h"
#include "platform/engine/Easing.h"

namespace eng {

// Half a cosine wave, slow at both ends.
class EaseSineInOut : public ActionEase {
public:
    // `action` eased; nullptr when `action` is nullptr.
    static EaseSineInOut* create(ActionInterval* action);
    bool init(ActionInterval* action) { return initWithAction(action); }

    float ease(float t) const override;
    EaseSineInOut* clone() const override;
    // Eases the reversed inner action with EaseSineInOut; nullptr when the inner action has no reverse.
    ActionEase* reverse() const override;

    EaseSineInOut() = default;
};

} // namespace eng
