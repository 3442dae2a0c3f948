#pragma once
#include "tools/assetgen/MotionLibrary.h"
#include "tools/assetgen/SkeletonBuilder.h"

#include <string>

namespace assetgen {

// The pet's head, shared by the standing pet, the pet in bed and the toilet character. The eye tracking needs its
// names: bones "eye _Ball_L", "eye _Ball_R" and "Face_Developer", slots "eye _Ball_L" and "eye _Ball_R". The
// face bone hangs from "Head", which points straight up, at local (100, -10): the tracking moves it along its local
// x with the finger's height and along its local y with the finger's sideways offset, from exactly that set-up.
struct PetHead {
    std::string parent;   // the bone the head hangs from
    float neckX = 0;      // world position of the neck, the head's pivot
    float neckY = 0;
    bool dirt = true;     // adds the "Dirt_Face" slot

    // Adds the head's bones (call before any part that hangs from them).
    void addBones(SkeletonBuilder& b) const;
    // Adds the head's slots (ears behind the head, then the face), at the caller's place in the draw order.
    void addParts(SkeletonBuilder& b) const;
    // Names the head's bones in `rig` by role.
    void addRoles(RigRoles& rig) const;
};

} // namespace assetgen
