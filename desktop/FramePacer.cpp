#include "desktop/FramePacer.h"

#include <algorithm>

FramePacer::FramePacer(double stepSeconds, int maxStepsPerDraw)
    : step_(stepSeconds), maxStepsPerDraw_(std::max(1, maxStepsPerDraw))
{
}

bool FramePacer::stepEnded(double now)
{
    if (steps_ == 0)
        start_ = origin_ = now - step_;
    ++steps_;
    ++stepsSinceDraw_;
    const double behind = (now - origin_) - gameSeconds();
    if (behind < step_) {
        stepsSinceDraw_ = 0;
        ++draws_;
        return true;
    }
    if (stepsSinceDraw_ < maxStepsPerDraw_)
        return false;
    // Capped: the time not caught up is let go of, so the game runs slower from here rather than later.
    origin_ = now - gameSeconds();
    ++slowdowns_;
    stepsSinceDraw_ = 0;
    ++draws_;
    return true;
}

double FramePacer::waitAfterDraw(double now) const
{
    // The next step is due once wall time has reached the end of the game time it covers.
    return std::max(0.0, origin_ + gameSeconds() + step_ - now);
}
