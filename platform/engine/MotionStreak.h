#pragma once
#include "platform/base/Color.h"
#include "platform/base/RefPtr.h"
#include "platform/engine/Node.h"
#include "platform/render/BlendFunc.h"
#include "platform/render/Vertex.h"

#include <string>
#include <vector>

namespace eng {

class Texture2D;

// A fading ribbon that follows a point. The node itself stays at (0, 0) in its parent; setPosition only
// moves the ribbon's head (in the parent's space), and nothing is recorded before the first setPosition.
// Each frame every stored point's life drops by dt / fade (points at 0 are dropped; a point's alpha is its
// life × 255), then the head is appended when there is room and it lies at least minSeg from the last point
// and at least minSeg·√2 from the one before. The texture stretches along the ribbon (u across, v along).
// Capacity: fade × frames per second + 2 points. Straight-alpha blending. Game thread only.
class MotionStreak : public Node {
public:
    // A streak whose points fade in `fade` seconds, spaced at least `minSeg` (-1: stroke / 5), `stroke` wide,
    // tinted `color`, textured with the image `textureFile` (nullptr when `fade` is not positive or the image
    // cannot be loaded).
    static MotionStreak* create(float fade, float minSeg, float stroke, const Color3B& color,
                                const std::string& textureFile);
    static MotionStreak* create(float fade, float minSeg, float stroke, const Color3B& color, Texture2D* texture);
    bool initWithFade(float fade, float minSeg, float stroke, const Color3B& color, Texture2D* texture);
    MotionStreak();
    ~MotionStreak() override;

    // Moves the head (the node stays where it is).
    void setPosition(const Vec2& position) override;
    using Node::setPosition;
    // The head.
    const Vec2& getPosition() const { return head_; }

    // Recolours every stored point (alpha unchanged).
    void tintWithColor(const Color3B& color);
    // Drops every point.
    void reset();
    // Ignored: a point's alpha is its life.
    void setOpacity(uint8_t opacity) override {}

    void setFastMode(bool fast) { fastMode_ = fast; }
    bool isFastMode() const { return fastMode_; }
    void setStartingPositionInitialized(bool initialized) { started_ = initialized; }
    bool isStartingPositionInitialized() const { return started_; }
    float getStroke() const { return stroke_; }
    void setStroke(float stroke) { stroke_ = stroke; }
    void setTexture(Texture2D* texture);
    Texture2D* getTexture() const { return texture_.get(); }
    void setBlendFunc(const BlendFunc& blend) { blend_ = blend; }
    const BlendFunc& getBlendFunc() const { return blend_; }

    // Stored points, oldest first, with their life (1 = new, falling to 0).
    std::size_t getPointCount() const { return points_.size(); }
    const Vec2& getPoint(std::size_t i) const { return points_[i].position; }
    float getPointLife(std::size_t i) const { return points_[i].life; }
    std::size_t getMaxPoints() const { return maxPoints_; }
    // The ribbon's vertices now (two per point, in the node's space), as drawn.
    void buildVertices(std::vector<V2F_C4B_T2F>& vertices) const;

    void update(float dt) override;
    void draw(Renderer& renderer, const AffineTransform& nodeToWorld) override;

private:
    struct Point {
        Vec2 position;
        float life = 1;
        Color3B color;
    };

    std::vector<Point> points_;
    std::size_t maxPoints_ = 0;
    float fadeDelta_ = 1;
    float minSegSq_ = 0;
    float stroke_ = 0;
    Vec2 head_;
    bool started_ = false;
    bool fastMode_ = true;
    RefPtr<Texture2D> texture_;
    BlendFunc blend_ = BlendFunc::ALPHA_NON_PREMULTIPLIED;
};

} // namespace eng
