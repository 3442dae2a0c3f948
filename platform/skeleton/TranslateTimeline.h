#pragma once
#include "platform/skeleton/Timeline.h"

#include <vector>

namespace eng {

// Keys a bone's position as an offset (x, y) added to its set-up position (already scaled).
class TranslateTimeline : public Timeline {
public:
    struct Frame {
        float time = 0;
        float x = 0, y = 0;
    };

    // Keys for the bone at `boneIndex`; `frames` must not be empty (sorted here).
    TranslateTimeline(int boneIndex, std::vector<Frame> frames);

    // Writes the interpolated value at `time` into the bone.
    void apply(Skeleton& skeleton, float time) const override;
    void setToSetupPose(Skeleton& skeleton) const override;
    int getPropertyId() const override { return propertyId(Property::Translate, boneIndex_); }
    float getDuration() const override { return frames_.back().time; }
    // The keyed bone (data index) and its keys, sorted by time.
    int getBoneIndex() const { return boneIndex_; }
    const std::vector<Frame>& getFrames() const { return frames_; }

private:
    int boneIndex_;
    std::vector<Frame> frames_;
};

} // namespace eng
