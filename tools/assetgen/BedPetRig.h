#pragma once
#include "tools/assetgen/MotionLibrary.h"
#include "tools/assetgen/SkeletonBuilder.h"

namespace assetgen {

// The pet lying in bed ("Tobble_Bed"), for the bedroom's pet layer (node at (403, 30), scale 0.9; the layer at
// (-30, -25)). Only the head shows above the blanket, resting on the pillow; the in-bed head zone at (424, 551)
// falls on it. Has the eye tracking's bones and slots and the dirt and food slots, and no outfit.
void buildBedPet(SkeletonBuilder& b, RigRoles& rig);

} // namespace assetgen
