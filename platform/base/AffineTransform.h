#pragma once
#include "platform/base/Rect.h"
#include "platform/base/Vec2.h"

namespace eng {

// A 2D affine map: x' = a·x + c·y + tx, y' = b·x + d·y + ty.
struct AffineTransform {
    double a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    static const AffineTransform IDENTITY;

    // Applies the map to a point.
    Vec2 apply(const Vec2& p) const;
    // Bounding box of the transformed rectangle.
    Rect apply(const Rect& r) const;
    // This map after `inner`: result(p) = this(inner(p)).
    AffineTransform concat(const AffineTransform& inner) const;
    // The inverse map; a singular map (a scale of 0) inverts to a map that sends every point to the origin
    // of its translation rather than to NaN.
    AffineTransform invert() const;
};

} // namespace eng
