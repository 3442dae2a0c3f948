/*
 * Mixes two neighbouring colour keys channel by channel and writes the result to one slot, or
 * restores that slot's set-up colour. The constructor sorts the keys because locate and
 * getDuration work on them in time order.
 */
#include "platform/skeleton/ColorTimeline.h"

#include "platform/skeleton/Skeleton.h"

namespace eng {

ColorTimeline::ColorTimeline(int slotIndex, std::vector<Frame> frames) : slotIndex_(slotIndex), frames_(std::move(frames))
{
    sortFrames(frames_);
}

void ColorTimeline::apply(Skeleton& skeleton, float time) const
{
    const auto [i, t] = locate(frames_, time);
    Color4F c = frames_[i].color;
    // At t = 0 the key is used as it is and no following key is read. Otherwise red going from 0.2
    // to 0.6 at t = 0.25 gives 0.3.
    if (t > 0) {
        const Color4F& n = frames_[i + 1].color;
        c.r += (n.r - c.r) * t;
        c.g += (n.g - c.g) * t;
        c.b += (n.b - c.b) * t;
        c.a += (n.a - c.a) * t;
    }
    skeleton.getSlot(slotIndex_).setColor(c);
}

void ColorTimeline::setToSetupPose(Skeleton& skeleton) const
{
    Slot& slot = skeleton.getSlot(slotIndex_);
    slot.setColor(slot.getData().color);
}

} // namespace eng
