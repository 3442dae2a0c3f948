/*
 * Restarts an inner interval action each time it finishes. step() drives the inner action directly
 * and carries the time past a round's end into the next round, so the cycle does not drift with
 * frame length. innerRunning_ tells step() whether a start is due and stop() whether the inner
 * action still needs stopping.
 */
#include "platform/engine/RepeatForever.h"

#include "platform/base/Create.h"

#include <algorithm>
#include <cmath>

namespace eng {

namespace {
// Bounds the rounds one frame can run when an inner action is much shorter than the frame.
constexpr int kMaxRoundsPerStep = 10000;
}

RepeatForever* RepeatForever::create(ActionInterval* action)
{
    return createAutoreleased<RepeatForever>(action);
}

bool RepeatForever::init(ActionInterval* action)
{
    if (!action)
        return false;
    inner_ = action;
    return initWithDuration(0);
}

void RepeatForever::startWithTarget(Node* target)
{
    ActionInterval::startWithTarget(target);
    inner_->startWithTarget(target);
    innerRunning_ = true;
}

void RepeatForever::step(float dt)
{
    if (!innerRunning_) {
        inner_->startWithTarget(getTarget());
        innerRunning_ = true;
    }
    inner_->step(dt);
    for (int round = 0; inner_->isDone() && round < kMaxRoundsPerStep; ++round) {
        const double duration = inner_->getDuration();
        // Read before the restart, which begins a new round. 0.7 s elapsed over a 0.5 s duration
        // leaves 0.2 s to step the next round with.
        const double overshoot = std::max(0.0, inner_->getElapsedExact() - duration);
        innerRunning_ = false;
        inner_->stop();
        // Without this return, a zero-length action could use up all 10000 rounds in one frame.
        if (inner_->hasZeroDuration())
            return; // the next round starts with the next frame's step
        inner_->startWithTarget(getTarget());
        innerRunning_ = true;
        inner_->step(static_cast<float>(overshoot));
    }
}

void RepeatForever::stop()
{
    if (innerRunning_) {
        innerRunning_ = false;
        inner_->stop();
    }
    ActionInterval::stop();
}

RepeatForever* RepeatForever::clone() const
{
    ActionInterval* copy = inner_->clone();
    return copy ? create(copy) : nullptr;
}

RepeatForever* RepeatForever::reverse() const
{
    ActionInterval* back = inner_->reverse();
    return back ? create(back) : nullptr;
}

} // namespace eng
