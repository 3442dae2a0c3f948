#pragma once
#include "platform/base/RefPtr.h"
#include "platform/skeleton/Attachment.h"

#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace eng {

// A named set of attachments, each filed under (slot index, attachment name). Game thread only.
class Skin {
public:
    explicit Skin(std::string name) : name_(std::move(name)) {}

    const std::string& getName() const { return name_; }
    // Files `attachment` (retained) under the slot and name, replacing an earlier one.
    void addAttachment(int slotIndex, const std::string& name, Attachment* attachment);
    // The attachment filed under the slot and name, or nullptr.
    Attachment* getAttachment(int slotIndex, std::string_view name) const;

private:
    struct NameHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view s) const { return std::hash<std::string_view>()(s); }
    };
    using SlotAttachments = std::unordered_map<std::string, RefPtr<Attachment>, NameHash, std::equal_to<>>;

    std::string name_;
    std::vector<SlotAttachments> bySlot_;
};

} // namespace eng
