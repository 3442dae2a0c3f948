#pragma once
#include "platform/engine/ActionInstant.h"

namespace eng {

// Removes the node from its parent when applied (with cleanup by default, which drops the node's other
// actions, timers and listeners). The node stays alive until the step that removed it returns.
class RemoveSelf : public ActionInstant {
public:
    // The removal; never nullptr.
    static RemoveSelf* create(bool cleanup = true);
    bool init(bool cleanup);

    void update(float t) override;
    RemoveSelf* clone() const override;
    // A copy.
    RemoveSelf* reverse() const override;

    RemoveSelf() = default;

private:
    bool cleanup_ = true;
};

} // namespace eng
