#pragma once
// Keeps the window's game time with wall time while every logic step stays exactly one fixed step long
// (1/60 s): after each step it says whether to run another one first (game time is a whole step or more
// behind) or to draw, and after drawing how long to wait before the next step. Steps between two draws are
// capped: past the cap the game draws anyway and lets go of the time it could not catch up, so a slow
// machine sees the game slow down instead of spiralling into ever longer catch-ups. It never waits while
// behind. Times are seconds on any steady clock; the pacer reads no clock itself. Game thread only.
class FramePacer {
public:
    // `stepSeconds` > 0: one logic step; `maxStepsPerDraw` ≥ 1: the catch-up cap.
    FramePacer(double stepSeconds, int maxStepsPerDraw);

    // A step ended at `now`: true to draw now, false to run another step first. The first call starts the
    // clock as if that step had begun one step earlier.
    bool stepEnded(double now);
    // The frame was drawn and shown by `now`: the seconds to wait before the next step (0 when behind).
    double waitAfterDraw(double now) const;

    // Game time: the steps run times the step.
    double gameSeconds() const { return double(steps_) * step_; }
    // Wall time since the clock started (time let go of included: wall minus game time is the drift).
    double wallSeconds(double now) const { return steps_ == 0 ? 0 : now - start_; }
    long long steps() const { return steps_; }
    long long draws() const { return draws_; }
    // Times the cap made the game let go of time.
    long long slowdowns() const { return slowdowns_; }

private:
    double step_;
    int maxStepsPerDraw_;
    double start_ = 0;    // the wall time at which game time was 0 when the clock started
    double origin_ = 0;   // the same, moved on by the time let go of
    long long steps_ = 0;
    long long draws_ = 0;
    long long slowdowns_ = 0;
    int stepsSinceDraw_ = 0;
};
