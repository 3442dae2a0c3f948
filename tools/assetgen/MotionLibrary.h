#pragma once
#include "tools/assetgen/SkeletonBuilder.h"

#include <map>
#include <string>

namespace assetgen {

// The body parts a motion recipe moves. Each rig names the bone that plays each part; a part a rig lacks is
// simply left out of its animations (the pet in bed has no legs above the blanket).
enum class Role {
    Root, Hip, Torso, Head, ArmL, ForeL, ArmR, ForeR, HandR, LegL, LegR, FootL, FootR, EarL, EarR, EyeL, EyeR, Mouth,
    Brow, Wing, Tail
};

// What a rig offers the recipes: its bones by role, and the slot a "hungry" recipe shows (none when empty).
struct RigRoles {
    std::map<Role, std::string> bones;
    std::string foodSlot;
};

// Whether `recipe` names a motion of the library.
bool isRecipe(const std::string& recipe);
// Adds the key frames of `recipe` to `animation` (its duration already set), moving the rig's bones by role.
// Returns false for an unknown recipe.
bool applyRecipe(const std::string& recipe, AnimationData& animation, const RigRoles& rig);

} // namespace assetgen
