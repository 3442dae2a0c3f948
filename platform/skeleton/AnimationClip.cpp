#include "platform/skeleton/AnimationClip.h"

#include <algorithm>
#include <cmath>

namespace eng {

AnimationClip::AnimationClip(std::string name, std::vector<std::unique_ptr<Timeline>> timelines)
    : name_(std::move(name)), timelines_(std::move(timelines))
{
    for (const auto& timeline : timelines_)
        duration_ = std::max(duration_, timeline->getDuration());
}

void AnimationClip::apply(Skeleton& skeleton, float time, bool loop) const
{
    if (loop && duration_ > 0)
        time = std::fmod(time, duration_);
    for (const auto& timeline : timelines_)
        timeline->apply(skeleton, time);
}

} // namespace eng
