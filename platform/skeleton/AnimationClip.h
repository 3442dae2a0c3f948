#pragma once
#include "platform/skeleton/Timeline.h"

#include <memory>
#include <string>
#include <vector>

namespace eng {

class Skeleton;

// A named set of timelines and its duration (the last key time over all of them; 0 without keys).
// Game thread only.
class AnimationClip {
public:
    // Takes the timelines; the duration is their latest key.
    AnimationClip(std::string name, std::vector<std::unique_ptr<Timeline>> timelines);

    // The name as the file spells it.
    const std::string& getName() const { return name_; }
    // Seconds.
    float getDuration() const { return duration_; }
    // The timelines in file order.
    const std::vector<std::unique_ptr<Timeline>>& getTimelines() const { return timelines_; }

    // Writes every keyed property at `time` seconds into `skeleton`. Looping wraps the time into
    // [0, duration); otherwise times past the end hold the last frame.
    void apply(Skeleton& skeleton, float time, bool loop) const;
    // True when one of the timelines keys that property (Timeline::getPropertyId).
    bool keys(int propertyId) const;
    // Puts every property this clip keys back to its set-up value, except those `next` keys too (null:
    // none). Switching from this clip to `next` without a cross-fade.
    void setToSetupPoseExcept(Skeleton& skeleton, const AnimationClip* next) const;

private:
    std::string name_;
    std::vector<std::unique_ptr<Timeline>> timelines_;
    std::vector<int> propertyIds_; // sorted
    float duration_ = 0;
};

} // namespace eng
