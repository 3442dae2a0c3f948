/*
 * Stores what a loader reads from one skeleton file and finds it again by name. The add methods
 * append in call order and take ownership; bones and slots also get their list position as index,
 * which the index lookups return. Lookups walk a list from the front, so among duplicate names the
 * one added first wins.
 */
#include "platform/skeleton/SkeletonData.h"

#include "platform/base/Create.h"

namespace eng {
namespace {

// An empty list or an unknown name gives -1, which findBone() and findSlot() turn into nullptr.
template <typename T>
int indexByName(const std::vector<std::unique_ptr<T>>& items, std::string_view name)
{
    for (std::size_t i = 0; i < items.size(); ++i)
        if (items[i]->name == name)
            return int(i);
    return -1;
}

} // namespace

SkeletonData* SkeletonData::create()
{
    return createAutoreleased<SkeletonData>();
}

const BoneData* SkeletonData::findBone(std::string_view name) const
{
    const int i = findBoneIndex(name);
    return i < 0 ? nullptr : bones_[std::size_t(i)].get();
}

int SkeletonData::findBoneIndex(std::string_view name) const
{
    return indexByName(bones_, name);
}

const SlotData* SkeletonData::findSlot(std::string_view name) const
{
    const int i = findSlotIndex(name);
    return i < 0 ? nullptr : slots_[std::size_t(i)].get();
}

int SkeletonData::findSlotIndex(std::string_view name) const
{
    return indexByName(slots_, name);
}

Skin* SkeletonData::findSkin(std::string_view name) const
{
    for (const auto& skin : skins_)
        if (skin->getName() == name)
            return skin.get();
    return nullptr;
}

const AnimationClip* SkeletonData::findAnimation(std::string_view name) const
{
    for (const auto& animation : animations_)
        if (animation->getName() == name)
            return animation.get();
    return nullptr;
}

// The returned reference is to the heap object, so it stays valid when the vector grows.
BoneData& SkeletonData::addBone(std::unique_ptr<BoneData> bone)
{
    bone->index = int(bones_.size());
    bones_.push_back(std::move(bone));
    return *bones_.back();
}

SlotData& SkeletonData::addSlot(std::unique_ptr<SlotData> slot)
{
    slot->index = int(slots_.size());
    slots_.push_back(std::move(slot));
    return *slots_.back();
}

Skin& SkeletonData::addSkin(std::unique_ptr<Skin> skin)
{
    skins_.push_back(std::move(skin));
    // Later skins of that name do not replace the first. The raw pointer stays valid because
    // skins_ owns the object and nothing here removes one.
    if (!defaultSkin_ && skins_.back()->getName() == "default")
        defaultSkin_ = skins_.back().get();
    return *skins_.back();
}

void SkeletonData::addAnimation(std::unique_ptr<AnimationClip> animation)
{
    animations_.push_back(std::move(animation));
}

} // namespace eng
