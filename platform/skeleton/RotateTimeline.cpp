/*
 * Mixes neighbouring angle keys and writes the set-up rotation plus the result to one bone. Only
 * the local rotation changes, so the bone's world matrix stays as it was until the next world
 * update.
 */
#include "platform/skeleton/RotateTimeline.h"

#include "platform/skeleton/Skeleton.h"

namespace eng {

RotateTimeline::RotateTimeline(int boneIndex, std::vector<Frame> frames) : boneIndex_(boneIndex), frames_(std::move(frames))
{
    sortFrames(frames_);
}

void RotateTimeline::apply(Skeleton& skeleton, float time) const
{
    Bone& bone = skeleton.getBone(boneIndex_);
    const auto [i, t] = locate(frames_, time);
    float angle = frames_[i].angle;
    if (t > 0)
        angle += (frames_[i + 1].angle - angle) * t;
    // Starts from the set-up value, not the current one, so repeated calls don't accumulate: keys
    // 10 and 30 at t = 0.25 give 15, and a set-up rotation of 90 makes it 105.
    bone.setRotation(bone.getData().rotation + angle);
}

void RotateTimeline::setToSetupPose(Skeleton& skeleton) const
{
    Bone& bone = skeleton.getBone(boneIndex_);
    bone.setRotation(bone.getData().rotation);
}

} // namespace eng
