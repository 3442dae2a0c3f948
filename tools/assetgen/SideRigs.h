#pragma once
#include "tools/assetgen/MotionLibrary.h"
#include "tools/assetgen/SkeletonBuilder.h"

namespace assetgen {

// The title screen's black sheep ("BlackSheep", load scale 1, shown at scale 0.7 with its feet at its position).
void buildBlackSheep(SkeletonBuilder& b, RigRoles& rig);
// The flying game's pet ("TobbleFly", loaded at scale 0.5 and mirrored): drawn facing left, its body centred on
// (-70, 240), which the mirror and the load scale put on the game's collision box at (+35, +120) from the node.
void buildFlyingPet(SkeletonBuilder& b, RigRoles& rig);

} // namespace assetgen
