#pragma once
#include "platform/base/Color.h"
#include "platform/skeleton/Timeline.h"

#include <vector>

namespace eng {

// Keys a slot's colour (r, g, b, a in 0..1), replacing whatever it was.
class ColorTimeline : public Timeline {
public:
    struct Frame {
        float time = 0;
        Color4F color;
    };

    // Keys for the slot at `slotIndex`; `frames` must not be empty (sorted here).
    ColorTimeline(int slotIndex, std::vector<Frame> frames);

    // Writes the interpolated colour at `time` into the slot.
    void apply(Skeleton& skeleton, float time) const override;
    void setToSetupPose(Skeleton& skeleton) const override;
    int getPropertyId() const override { return propertyId(Property::Color, slotIndex_); }
    float getDuration() const override { return frames_.back().time; }
    // The keyed slot (data index) and its keys, sorted by time.
    int getSlotIndex() const { return slotIndex_; }
    const std::vector<Frame>& getFrames() const { return frames_; }

private:
    int slotIndex_;
    std::vector<Frame> frames_;
};

} // namespace eng
