#pragma once
#include "platform/base/Ref.h"
#include "platform/base/RefPtr.h"
#include "platform/skeleton/AnimationClip.h"
#include "platform/skeleton/Atlas.h"
#include "platform/skeleton/BoneData.h"
#include "platform/skeleton/Skin.h"
#include "platform/skeleton/SlotData.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace eng {

// Everything one skeleton file describes: bones (parents first), slots (set-up draw order), skins and
// animations, in file order. Immutable once loaded; shared by every skeleton made from it.
// Game thread only.
class SkeletonData : public Ref {
public:
    // An empty, autoreleased data set for a loader to fill. Never fails.
    static SkeletonData* create();
    bool init() { return true; }

    float getWidth() const { return width_; }
    float getHeight() const { return height_; }
    const std::vector<std::unique_ptr<BoneData>>& getBones() const { return bones_; }
    const std::vector<std::unique_ptr<SlotData>>& getSlots() const { return slots_; }
    const std::vector<std::unique_ptr<Skin>>& getSkins() const { return skins_; }
    const std::vector<std::unique_ptr<AnimationClip>>& getAnimations() const { return animations_; }
    // The skin named "default", or nullptr when the file has none.
    Skin* getDefaultSkin() const { return defaultSkin_; }

    // First bone / slot / skin / animation of exactly that name, or nullptr (index: -1).
    const BoneData* findBone(std::string_view name) const;
    int findBoneIndex(std::string_view name) const;
    const SlotData* findSlot(std::string_view name) const;
    int findSlotIndex(std::string_view name) const;
    Skin* findSkin(std::string_view name) const;
    const AnimationClip* findAnimation(std::string_view name) const;

    // Building (the loader): append in file order. A bone's parent must already be in the list.
    void setSize(float width, float height) { width_ = width, height_ = height; }
    BoneData& addBone(std::unique_ptr<BoneData> bone);
    SlotData& addSlot(std::unique_ptr<SlotData> slot);
    Skin& addSkin(std::unique_ptr<Skin> skin);
    void addAnimation(std::unique_ptr<AnimationClip> animation);
    // Keeps the atlas (and so its page textures) alive as long as the data.
    void setAtlas(Atlas* atlas) { atlas_ = atlas; }
    Atlas* getAtlas() const { return atlas_.get(); }

private:
    float width_ = 0, height_ = 0;
    std::vector<std::unique_ptr<BoneData>> bones_;
    std::vector<std::unique_ptr<SlotData>> slots_;
    std::vector<std::unique_ptr<Skin>> skins_;
    std::vector<std::unique_ptr<AnimationClip>> animations_;
    Skin* defaultSkin_ = nullptr;
    RefPtr<Atlas> atlas_;
};

} // namespace eng
