#pragma once
#include <string>
#include <vector>

namespace assetgen {

// One animation to make: which skeleton, its name, its length and the motion recipe that fills it.
struct AnimationSpec {
    std::string skeleton;
    std::string name;
    float seconds = 0;
    std::string recipe;
};

// Reads animations.tsv (columns: skeleton, animation, seconds, recipe). Returns false with a message naming the
// file and line on a malformed row, an unknown recipe or an animation listed twice for one skeleton.
bool readAnimationTable(const std::string& path, std::vector<AnimationSpec>& animations, std::string& error);

} // namespace assetgen
