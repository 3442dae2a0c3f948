/*
 * Maps an entry's accumulated track time to a position within the animation range it plays.
 */
#include "platform/skeleton/TrackEntry.h"

#include "platform/skeleton/AnimationClip.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace eng {

TrackEntry::TrackEntry(int trackIndex, const AnimationClip* animation, bool loop)
    : animation_(animation),
      trackIndex_(trackIndex),
      loop_(loop),
      trackEnd_(std::numeric_limits<double>::max()),
      animationEnd_(animation->getDuration())
{
}

float TrackEntry::getAnimationTime() const
{
    const double duration = double(animationEnd_) - animationStart_;
    // With start 1, end 3 and track time 5, fmod(5, 2) is 1, giving 2. An empty range gives the
    // start, never fmod by zero.
    if (loop_)
        return duration > 0 ? float(animationStart_ + std::fmod(trackTime_, duration)) : animationStart_;
    return float(std::min(trackTime_ + animationStart_, double(animationEnd_)));
}

bool TrackEntry::isComplete() const
{
    return trackTime_ >= double(animationEnd_) - animationStart_;
}

} // namespace eng
