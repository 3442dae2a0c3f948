#pragma once
#include "tools/assetgen/MotionLibrary.h"
#include "tools/assetgen/SkeletonBuilder.h"

namespace assetgen {

// The standing pet ("5Tobble"). Laid out for the pet layer's node (position (403, 80), scale 0.85, anchored at its
// feet), so that each of the fifteen hit zones falls on its body part: a skeleton point (x, y) shows at
// (403 + 0.85 x, 80 + 0.85 y). Carries the dress-up room's outfit slots (only the default outfit starts opaque), the
// dirt and food slots, the wings of the first visit and foam bones on its body inside the bath's scrubbing area.
void buildStandingPet(SkeletonBuilder& b, RigRoles& rig);

} // namespace assetgen
