#pragma once
#include "platform/engine/ActionEase.h"
#include "platform/engine/Easing.h"

namespace eng {

// A quarter sine wave, slow end.
class EaseSineOut : public ActionEase {
public:
    // `action` eased; nullptr when `action` is nullptr.
    static EaseSineOut* create(ActionInterval* action);
    bool init(ActionInterval* action) { return initWithAction(action); }

    float ease(float t) const override;
    EaseSineOut* clone() const override;
    // Eases the reversed inner action with EaseSineIn; nullptr when the inner action has no reverse.
    ActionEase* reverse() const override;

    EaseSineOut() = default;
};

} // namespace eng
