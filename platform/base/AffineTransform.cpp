/*
 * Maps points by x' = a*x + c*y + tx and y' = b*x + d*y + ty; concat and invert build new
 * transforms that keep to this layout.
 */
#include "platform/base/AffineTransform.h"

#include <algorithm>
#include <cmath>

namespace eng {

const AffineTransform AffineTransform::IDENTITY{};

Vec2 AffineTransform::apply(const Vec2& p) const
{
    return {float(a * p.x + c * p.y + tx), float(b * p.x + d * p.y + ty)};
}

Rect AffineTransform::apply(const Rect& r) const
{
    // Rotation or a negative scale can make any corner the extreme one, so all four are mapped and
    // their bounding box returned.
    const Vec2 corners[4] = {apply(Vec2(r.getMinX(), r.getMinY())), apply(Vec2(r.getMaxX(), r.getMinY())),
                             apply(Vec2(r.getMinX(), r.getMaxY())), apply(Vec2(r.getMaxX(), r.getMaxY()))};
    float x0 = corners[0].x, x1 = corners[0].x, y0 = corners[0].y, y1 = corners[0].y;
    for (const Vec2& q : corners) {
        x0 = std::min(x0, q.x); x1 = std::max(x1, q.x);
        y0 = std::min(y0, q.y); y1 = std::max(y1, q.y);
    }
    return {x0, y0, x1 - x0, y1 - y0};
}

AffineTransform AffineTransform::concat(const AffineTransform& in) const
{
    // `in` acts first, then this transform.
    return {a * in.a + c * in.b, b * in.a + d * in.b, a * in.c + c * in.d,
            b * in.c + d * in.d, a * in.tx + c * in.ty + tx, b * in.tx + d * in.ty + ty};
}

AffineTransform AffineTransform::invert() const
{
    const double det = a * d - b * c;
    // A determinant near zero has no usable inverse; the result is all zeros.
    if (std::fabs(det) < 1e-12)
        return {0, 0, 0, 0, -tx * 0, -ty * 0};
    const double ia = d / det, ib = -b / det, ic = -c / det, id = a / det;
    // Scale 2 with tx 10 inverts to scale 0.5 with tx -5: 12 maps back to 1.
    return {ia, ib, ic, id, -(ia * tx + ic * ty), -(ib * tx + id * ty)};
}

} // namespace eng
