#pragma once
#include "platform/engine/Action.h"

namespace eng {

// An action with a known length in seconds (0 for instant actions).
class FiniteTimeAction : public Action {
public:
    // Durations up to this many seconds count as zero: such a step is applied whole (update(1)) at once.
    static constexpr float kZeroDuration = 1e-6f;

    // Length in seconds.
    float getDuration() const { return duration_; }
    // Sets the length in seconds (negative values become 0).
    void setDuration(float duration) { duration_ = duration > 0 ? duration : 0; }
    // True when the length is at most kZeroDuration.
    bool hasZeroDuration() const { return duration_ <= kZeroDuration; }

    FiniteTimeAction* clone() const override = 0;
    FiniteTimeAction* reverse() const override = 0;

protected:
    FiniteTimeAction() = default;

private:
    float duration_ = 0;
};

} // namespace eng
