/*
 * Supplies the colours and the limb geometry that rigs share; addLimb() turns two end points into
 * the centre, size and angle that SkeletonBuilder::part() takes.
 */
#include "tools/assetgen/RigParts.h"

#include <cmath>
#include <numbers>

namespace assetgen {

Rgba petSkin() { return {112, 186, 232, 255}; }
Rgba petBelly() { return {196, 232, 250, 255}; }

Rgba outfitColour(Outfit family, int n) {
    // Items lie 36 degrees apart and hsv() wraps the sum: Pants with n = 5 gives 180 + 195 = 375,
    // which is hue 15.
    const float step = 36.0f * n;
    switch (family) {
    case Outfit::Shirt: return hsv(step + 15, 0.62f, 0.93f);
    case Outfit::Pants: return hsv(step + 195, 0.55f, 0.68f);
    case Outfit::Shoes: return hsv(step + 100, 0.6f, 0.72f);
    case Outfit::Glasses: return hsv(step, 0.7f, 0.45f);
    case Outfit::Cap: return hsv(step + 290, 0.65f, 0.9f);
    case Outfit::Held: return hsv(step + 60, 0.72f, 0.95f);
    }
    return {200, 200, 200, 255};
}

void addLimb(SkeletonBuilder& b, const std::string& slot, const std::string& bone, float x0, float y0, float x1,
             float y1, float thickness, const PartLook& look, bool visible, float from, float to) {
    const float dx = x1 - x0, dy = y1 - y0;
    // From 0.5 to 1, the part has half the limb's length and its centre at 0.75 of the way.
    const float length = std::hypot(dx, dy) * (to - from);
    const float mid = (from + to) / 2;
    // A part's height points up at angle 0, so an upright limb (atan2 = 90) needs no turn and one
    // pointing right needs -90.
    const float angle = std::atan2(dy, dx) * 180.0f / std::numbers::pi_v<float> - 90.0f;
    // The part's height runs along the limb, with round ends reaching a little past the joints.
    b.part(slot, bone, x0 + dx * mid, y0 + dy * mid, thickness, length + thickness * 0.5f, look, angle, visible);
}

} // namespace assetgen
