#pragma once
#include "platform/skeleton/Timeline.h"

#include <vector>

namespace eng {

// Keys a bone's rotation as an angle added to its set-up rotation.
class RotateTimeline : public Timeline {
public:
    struct Frame {
        float time = 0;
        float angle = 0; // degrees, counter-clockwise
    };

    // Keys for the bone at `boneIndex`; `frames` must not be empty (sorted here).
    RotateTimeline(int boneIndex, std::vector<Frame> frames);

    // Writes the interpolated value at `time` into the bone.
    void apply(Skeleton& skeleton, float time) const override;
    void setToSetupPose(Skeleton& skeleton) const override;
    int getPropertyId() const override { return propertyId(Property::Rotate, boneIndex_); }
    float getDuration() const override { return frames_.back().time; }
    // The keyed bone (data index) and its keys, sorted by time.
    int getBoneIndex() const { return boneIndex_; }
    const std::vector<Frame>& getFrames() const { return frames_; }

private:
    int boneIndex_;
    std::vector<Frame> frames_;
};

} // namespace eng
