#pragma once
#include "platform/skeleton/Timeline.h"

#include <string>
#include <vector>

namespace eng {

// Keys which attachment a slot shows; each key holds until the next one.
class AttachmentTimeline : public Timeline {
public:
    struct Frame {
        float time = 0;
        std::string name; // empty: the slot shows nothing
    };

    // Keys for the slot at `slotIndex`; `frames` must not be empty (sorted here).
    AttachmentTimeline(int slotIndex, std::vector<Frame> frames);

    // Sets the key's attachment from the skeleton's skin; a name the skin lacks empties the slot.
    void apply(Skeleton& skeleton, float time) const override;
    void setToSetupPose(Skeleton& skeleton) const override;
    int getPropertyId() const override { return propertyId(Property::Attachment, slotIndex_); }
    float getDuration() const override { return frames_.back().time; }
    // The keyed slot (data index) and its keys, sorted by time.
    int getSlotIndex() const { return slotIndex_; }
    const std::vector<Frame>& getFrames() const { return frames_; }

private:
    int slotIndex_;
    std::vector<Frame> frames_;
};

} // namespace eng
