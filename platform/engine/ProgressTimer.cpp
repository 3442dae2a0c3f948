/*
 * Builds the visible part of a sprite as triangles and draws it in place of the sprite.
 * buildGeometry() works in a unit square laid over the sprite's quad, as a rectangle for BAR or a
 * fan around the midpoint for RADIAL, and pointAt() maps each point back to a position and texture
 * coordinate. draw() transforms those vertices with the node matrix and submits them with the
 * sprite's texture and blend function. Geometry is rebuilt from the current fields on every draw.
 */
#include "platform/engine/ProgressTimer.h"

#include "platform/engine/Sprite.h"
#include "platform/render/Renderer.h"

#include <algorithm>
#include <cmath>

namespace eng {
namespace {

constexpr double kTwoPi = 6.283185307179586;

float clamp01(float v)
{
    return std::min(1.0f, std::max(0.0f, v));
}

// Clockwise angle (radians, [0, 2π)) of `p` seen from `m`, 0 straight up; `sign` -1 measures
// counter-clockwise.
double sweepAngle(const Vec2& m, const Vec2& p, double sign)
{
    // x is passed first and y second, which puts zero at straight up and grows clockwise. A point
    // directly right of m gives π/2; with sign -1 it gives -π/2, moved to 3π/2.
    double a = std::atan2(sign * (p.x - m.x), double(p.y - m.y));
    if (a < 0)
        a += kTwoPi;
    return a;
}

// Where the ray from `m` in direction `d` leaves the unit square.
Vec2 exitPoint(const Vec2& m, double dx, double dy)
{
    double t = 1e30;
    // Each wall the ray heads towards gives a distance, and the nearest wins. The 1e-12 limits
    // avoid dividing by a near-zero component: from (0.5, 0.5) with direction (1, 0), only the
    // right wall counts and the exit is (1, 0.5).
    if (dx > 1e-12) t = std::min(t, (1.0 - m.x) / dx);
    if (dx < -1e-12) t = std::min(t, (0.0 - m.x) / dx);
    if (dy > 1e-12) t = std::min(t, (1.0 - m.y) / dy);
    if (dy < -1e-12) t = std::min(t, (0.0 - m.y) / dy);
    if (t > 1e29)
        t = 0;
    return Vec2(clamp01(float(m.x + dx * t)), clamp01(float(m.y + dy * t)));
}

} // namespace

ProgressTimer* ProgressTimer::create(Sprite* sprite)
{
    auto* timer = new ProgressTimer();
    if (!timer->initWithSprite(sprite)) {
        delete timer;
        return nullptr;
    }
    timer->autorelease();
    return timer;
}

ProgressTimer::ProgressTimer() = default;
ProgressTimer::~ProgressTimer() = default;

bool ProgressTimer::initWithSprite(Sprite* sprite)
{
    if (!sprite || !Node::init())
        return false;
    setAnchorPoint(Vec2(0.5f, 0.5f));
    setSprite(sprite);
    return true;
}

void ProgressTimer::setSprite(Sprite* sprite)
{
    sprite_ = sprite;
    setContentSize(sprite ? sprite->getContentSize() : Size::ZERO);
}

void ProgressTimer::setPercentage(float percentage)
{
    percentage_ = std::min(100.0f, std::max(0.0f, percentage));
}

void ProgressTimer::setMidpoint(const Vec2& midpoint)
{
    midpoint_ = Vec2(clamp01(midpoint.x), clamp01(midpoint.y));
}

void ProgressTimer::setColor(const Color3B& color)
{
    Node::setColor(color);
    if (sprite_)
        sprite_->setColor(color);
}

void ProgressTimer::setOpacity(uint8_t opacity)
{
    Node::setOpacity(opacity);
    if (sprite_)
        sprite_->setOpacity(opacity);
}

V2F_C4B_T2F ProgressTimer::pointAt(const V2F_C4B_T2F_Quad& q, float s, float t, const Color4B& color) const
{
    auto lerp = [](float a, float b, float k) { return a + (b - a) * k; };
    V2F_C4B_T2F p;
    // Bilinear: interpolate along the bottom and top edges by s, then between them by t. Using all
    // four corners also carries flipped or turned texture coordinates through.
    const float bx = lerp(q.bl.x, q.br.x, s), tx = lerp(q.tl.x, q.tr.x, s);
    const float by = lerp(q.bl.y, q.br.y, s), ty = lerp(q.tl.y, q.tr.y, s);
    const float bu = lerp(q.bl.u, q.br.u, s), tu = lerp(q.tl.u, q.tr.u, s);
    const float bv = lerp(q.bl.v, q.br.v, s), tv = lerp(q.tl.v, q.tr.v, s);
    p.x = lerp(bx, tx, t);
    p.y = lerp(by, ty, t);
    p.u = lerp(bu, tu, t);
    p.v = lerp(bv, tv, t);
    p.color = color;
    return p;
}

void ProgressTimer::buildGeometry(std::vector<V2F_C4B_T2F>& vertices, std::vector<uint16_t>& indices) const
{
    vertices.clear();
    indices.clear();
    if (!sprite_ || percentage_ <= 0)
        return;
    const V2F_C4B_T2F_Quad quad = sprite_->getLocalQuad();
    const Color3B& c = getDisplayedColor();
    const Color4B color(c.r, c.g, c.b, getDisplayedOpacity());
    const float alpha = percentage_ / 100.0f;

    if (type_ == Type::BAR) {
        float lo[2], hi[2];
        const float mid[2] = {midpoint_.x, midpoint_.y};
        const float rate[2] = {barChangeRate_.x, barChangeRate_.y};
        for (int axis = 0; axis < 2; ++axis) {
            // e is half the visible length on this axis. At 40 percent, rate 1 gives 0.2, so
            // midpoint 0.5 shows 0.3 to 0.7; rate 0 gives 0.5, the full axis.
            const float e = 0.5f * ((1 - rate[axis]) + alpha * rate[axis]);
            lo[axis] = mid[axis] - e;
            hi[axis] = mid[axis] + e;
            // Shift the interval back inside [0, 1] when it sticks out.
            if (lo[axis] < 0) {
                // hi moves before lo is reset, since the shift is read from lo. Midpoint 0 at 40
                // percent turns -0.2..0.2 into 0..0.4, which keeps the length.
                hi[axis] -= lo[axis];
                lo[axis] = 0;
            }
            if (hi[axis] > 1) {
                lo[axis] -= hi[axis] - 1;
                hi[axis] = 1;
            }
            lo[axis] = clamp01(lo[axis]);
            hi[axis] = clamp01(hi[axis]);
        }
        vertices.push_back(pointAt(quad, lo[0], lo[1], color));
        vertices.push_back(pointAt(quad, hi[0], lo[1], color));
        vertices.push_back(pointAt(quad, lo[0], hi[1], color));
        vertices.push_back(pointAt(quad, hi[0], hi[1], color));
        indices = {0, 1, 2, 1, 3, 2};
        return;
    }

    // Radial: a fan around the midpoint from 12 o'clock, clockwise (or counter-clockwise).
    const double sign = reverse_ ? -1.0 : 1.0;
    const Vec2 m = midpoint_;
    const double theta = kTwoPi * alpha;
    const Vec2 top(m.x, 1.0f);
    std::vector<Vec2> rim;
    rim.push_back(top);
    // Listed in sweep order so that the rim needs no sorting; from the default midpoint the angles
    // are 45, 135, 225 and 315 degrees.
    const Vec2 cw[4] = {Vec2(1, 1), Vec2(1, 0), Vec2(0, 0), Vec2(0, 1)};
    const Vec2 ccw[4] = {Vec2(0, 1), Vec2(0, 0), Vec2(1, 0), Vec2(1, 1)};
    for (const Vec2& corner : reverse_ ? ccw : cw) {
        const double a = sweepAngle(m, corner, sign);
        // A corner equal to the midpoint has no direction and is skipped. At 50 percent clockwise
        // from the default midpoint, the finished rim is top, (1, 1), (1, 0), (0.5, 0), making
        // three triangles.
        if (a < theta && !(corner.x == m.x && corner.y == m.y))
            rim.push_back(corner);
    }
    // A full sweep ends exactly on the starting point, free of sine and cosine rounding.
    if (alpha >= 1.0f)
        rim.push_back(top);
    else
        rim.push_back(exitPoint(m, sign * std::sin(theta), std::cos(theta)));

    vertices.push_back(pointAt(quad, m.x, m.y, color));
    for (const Vec2& p : rim)
        vertices.push_back(pointAt(quad, p.x, p.y, color));
    for (uint16_t i = 1; i + 1 < uint16_t(vertices.size()); ++i) {
        indices.push_back(0);
        indices.push_back(i);
        indices.push_back(uint16_t(i + 1));
    }
}

void ProgressTimer::draw(Renderer& renderer, const AffineTransform& nodeToWorld)
{
    std::vector<V2F_C4B_T2F> vertices;
    std::vector<uint16_t> indices;
    buildGeometry(vertices, indices);
    // Empty indices also cover a null sprite, so sprite_ can be dereferenced below.
    if (indices.empty())
        return;
    for (V2F_C4B_T2F& v : vertices) {
        const double x = v.x, y = v.y;
        v.x = float(nodeToWorld.a * x + nodeToWorld.c * y + nodeToWorld.tx);
        v.y = float(nodeToWorld.b * x + nodeToWorld.d * y + nodeToWorld.ty);
    }
    renderer.drawTriangles(sprite_->getTexture(), vertices.data(), vertices.size(), indices.data(), indices.size(),
                           sprite_->getBlendFunc(), getGLProgramState());
}

} // namespace eng
