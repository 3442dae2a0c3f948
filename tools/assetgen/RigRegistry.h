#pragma once
#include "tools/assetgen/MotionLibrary.h"
#include "tools/assetgen/SkeletonBuilder.h"

#include <string>
#include <vector>

namespace assetgen {

// Builds the bones and slots of the skeleton named `name` (the file name without extension) into `b` and names
// its bones by role in `rig`. Returns false when no rig of that name exists.
bool buildRig(const std::string& name, SkeletonBuilder& b, RigRoles& rig);
// The names of every rig, so the pack can check that each one gets animations.
std::vector<std::string> rigNames();

} // namespace assetgen
