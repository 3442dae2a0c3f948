#pragma once
#include "tools/assetgen/PartLook.h"
#include "tools/assetgen/SkeletonBuilder.h"

#include <string>

namespace assetgen {

// The pet's fur and the lighter fur of its belly and ears.
Rgba petSkin();
Rgba petBelly();

// Colours of the dress-up room's outfit families, item n = 0 to 10, each family its own band of hues.
enum class Outfit { Shirt, Pants, Shoes, Glasses, Cap, Held };
Rgba outfitColour(Outfit family, int n);

// A limb from world point (x0, y0) to (x1, y1): an elongated part `thickness` wide along the line, covering the
// fraction [from, to] of it (0 = the first point).
void addLimb(SkeletonBuilder& b, const std::string& slot, const std::string& bone, float x0, float y0, float x1,
             float y1, float thickness, const PartLook& look, bool visible = true, float from = 0, float to = 1);

} // namespace assetgen
