#pragma once
// A skeleton built in memory for the toolkit tests: one root bone, the given slots (in that order) and
// animations of the given lengths (a rotation keyed at 0 and at the length).
#include "platform/skeleton/RotateTimeline.h"
#include "platform/skeleton/SkeletonAnimation.h"
#include "platform/skeleton/SkeletonData.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

inline eng::SkeletonAnimation* makeTestSkeleton(const std::vector<std::string>& slots,
                                                const std::vector<std::pair<std::string, float>>& animations)
{
    eng::SkeletonData* data = eng::SkeletonData::create();
    auto root = std::make_unique<eng::BoneData>();
    root->name = "root";
    const eng::BoneData& rootBone = data->addBone(std::move(root));
    for (const char* name : {"body", "head"}) {
        auto bone = std::make_unique<eng::BoneData>();
        bone->name = name;
        bone->parent = &rootBone;
        data->addBone(std::move(bone));
    }
    for (const std::string& name : slots) {
        auto slot = std::make_unique<eng::SlotData>();
        slot->name = name;
        slot->boneData = &rootBone;
        data->addSlot(std::move(slot));
    }
    for (const auto& [name, length] : animations) {
        std::vector<std::unique_ptr<eng::Timeline>> timelines;
        timelines.push_back(std::make_unique<eng::RotateTimeline>(
            0, std::vector<eng::RotateTimeline::Frame>{{0.0f, 0.0f}, {length, 10.0f}}));
        data->addAnimation(std::make_unique<eng::AnimationClip>(name, std::move(timelines)));
    }
    return eng::SkeletonAnimation::createWithData(data);
}
