#pragma once
#include "platform/engine/FiniteTimeAction.h"

namespace eng {

// An action that lasts a number of seconds. Each step adds the frame's dt (the first step after the start
// counts its whole dt) to the elapsed time, kept in double precision, and calls update(elapsed / duration)
// clamped to [0, 1]; the action is done, and gets exactly update(1), once the elapsed time is within 1e-6 s
// of the duration. A zero-length action (duration <= kZeroDuration) gets update(1) at its first step.
// The game derives its own steps from this class (overriding startWithTarget, update, stop, clone, reverse).
class ActionInterval : public FiniteTimeAction {
public:
    // Sets the length in seconds and resets the elapsed time; returns true (negative lengths become 0).
    bool initWithDuration(float duration);

    // Seconds elapsed since the start, as counted by step().
    float getElapsed() const { return static_cast<float>(elapsed_); }
    // The elapsed time in the precision step() keeps it.
    double getElapsedExact() const { return elapsed_; }
    // True once step() has reached the end.
    bool isDone() const override { return done_; }
    // Advances the elapsed time by `dt` and applies the matching update().
    void step(float dt) override;
    // Binds the target and resets the elapsed time; subclasses call it first.
    void startWithTarget(Node* target) override;

    ActionInterval* clone() const override = 0;
    ActionInterval* reverse() const override = 0;

protected:
    ActionInterval() = default;

private:
    double elapsed_ = 0;
    bool done_ = false;
};

} // namespace eng
