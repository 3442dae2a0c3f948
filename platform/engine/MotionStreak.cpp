/*
 * Records a moving head as a list of ageing points and draws them as a textured strip. setPosition
 * only stores the head; update, run each frame through scheduleUpdate, ages and drops points and
 * then may append the head. draw asks buildVertices for two vertices per point, transforms them
 * and sends triangles to the renderer. points_ is kept oldest first, and both the spacing test and
 * the strip depend on that order.
 */
#include "platform/engine/MotionStreak.h"

#include "platform/engine/Director.h"
#include "platform/render/Renderer.h"
#include "platform/render/Texture2D.h"
#include "platform/render/TextureCache.h"

#include <cmath>

namespace eng {

MotionStreak* MotionStreak::create(float fade, float minSeg, float stroke, const Color3B& color,
                                   const std::string& textureFile)
{
    Texture2D* texture = TextureCache::getInstance()->addImage(textureFile);
    if (!texture)
        return nullptr;
    return create(fade, minSeg, stroke, color, texture);
}

MotionStreak* MotionStreak::create(float fade, float minSeg, float stroke, const Color3B& color, Texture2D* texture)
{
    auto* streak = new MotionStreak();
    if (!streak->initWithFade(fade, minSeg, stroke, color, texture)) {
        delete streak;
        return nullptr;
    }
    streak->autorelease();
    return streak;
}

MotionStreak::MotionStreak() = default;
MotionStreak::~MotionStreak() = default;

bool MotionStreak::initWithFade(float fade, float minSeg, float stroke, const Color3B& color, Texture2D* texture)
{
    // A fade of zero or less is refused because its reciprocal is taken below.
    if (fade <= 0 || !Node::init())
        return false;
    // The qualified call is needed: this class's own setPosition would move the head and mark the
    // streak as started.
    Node::setPosition(Vec2::ZERO);
    setAnchorPoint(Vec2::ZERO);
    setIgnoreAnchorPointForPosition(true);
    started_ = false;
    head_ = Vec2::ZERO;
    // The distance is stored squared so update can compare without square roots. With a stroke of
    // 20 and minSeg -1, the minimum is 4 and the stored value 16.
    const float minimum = minSeg == -1.0f ? stroke / 5.0f : minSeg;
    minSegSq_ = minimum * minimum;
    stroke_ = stroke;
    fadeDelta_ = 1.0f / fade;
    // Capacity is fixed here from the current frame interval, with 60 frames per second assumed if
    // that is not positive. A fade of 0.5 s at 60 frames per second gives 30 + 2 = 32 points.
    const double interval = Director::getInstance()->getAnimationInterval();
    const double fps = interval > 0 ? 1.0 / interval : 60.0;
    maxPoints_ = std::size_t(fade * fps) + 2;
    points_.reserve(maxPoints_);
    fastMode_ = true;
    blend_ = BlendFunc::ALPHA_NON_PREMULTIPLIED;
    setTexture(texture);
    setColor(color);
    scheduleUpdate();
    return true;
}

void MotionStreak::setPosition(const Vec2& position)
{
    started_ = true;
    head_ = position;
}

void MotionStreak::setTexture(Texture2D* texture)
{
    texture_ = texture;
}

void MotionStreak::tintWithColor(const Color3B& color)
{
    setColor(color);
    for (Point& p : points_)
        p.color = color;
}

// The head and started_ are kept, so the next update begins a new ribbon at the current head.
void MotionStreak::reset()
{
    points_.clear();
}

void MotionStreak::update(float dt)
{
    if (!started_)
        return;
    const float delta = dt * fadeDelta_;
    std::size_t kept = 0;
    // Survivors are moved down in place, which keeps their order. With a fade of 0.5 s, a frame of
    // 0.1 s takes 0.2 off each life.
    for (std::size_t i = 0; i < points_.size(); ++i) {
        points_[i].life -= delta;
        if (points_[i].life > 0)
            points_[kept++] = points_[i];
    }
    points_.resize(kept);

    // A full list skips the head for this frame rather than pushing out an old point. With a
    // minimum of 4, the squared distances must reach 16 from the last point and 32 from the one
    // before.
    bool append = points_.size() < maxPoints_;
    if (append && !points_.empty()) {
        const bool tooCloseToLast = points_.back().position.distanceSquared(head_) < minSegSq_;
        const bool tooCloseToSecondLast =
            points_.size() > 1 && points_[points_.size() - 2].position.distanceSquared(head_) < minSegSq_ * 2.0f;
        append = !tooCloseToLast && !tooCloseToSecondLast;
    }
    // The colour is captured per point, so a later setColor affects new points only; tintWithColor
    // changes the stored ones as well.
    if (append)
        points_.push_back(Point{head_, 1.0f, getDisplayedColor()});
}

void MotionStreak::buildVertices(std::vector<V2F_C4B_T2F>& vertices) const
{
    vertices.clear();
    const std::size_t n = points_.size();
    if (n < 2)
        return;
    vertices.reserve(n * 2);
    const float half = stroke_ / 2;
    for (std::size_t i = 0; i < n; ++i) {
        // The offset direction: perpendicular to the segment(s) meeting at the point.
        Vec2 normal;
        // Turns the direction by a quarter: a segment heading along (1, 0) gives (0, 1).
        auto perp = [](const Vec2& a, const Vec2& b) {
            const Vec2 d = (b - a).getNormalized();
            return Vec2(-d.y, d.x);
        };
        if (i == 0)
            normal = perp(points_[0].position, points_[1].position);
        else if (i == n - 1)
            normal = perp(points_[n - 2].position, points_[n - 1].position);
        else {
            normal = (perp(points_[i - 1].position, points_[i].position) +
                      perp(points_[i].position, points_[i + 1].position)).getNormalized();
            // When the ribbon doubles straight back, the two perpendiculars cancel and leave no
            // direction, so the incoming segment's is used.
            if (normal == Vec2::ZERO)
                normal = perp(points_[i - 1].position, points_[i].position);
        }
        const Point& p = points_[i];
        // Life becomes alpha by rounding: 0.5 gives 127.5, stored as 128.
        const Color4B color(p.color.r, p.color.g, p.color.b, uint8_t(std::lround(std::max(0.0f, p.life) * 255.0f)));
        const float v = float(i) / float(n);
        V2F_C4B_T2F a, b;
        // The two vertices lie half a stroke to either side. For a stroke of 20 at (0, 0) with
        // normal (0, 1) they are (0, 10) and (0, -10).
        a.x = p.position.x + normal.x * half;
        a.y = p.position.y + normal.y * half;
        a.color = color;
        a.u = 0;
        a.v = v;
        b.x = p.position.x - normal.x * half;
        b.y = p.position.y - normal.y * half;
        b.color = color;
        b.u = 1;
        b.v = v;
        vertices.push_back(a);
        vertices.push_back(b);
    }
}

void MotionStreak::draw(Renderer& renderer, const AffineTransform& m)
{
    std::vector<V2F_C4B_T2F> vertices;
    buildVertices(vertices);
    if (vertices.size() < 4)
        return;
    for (V2F_C4B_T2F& v : vertices) {
        const double x = v.x, y = v.y;
        v.x = float(m.a * x + m.c * y + m.tx);
        v.y = float(m.b * x + m.d * y + m.ty);
    }
    std::vector<uint16_t> indices;
    // Each step of two vertices joins neighbouring points with two triangles; the first pair is 0,
    // 1, 2 and 1, 3, 2. Four points make 8 vertices and 18 indices.
    for (uint16_t i = 0; i + 3 < uint16_t(vertices.size()); i += 2)
        for (uint16_t k : {uint16_t(i), uint16_t(i + 1), uint16_t(i + 2), uint16_t(i + 1), uint16_t(i + 3),
                           uint16_t(i + 2)})
            indices.push_back(k);
    renderer.drawTriangles(texture_.get(), vertices.data(), vertices.size(), indices.data(), indices.size(), blend_,
                           getGLProgramState());
}

} // namespace eng
