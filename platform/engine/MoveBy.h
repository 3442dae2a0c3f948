#pragma once
#include "platform/base/Vec2.h"
#include "platform/engine/ActionInterval.h"

namespace eng {

// Moves the node by a vector. Moves stack: each update first takes over whatever else moved the node since
// the last update, so moves running side by side on one node add up. The sums are kept in double, so the
// last update lands exactly on start + delta when nothing else moved the node.
class MoveBy : public ActionInterval {
public:
    // A move by `delta` over `duration` seconds; never nullptr.
    static MoveBy* create(float duration, const Vec2& delta);
    bool init(float duration, const Vec2& delta);

    void startWithTarget(Node* target) override;
    void update(float t) override;
    MoveBy* clone() const override;
    // A move by -delta.
    MoveBy* reverse() const override;

    MoveBy() = default;

protected:
    // The change over the whole move; MoveTo sets it at the start.
    void setDelta(double dx, double dy) { deltaX_ = dx; deltaY_ = dy; }
    double deltaX() const { return deltaX_; }
    double deltaY() const { return deltaY_; }
    // The position captured at the start.
    double startX() const { return startX_; }
    double startY() const { return startY_; }
    // Puts the node at start + offset, taking over moves made by others since the last call.
    void moveTo(double offsetX, double offsetY);

private:
    double deltaX_ = 0, deltaY_ = 0;
    double startX_ = 0, startY_ = 0;
    Vec2 previous_;
};

} // namespace eng
