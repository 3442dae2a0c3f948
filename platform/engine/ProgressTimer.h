#pragma once
#include "platform/base/RefPtr.h"
#include "platform/engine/Node.h"
#include "platform/render/Vertex.h"

#include <vector>

namespace eng {

class Sprite;

// Shows part of a sprite by a percentage: a bar that grows from a midpoint, or a radial sweep from
// 12 o'clock. The sprite is drawn by the timer (it is not a child); the timer's colour and opacity are
// forwarded to it. Anchor (0.5, 0.5), content size = the sprite's, type RADIAL, midpoint (0.5, 0.5),
// bar change rate (1, 1), percentage 0 (nothing shows). Game thread only.
class ProgressTimer : public Node {
public:
    enum class Type { RADIAL, BAR };

    // A timer showing `sprite` (retained); nullptr for a null sprite.
    static ProgressTimer* create(Sprite* sprite);
    bool initWithSprite(Sprite* sprite);
    ProgressTimer();
    ~ProgressTimer() override;

    void setType(Type type) { type_ = type; }
    Type getType() const { return type_; }
    // Percentage shown, clamped to [0, 100].
    void setPercentage(float percentage);
    float getPercentage() const { return percentage_; }
    // Where the bar grows from / the centre of the sweep, normalised to the sprite and clamped to [0, 1]².
    void setMidpoint(const Vec2& midpoint);
    const Vec2& getMidpoint() const { return midpoint_; }
    // Bar only: how much each axis grows with the percentage (0: always full on that axis, 1: 0..full).
    void setBarChangeRate(const Vec2& rate) { barChangeRate_ = rate; }
    const Vec2& getBarChangeRate() const { return barChangeRate_; }
    // Radial only: sweep counter-clockwise instead of clockwise.
    void setReverseDirection(bool reverse) { reverse_ = reverse; }
    void setReverseProgress(bool reverse) { reverse_ = reverse; }
    bool isReverseDirection() const { return reverse_; }

    // Replaces the sprite shown (retained); the content size follows it.
    void setSprite(Sprite* sprite);
    Sprite* getSprite() const { return sprite_.get(); }

    void setColor(const Color3B& color) override;
    void setOpacity(uint8_t opacity) override;

    // The triangles the timer draws now, in its own space (for tests): vertices and 3 indices per triangle.
    void buildGeometry(std::vector<V2F_C4B_T2F>& vertices, std::vector<uint16_t>& indices) const;

    void draw(Renderer& renderer, const AffineTransform& nodeToWorld) override;

private:
    // The sprite's quad point at normalised (s, t) (s left→right, t bottom→top), position and uv.
    V2F_C4B_T2F pointAt(const V2F_C4B_T2F_Quad& quad, float s, float t, const Color4B& color) const;

    RefPtr<Sprite> sprite_;
    Type type_ = Type::RADIAL;
    float percentage_ = 0;
    Vec2 midpoint_{0.5f, 0.5f};
    Vec2 barChangeRate_{1, 1};
    bool reverse_ = false;
};

} // namespace eng
