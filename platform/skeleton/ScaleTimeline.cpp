/*
 * Mixes neighbouring scale keys, each axis on its own, and writes the set-up scale times the
 * result to one bone. The world matrix follows only at the next world update.
 */
#include "platform/skeleton/ScaleTimeline.h"

#include "platform/skeleton/Skeleton.h"

namespace eng {

ScaleTimeline::ScaleTimeline(int boneIndex, std::vector<Frame> frames) : boneIndex_(boneIndex), frames_(std::move(frames))
{
    sortFrames(frames_);
}

void ScaleTimeline::apply(Skeleton& skeleton, float time) const
{
    Bone& bone = skeleton.getBone(boneIndex_);
    const auto [i, t] = locate(frames_, time);
    float x = frames_[i].x, y = frames_[i].y;
    if (t > 0) {
        x += (frames_[i + 1].x - x) * t;
        y += (frames_[i + 1].y - y) * t;
    }
    // Multiplies the set-up scale rather than the current one, so applying twice gives the same
    // pose: factors 1 and 1.5 at t = 0.5 give 1.25, and a set-up scale of 2 makes it 2.5.
    bone.setScaleX(bone.getData().scaleX * x);
    bone.setScaleY(bone.getData().scaleY * y);
}

void ScaleTimeline::setToSetupPose(Skeleton& skeleton) const
{
    Bone& bone = skeleton.getBone(boneIndex_);
    bone.setScaleX(bone.getData().scaleX);
    bone.setScaleY(bone.getData().scaleY);
}

} // namespace eng
