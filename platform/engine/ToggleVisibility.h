#pragma once
#include "platform/engine/ActionInstant.h"

namespace eng {

// Flips the node's visibility when applied.
class ToggleVisibility : public ActionInstant {
public:
    // The action; never nullptr.
    static ToggleVisibility* create();
    bool init() { return true; }

    void update(float t) override;
    ToggleVisibility* clone() const override;
    // A copy (toggling undoes itself).
    ActionInstant* reverse() const override;

    ToggleVisibility() = default;
};

} // namespace eng
