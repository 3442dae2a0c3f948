#pragma once
#include "platform/engine/ActionInterval.h"

namespace eng {

// Waits: an interval action that changes nothing.
class DelayTime : public ActionInterval {
public:
    // A wait of `duration` seconds; never nullptr.
    static DelayTime* create(float duration);
    bool init(float duration) { return initWithDuration(duration); }

    void update(float) override {}
    DelayTime* clone() const override;
    // The same wait.
    DelayTime* reverse() const override;

    DelayTime() = default;
};

} // namespace eng
