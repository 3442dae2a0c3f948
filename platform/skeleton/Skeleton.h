#pragma once
#include "platform/base/Color.h"
#include "platform/base/RefPtr.h"
#include "platform/skeleton/Bone.h"
#include "platform/skeleton/SkeletonData.h"
#include "platform/skeleton/Slot.h"

#include <memory>
#include <string_view>
#include <vector>

namespace eng {

// One posable instance of a skeleton: its bones, slots and draw order, made from shared data.
// Made in the set-up pose with world transforms already computed. Game thread only.
class Skeleton {
public:
    // `data` must not be null; it is retained for the skeleton's life.
    explicit Skeleton(SkeletonData* data);
    Skeleton(const Skeleton&) = delete;
    Skeleton& operator=(const Skeleton&) = delete;

    // The shared data the skeleton was made from.
    SkeletonData* getData() const { return data_.get(); }

    // Bones in data order (parents before children).
    const std::vector<std::unique_ptr<Bone>>& getBones() const { return bones_; }
    // The bone at a data index (must be valid).
    Bone& getBone(int index) const { return *bones_[std::size_t(index)]; }
    // First bone of exactly that name in data order, or nullptr.
    Bone* findBone(std::string_view name) const;
    // Index of that bone, or -1.
    int findBoneIndex(std::string_view name) const;
    // The root bone (the first one), or nullptr for a skeleton without bones.
    Bone* getRootBone() const { return bones_.empty() ? nullptr : bones_.front().get(); }

    // Slots in data order.
    const std::vector<std::unique_ptr<Slot>>& getSlots() const { return slots_; }
    // The slot at a data index (must be valid).
    Slot& getSlot(int index) const { return *slots_[std::size_t(index)]; }
    // First slot of exactly that name in data order, or nullptr.
    Slot* findSlot(std::string_view name) const;
    // Index of that slot, or -1.
    int findSlotIndex(std::string_view name) const;
    // Slots in drawing order, first drawn first (underneath).
    const std::vector<Slot*>& getDrawOrder() const { return drawOrder_; }
    std::vector<Slot*>& getDrawOrder() { return drawOrder_; }

    // Recomputes every bone's world transform, parents first.
    void updateWorldTransform();
    // Bones and slots back to the set-up pose.
    void setToSetupPose();
    // Every bone's local values back to its set-up values.
    void setBonesToSetupPose();
    // Draw order, slot colours and attachments back to the set-up ones.
    void setSlotsToSetupPose();

    // Uses the skin of that name for attachment lookups (the default skin stays the fallback); slots
    // showing an attachment that the new skin also has switch to the new skin's one. False (and no
    // change) when there is no such skin.
    bool setSkin(std::string_view name);
    // The skin set with setSkin, or nullptr (only the default skin is used then).
    Skin* getSkin() const { return skin_; }

    // The attachment of that name for the slot from the skin, else from the default skin; nullptr.
    Attachment* getAttachment(int slotIndex, std::string_view attachmentName) const;
    Attachment* getAttachment(std::string_view slotName, std::string_view attachmentName) const;
    // Shows the named attachment in the named slot; an empty name empties the slot. False (and no
    // change) when the slot or the attachment is unknown.
    bool setAttachment(std::string_view slotName, std::string_view attachmentName);
    // Shows `attachment` (any attachment, e.g. one made from a texture) in the named slot, replacing
    // what it showed; nullptr empties it. False (and no change) when the slot is unknown.
    bool setAttachmentObject(std::string_view slotName, Attachment* attachment);

    // Where the root bone sits in the skeleton node's space; default (0, 0).
    float getX() const { return x_; }
    void setX(float x) { x_ = x; }
    float getY() const { return y_; }
    void setY(float y) { y_ = y; }
    // Overall tint; white at creation.
    Color4F& getColor() { return color_; }
    const Color4F& getColor() const { return color_; }

private:
    RefPtr<SkeletonData> data_;
    std::vector<std::unique_ptr<Bone>> bones_;
    std::vector<std::unique_ptr<Slot>> slots_;
    std::vector<Slot*> drawOrder_;
    Skin* skin_ = nullptr;
    float x_ = 0, y_ = 0;
    Color4F color_;
};

} // namespace eng
