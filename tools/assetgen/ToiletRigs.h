#pragma once
#include "tools/assetgen/MotionLibrary.h"
#include "tools/assetgen/SkeletonBuilder.h"

namespace assetgen {

// The pet seen from behind ("Back Tobble_1", loaded at scale 0.85 at (393, -60) in the toilet): a close view whose
// head fills the toilet's upper touch area (246..570 × 630..1006) and whose body fills the lower one
// (298..504 × 231..630).
void buildBackViewPet(SkeletonBuilder& b, RigRoles& rig);
// The pet sitting on the toilet ("Toilet_Character", loaded at scale 0.95, node scale 0.92, at (393, 40)).
void buildToiletCharacter(SkeletonBuilder& b, RigRoles& rig);

} // namespace assetgen
