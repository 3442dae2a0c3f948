#pragma once
#include "platform/engine/ActionEase.h"
#include "platform/engine/Easing.h"

namespace eng {

// A quarter sine wave, slow start.
class EaseSineIn : public ActionEase {
public:
    // `action` eased; nullptr when `action` is nullptr.
    static EaseSineIn* create(ActionInterval* action);
    bool init(ActionInterval* action) { return initWithAction(action); }

    float ease(float t) const override;
    EaseSineIn* clone() const override;
    // Eases the reversed inner action with EaseSineOut; nullptr when the inner action has no reverse.
    ActionEase* reverse() const override;

    EaseSineIn() = default;
};

} // namespace eng
