#pragma once
#include "platform/engine/ActionInstant.h"

namespace eng {

// Makes the node invisible when applied.
class Hide : public ActionInstant {
public:
    // The action; never nullptr.
    static Hide* create();
    bool init() { return true; }

    void update(float t) override;
    Hide* clone() const override;
    // A Show.
    ActionInstant* reverse() const override;

    Hide() = default;
};

} // namespace eng
