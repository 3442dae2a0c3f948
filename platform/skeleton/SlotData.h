#pragma once
#include "platform/base/Color.h"
#include "platform/skeleton/BoneData.h"

#include <string>

namespace eng {

// The set-up values of one slot: its bone, colour and the attachment it starts with.
struct SlotData {
    int index = 0;                    // position in the set-up draw order
    std::string name;
    const BoneData* boneData = nullptr;
    Color4F color;                    // white unless the file says otherwise
    std::string attachmentName;       // empty: the slot starts without a picture
};

} // namespace eng
