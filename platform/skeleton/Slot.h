#pragma once
#include "platform/base/Color.h"
#include "platform/base/RefPtr.h"
#include "platform/skeleton/Attachment.h"
#include "platform/skeleton/SlotData.h"

namespace eng {

class Bone;

// A posed slot: the colour it tints its picture with and the attachment it shows now (retained while
// shown). Game thread only.
class Slot {
public:
    Slot(const SlotData& data, Bone& bone) : data_(data), bone_(bone), color_(data.color) {}
    Slot(const Slot&) = delete;
    Slot& operator=(const Slot&) = delete;

    // The set-up values from the file.
    const SlotData& getData() const { return data_; }
    const std::string& getName() const { return data_.name; }
    Bone& getBone() const { return bone_; }

    // Colour r, g, b, a in 0..1; editable in place (`slot->getColor().a = 0`).
    Color4F& getColor() { return color_; }
    const Color4F& getColor() const { return color_; }
    void setColor(const Color4F& color) { color_ = color; }

    // The attachment shown now, or nullptr.
    Attachment* getAttachment() const { return attachment_.get(); }
    // Shows `attachment` (nullptr: nothing), dropping the previous one: replaces, never accumulates.
    void setAttachment(Attachment* attachment) { attachment_ = attachment; }

private:
    const SlotData& data_;
    Bone& bone_;
    Color4F color_;
    RefPtr<Attachment> attachment_;
};

} // namespace eng
