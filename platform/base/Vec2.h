/*
 * Float-pair arithmetic for positions and directions. The binary operators return new values, the
 * compound ones change the vector in place and return it for chaining, and the distance functions
 * are the length functions applied to a difference. Nothing here checks for overflow or applies a
 * tolerance.
 */
#pragma once
#include <cmath>

namespace eng {

// A point or a vector in design units (y up).
struct Vec2 {
    float x = 0;
    float y = 0;

    constexpr Vec2() = default;
    constexpr Vec2(float x_, float y_) : x(x_), y(y_) {}

    constexpr Vec2 operator+(const Vec2& o) const { return {x + o.x, y + o.y}; }
    constexpr Vec2 operator-(const Vec2& o) const { return {x - o.x, y - o.y}; }
    constexpr Vec2 operator-() const { return {-x, -y}; }
    constexpr Vec2 operator*(float s) const { return {x * s, y * s}; }
    // `s` is not checked: dividing by 0 gives infinities, or NaN for a component that is 0.
    constexpr Vec2 operator/(float s) const { return {x / s, y / s}; }
    Vec2& operator+=(const Vec2& o) { x += o.x; y += o.y; return *this; }
    Vec2& operator-=(const Vec2& o) { x -= o.x; y -= o.y; return *this; }
    Vec2& operator*=(float s) { x *= s; y *= s; return *this; }
    // Exact comparison, so two positions reached by different arithmetic may differ in the last
    // bit; compare a distance with a small limit where that matters. A vector with a NaN component
    // does not even equal itself.
    constexpr bool operator==(const Vec2& o) const { return x == o.x && y == o.y; }
    constexpr bool operator!=(const Vec2& o) const { return !(*this == o); }

    float length() const { return std::sqrt(x * x + y * y); }
    // Avoids the square root when only comparing distances, but the limit must be squared too: (3,
    // 4) gives 25, to be tested against 5 * 5. The squares overflow to infinity once a component
    // passes about 1.8e19.
    constexpr float lengthSquared() const { return x * x + y * y; }
    float distance(const Vec2& o) const { return (*this - o).length(); }
    constexpr float distanceSquared(const Vec2& o) const { return (*this - o).lengthSquared(); }
    // Positive when the vectors point less than 90 degrees apart, 0 when perpendicular: (1, 0) and
    // (0, 1) give 0.
    constexpr float dot(const Vec2& o) const { return x * o.x + y * o.y; }
    // Unit vector in the same direction; the zero vector stays zero.
    Vec2 getNormalized() const { float l = length(); return l > 0 ? Vec2(x / l, y / l) : Vec2(); }
    // Angle of the vector in radians, counter-clockwise from +x.
    float getAngle() const { return std::atan2(y, x); }
    bool equals(const Vec2& o) const { return *this == o; }

    static const Vec2 ZERO;
    static const Vec2 ANCHOR_MIDDLE;
    static const Vec2 ANCHOR_BOTTOM_LEFT;
    static const Vec2 ANCHOR_TOP_LEFT;
    static const Vec2 ANCHOR_BOTTOM_RIGHT;
    static const Vec2 ANCHOR_TOP_RIGHT;
    static const Vec2 ANCHOR_MIDDLE_TOP;
    static const Vec2 ANCHOR_MIDDLE_BOTTOM;
    static const Vec2 ANCHOR_MIDDLE_LEFT;
    static const Vec2 ANCHOR_MIDDLE_RIGHT;
};

// The member operator covers only `v * s`; this one allows the scalar on the left.
inline constexpr Vec2 operator*(float s, const Vec2& v) { return v * s; }

inline constexpr Vec2 Vec2::ZERO{0, 0};
// Anchors run from 0 at the left and bottom to 1 at the right and top. With y pointing up, top is
// y = 1, so ANCHOR_TOP_LEFT is {0, 1}.
inline constexpr Vec2 Vec2::ANCHOR_MIDDLE{0.5f, 0.5f};
inline constexpr Vec2 Vec2::ANCHOR_BOTTOM_LEFT{0, 0};
inline constexpr Vec2 Vec2::ANCHOR_TOP_LEFT{0, 1};
inline constexpr Vec2 Vec2::ANCHOR_BOTTOM_RIGHT{1, 0};
inline constexpr Vec2 Vec2::ANCHOR_TOP_RIGHT{1, 1};
inline constexpr Vec2 Vec2::ANCHOR_MIDDLE_TOP{0.5f, 1};
inline constexpr Vec2 Vec2::ANCHOR_MIDDLE_BOTTOM{0.5f, 0};
inline constexpr Vec2 Vec2::ANCHOR_MIDDLE_LEFT{0, 0.5f};
inline constexpr Vec2 Vec2::ANCHOR_MIDDLE_RIGHT{1, 0.5f};

using Point = Vec2;

} // namespace eng
