#pragma once
#include "platform/engine/ActionInstant.h"

namespace eng {

// Makes the node visible when applied.
class Show : public ActionInstant {
public:
    // The action; never nullptr.
    static Show* create();
    bool init() { return true; }

    void update(float t) override;
    Show* clone() const override;
    // A Hide.
    ActionInstant* reverse() const override;

    Show() = default;
};

} // namespace eng
