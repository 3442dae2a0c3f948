#pragma once
#include <cstdint>
#include <string>

namespace assetgen {

// One straight-alpha RGBA pixel, 8 bits per channel.
struct Rgba {
    uint8_t r = 0, g = 0, b = 0, a = 0;

    // Parses "RRGGBB" or "RRGGBBAA"; returns false (leaving `out` unchanged) on anything else.
    static bool fromHex(const std::string& text, Rgba& out);
    // The colour scaled towards black by `factor` (0 = black, 1 = unchanged); alpha kept.
    Rgba darker(float factor) const;
    // The colour moved towards white by `amount` (0 = unchanged, 1 = white); alpha kept.
    Rgba lighter(float amount) const;
    // The same colour with another alpha.
    Rgba withAlpha(uint8_t alpha) const;
    // Linear mix between `a` (t = 0) and `b` (t = 1), alpha included.
    static Rgba mix(Rgba a, Rgba b, float t);
    // Perceived brightness 0..1, to pick a readable label colour.
    float luminance() const;
    // "RRGGBBAA" in upper case, as the skeleton files write colours.
    std::string hex() const;
};

// A colour from HSV (hue in degrees, saturation and value 0..1), fully opaque.
Rgba hsv(float hueDegrees, float saturation, float value);

} // namespace assetgen
