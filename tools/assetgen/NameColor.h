#pragma once
#include "tools/assetgen/Rgba.h"

#include <cstdint>
#include <string_view>

namespace assetgen {

// A stable 32-bit hash of a name (FNV-1a), so every file gets the same colour, pitch and layout on every run.
uint32_t nameHash(std::string_view name);
// A friendly, fairly light colour derived from the name: the hue spreads names apart, the rest stays pastel.
Rgba nameColor(std::string_view name);

} // namespace assetgen
