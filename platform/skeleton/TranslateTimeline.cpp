/*
 * Poses a bone's position by interpolating linearly between keyed offsets.
 */
#include "platform/skeleton/TranslateTimeline.h"

#include "platform/skeleton/Skeleton.h"

namespace eng {

TranslateTimeline::TranslateTimeline(int boneIndex, std::vector<Frame> frames) : boneIndex_(boneIndex), frames_(std::move(frames))
{
    // locate() does a binary search, so the keys must be in time order.
    sortFrames(frames_);
}

void TranslateTimeline::apply(Skeleton& skeleton, float time) const
{
    Bone& bone = skeleton.getBone(boneIndex_);
    const auto [i, t] = locate(frames_, time);
    float x = frames_[i].x, y = frames_[i].y;
    // At or after the last key t is 0, so frames_[i + 1] is read only when it exists.
    if (t > 0) {
        x += (frames_[i + 1].x - x) * t;
        y += (frames_[i + 1].y - y) * t;
    }
    bone.setX(bone.getData().x + x);
    bone.setY(bone.getData().y + y);
}

void TranslateTimeline::setToSetupPose(Skeleton& skeleton) const
{
    Bone& bone = skeleton.getBone(boneIndex_);
    bone.setX(bone.getData().x);
    bone.setY(bone.getData().y);
}

} // namespace eng
