/*
 * Hashes a name byte by byte and cuts hue, saturation and value out of that one hash.
 */
#include "tools/assetgen/NameColor.h"

namespace assetgen {

uint32_t nameHash(std::string_view name) {
    uint32_t h = 2166136261u;
    for (unsigned char c : name) {
        h ^= c;
        h *= 16777619u;
    }
    return h;
}

Rgba nameColor(std::string_view name) {
    const uint32_t h = nameHash(name);
    const float hue = static_cast<float>(h % 360);
    // Saturation spans 0.45 to 0.69, value 0.80 to 0.97.
    const float saturation = 0.45f + static_cast<float>((h >> 9) % 25) / 100.0f;
    const float value = 0.80f + static_cast<float>((h >> 17) % 18) / 100.0f;
    return hsv(hue, saturation, value);
}

} // namespace assetgen
