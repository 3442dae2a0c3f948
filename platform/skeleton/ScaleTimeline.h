#pragma once
#include "platform/skeleton/Timeline.h"

#include <vector>

namespace eng {

// Keys a bone's scale as factors (x, y) that multiply its set-up scale.
class ScaleTimeline : public Timeline {
public:
    struct Frame {
        float time = 0;
        float x = 1, y = 1;
    };

    // Keys for the bone at `boneIndex`; `frames` must not be empty (sorted here).
    ScaleTimeline(int boneIndex, std::vector<Frame> frames);

    // Writes the interpolated value at `time` into the bone.
    void apply(Skeleton& skeleton, float time) const override;
    void setToSetupPose(Skeleton& skeleton) const override;
    int getPropertyId() const override { return propertyId(Property::Scale, boneIndex_); }
    float getDuration() const override { return frames_.back().time; }
    // The keyed bone (data index) and its keys, sorted by time.
    int getBoneIndex() const { return boneIndex_; }
    const std::vector<Frame>& getFrames() const { return frames_; }

private:
    int boneIndex_;
    std::vector<Frame> frames_;
};

} // namespace eng
