#include "platform/engine/ActionInterval.h"

#include <algorithm>

namespace eng {

namespace {
// Summing 1/60 s in float steps lands a hair off round durations; this much short of the end counts as the end.
constexpr double kEndTolerance = 1e-6;
}

bool ActionInterval::initWithDuration(float duration)
{
    setDuration(duration);
    elapsed_ = 0;
    done_ = false;
    return true;
}

void ActionInterval::startWithTarget(Node* target)
{
    FiniteTimeAction::startWithTarget(target);
    elapsed_ = 0;
    done_ = false;
}

void ActionInterval::step(float dt)
{
    elapsed_ += dt;
    const double duration = getDuration();
    if (hasZeroDuration() || elapsed_ >= duration - kEndTolerance) {
        // Set first: a call-back that restarts this action from inside update(1) must not be marked done.
        done_ = true;
        update(1);
        return;
    }
    update(static_cast<float>(std::clamp(elapsed_ / duration, 0.0, 1.0)));
}

} // namespace eng
