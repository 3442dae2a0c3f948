/*
 * Parses, formats and blends 8-bit colours. The blending methods and hsv() compute in float and
 * pass each computed channel through clampByte(), which brings it back into byte range.
 */
#include "tools/assetgen/Rgba.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace assetgen {

namespace {
// Rounds to nearest before clamping, so 95.2 gives 95 and a result past either end stops at 0 or
// 255 instead of wrapping round.
uint8_t clampByte(float v) { return static_cast<uint8_t>(std::clamp(std::lround(v), 0L, 255L)); }

int hexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}
} // namespace

bool Rgba::fromHex(const std::string& text, Rgba& out) {
    if (text.size() != 6 && text.size() != 8) return false;
    // Alpha starts at 255, so six digits give an opaque colour: "FF8000" becomes 255, 128, 0, 255.
    // Collecting the bytes here keeps `out` untouched when a later digit is bad.
    uint8_t bytes[4] = {0, 0, 0, 255};
    for (size_t i = 0; i < text.size(); i += 2) {
        const int hi = hexDigit(text[i]), lo = hexDigit(text[i + 1]);
        if (hi < 0 || lo < 0) return false;
        bytes[i / 2] = static_cast<uint8_t>(hi * 16 + lo);
    }
    out = {bytes[0], bytes[1], bytes[2], bytes[3]};
    return true;
}

Rgba Rgba::darker(float factor) const {
    return {clampByte(r * factor), clampByte(g * factor), clampByte(b * factor), a};
}

Rgba Rgba::lighter(float amount) const {
    return {clampByte(r + (255 - r) * amount), clampByte(g + (255 - g) * amount), clampByte(b + (255 - b) * amount), a};
}

Rgba Rgba::withAlpha(uint8_t alpha) const { return {r, g, b, alpha}; }

Rgba Rgba::mix(Rgba x, Rgba y, float t) {
    // The channel differences are ints and may be negative: 200 to 100 at t = 0.25 gives 175.
    return {clampByte(x.r + (y.r - x.r) * t), clampByte(x.g + (y.g - x.g) * t), clampByte(x.b + (y.b - x.b) * t),
            clampByte(x.a + (y.a - x.a) * t)};
}

float Rgba::luminance() const { return (0.299f * r + 0.587f * g + 0.114f * b) / 255.0f; }

std::string Rgba::hex() const {
    // Eight digits and the terminating zero.
    char text[9];
    std::snprintf(text, sizeof text, "%02X%02X%02X%02X", r, g, b, a);
    return text;
}

Rgba hsv(float hueDegrees, float saturation, float value) {
    // The double fmod brings negative hues into range too: -30 becomes 330, so h = 5.5, which
    // picks the default sector with x at half of c.
    const float h = std::fmod(std::fmod(hueDegrees, 360.0f) + 360.0f, 360.0f) / 60.0f;
    const float c = value * saturation;
    const float x = c * (1 - std::fabs(std::fmod(h, 2.0f) - 1));
    const float m = value - c;
    float rgb[3] = {0, 0, 0};
    switch (static_cast<int>(h)) {
    case 0: rgb[0] = c; rgb[1] = x; break;
    case 1: rgb[0] = x; rgb[1] = c; break;
    case 2: rgb[1] = c; rgb[2] = x; break;
    case 3: rgb[1] = x; rgb[2] = c; break;
    case 4: rgb[0] = x; rgb[2] = c; break;
    default: rgb[0] = c; rgb[2] = x; break;
    }
    return {clampByte((rgb[0] + m) * 255), clampByte((rgb[1] + m) * 255), clampByte((rgb[2] + m) * 255), 255};
}

} // namespace assetgen
