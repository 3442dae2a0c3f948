/*
 * Keeps one name-to-attachment map per slot in a vector indexed by slot, so a lookup is an index
 * followed by a hash find.
 */
#include "platform/skeleton/Skin.h"

namespace eng {

void Skin::addAttachment(int slotIndex, const std::string& name, Attachment* attachment)
{
    if (slotIndex < 0)
        return;
    // Slots skipped by the growth get empty maps.
    if (std::size_t(slotIndex) >= bySlot_.size())
        bySlot_.resize(std::size_t(slotIndex) + 1);
    bySlot_[std::size_t(slotIndex)][name] = attachment;
}

Attachment* Skin::getAttachment(int slotIndex, std::string_view name) const
{
    if (slotIndex < 0 || std::size_t(slotIndex) >= bySlot_.size())
        return nullptr;
    const SlotAttachments& attachments = bySlot_[std::size_t(slotIndex)];
    auto it = attachments.find(name);
    return it == attachments.end() ? nullptr : it->second.get();
}

} // namespace eng
