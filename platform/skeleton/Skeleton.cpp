/*
 * Builds bones and slots from shared data and keeps them in data order, so one index finds the
 * same item in the data and in the instance. Posing changes local bone values and slot contents;
 * updateWorldTransform then derives the world matrices in a single pass. Attachment names are
 * resolved through the current skin, then the default one.
 */
#include "platform/skeleton/Skeleton.h"

namespace eng {

Skeleton::Skeleton(SkeletonData* data) : data_(data)
{
    for (const auto& boneData : data_->getBones()) {
        // The parent's index must be lower than this bone's, because only bones already built can
        // be looked up here.
        Bone* parent = boneData->parent ? bones_[std::size_t(boneData->parent->index)].get() : nullptr;
        bones_.push_back(std::make_unique<Bone>(*boneData, *this, parent));
    }
    for (const auto& slotData : data_->getSlots())
        slots_.push_back(std::make_unique<Slot>(*slotData, *bones_[std::size_t(slotData->boneData->index)]));
    // Needs the slots in place, since it fills the draw order from them. The world pass follows
    // because it reads the local values set here.
    setToSetupPose();
    updateWorldTransform();
}

Bone* Skeleton::findBone(std::string_view name) const
{
    const int i = findBoneIndex(name);
    return i < 0 ? nullptr : bones_[std::size_t(i)].get();
}

int Skeleton::findBoneIndex(std::string_view name) const
{
    return data_->findBoneIndex(name);
}

Slot* Skeleton::findSlot(std::string_view name) const
{
    const int i = findSlotIndex(name);
    return i < 0 ? nullptr : slots_[std::size_t(i)].get();
}

int Skeleton::findSlotIndex(std::string_view name) const
{
    return data_->findSlotIndex(name);
}

void Skeleton::updateWorldTransform()
{
    // One pass is enough because parents come before their children in bones_.
    for (const auto& bone : bones_)
        bone->updateWorldTransform();
}

void Skeleton::setToSetupPose()
{
    setBonesToSetupPose();
    setSlotsToSetupPose();
}

void Skeleton::setBonesToSetupPose()
{
    for (const auto& bone : bones_)
        bone->setToSetupPose();
}

void Skeleton::setSlotsToSetupPose()
{
    // Rebuilt in data order, which drops any reordering made through getDrawOrder.
    drawOrder_.clear();
    for (std::size_t i = 0; i < slots_.size(); ++i) {
        Slot& slot = *slots_[i];
        drawOrder_.push_back(&slot);
        slot.setColor(slot.getData().color);
        const std::string& name = slot.getData().attachmentName;
        // The lookup goes through the current skin, which a reset leaves selected.
        slot.setAttachment(name.empty() ? nullptr : getAttachment(int(i), name));
    }
}

bool Skeleton::setSkin(std::string_view name)
{
    Skin* skin = data_->findSkin(name);
    if (!skin)
        return false;
    for (std::size_t i = 0; i < slots_.size(); ++i) {
        Slot& slot = *slots_[i];
        // Matched by the name of what is shown now. Empty slots stay empty and slots with no
        // counterpart keep their attachment, so an attachment found only in the new skin appears
        // once something sets it, such as setSlotsToSetupPose.
        if (Attachment* shown = slot.getAttachment())
            if (Attachment* replacement = skin->getAttachment(int(i), shown->getName()))
                slot.setAttachment(replacement);
    }
    skin_ = skin;
    return true;
}

Attachment* Skeleton::getAttachment(int slotIndex, std::string_view attachmentName) const
{
    if (skin_)
        if (Attachment* attachment = skin_->getAttachment(slotIndex, attachmentName))
            return attachment;
    const Skin* fallback = data_->getDefaultSkin();
    return fallback ? fallback->getAttachment(slotIndex, attachmentName) : nullptr;
}

Attachment* Skeleton::getAttachment(std::string_view slotName, std::string_view attachmentName) const
{
    const int i = findSlotIndex(slotName);
    return i < 0 ? nullptr : getAttachment(i, attachmentName);
}

bool Skeleton::setAttachment(std::string_view slotName, std::string_view attachmentName)
{
    const int i = findSlotIndex(slotName);
    if (i < 0)
        return false;
    // Stays null only for an empty name, which clears the slot; an unknown name returns before the
    // slot is touched.
    Attachment* attachment = nullptr;
    if (!attachmentName.empty()) {
        attachment = getAttachment(i, attachmentName);
        if (!attachment)
            return false;
    }
    slots_[std::size_t(i)]->setAttachment(attachment);
    return true;
}

bool Skeleton::setAttachmentObject(std::string_view slotName, Attachment* attachment)
{
    Slot* slot = findSlot(slotName);
    if (!slot)
        return false;
    // No skin lookup is involved, but a later setSkin still swaps this object out if the new skin
    // has one of the same name for the slot, and setSlotsToSetupPose replaces it.
    slot->setAttachment(attachment);
    return true;
}

} // namespace eng
