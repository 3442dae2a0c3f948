#pragma once
#include <string>

namespace eng {

// The set-up values of one bone as the skeleton file gives them (lengths already scaled).
struct BoneData {
    int index = 0;                     // position in the skeleton data's bone list
    std::string name;
    const BoneData* parent = nullptr;  // listed before this bone; nullptr for a root
    float length = 0;
    float x = 0, y = 0;
    float rotation = 0;                // degrees, counter-clockwise
    float scaleX = 1, scaleY = 1;
};

} // namespace eng
