#include "platform/skeleton/AttachmentTimeline.h"

#include "platform/skeleton/Skeleton.h"

namespace eng {

AttachmentTimeline::AttachmentTimeline(int slotIndex, std::vector<Frame> frames) : slotIndex_(slotIndex), frames_(std::move(frames))
{
    sortFrames(frames_);
}

void AttachmentTimeline::apply(Skeleton& skeleton, float time) const
{
    // Keys at the same time: the last one listed wins, as it would when stepping through them.
    std::size_t i = locate(frames_, time).first;
    while (i + 1 < frames_.size() && frames_[i + 1].time <= time)
        ++i;
    const std::string& name = frames_[i].name;
    Slot& slot = skeleton.getSlot(slotIndex_);
    slot.setAttachment(name.empty() ? nullptr : skeleton.getAttachment(slotIndex_, name));
}

void AttachmentTimeline::setToSetupPose(Skeleton& skeleton) const
{
    Slot& slot = skeleton.getSlot(slotIndex_);
    const std::string& name = slot.getData().attachmentName;
    slot.setAttachment(name.empty() ? nullptr : skeleton.getAttachment(slotIndex_, name));
}

} // namespace eng
