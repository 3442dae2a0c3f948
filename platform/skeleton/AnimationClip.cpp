/*
 * Plays a clip by passing one time to each of its timelines, and uses their property ids to work
 * out what to reset when another clip takes over.
 */
#include "platform/skeleton/AnimationClip.h"

#include <algorithm>
#include <cmath>

namespace eng {

AnimationClip::AnimationClip(std::string name, std::vector<std::unique_ptr<Timeline>> timelines)
    : name_(std::move(name)), timelines_(std::move(timelines))
{
    for (const auto& timeline : timelines_) {
        duration_ = std::max(duration_, timeline->getDuration());
        propertyIds_.push_back(timeline->getPropertyId());
    }
    // keys does a binary search, which needs this order.
    std::sort(propertyIds_.begin(), propertyIds_.end());
}

void AnimationClip::apply(Skeleton& skeleton, float time, bool loop) const
{
    // A time of 2.5 in a 1 second loop becomes 0.5. A clip of zero length skips this, as fmod by
    // zero gives NaN.
    if (loop && duration_ > 0)
        time = std::fmod(time, duration_);
    for (const auto& timeline : timelines_)
        timeline->apply(skeleton, time);
}

bool AnimationClip::keys(int propertyId) const
{
    return std::binary_search(propertyIds_.begin(), propertyIds_.end(), propertyId);
}

void AnimationClip::setToSetupPoseExcept(Skeleton& skeleton, const AnimationClip* next) const
{
    for (const auto& timeline : timelines_) {
        if (!next || !next->keys(timeline->getPropertyId()))
            timeline->setToSetupPose(skeleton);
    }
}

} // namespace eng
