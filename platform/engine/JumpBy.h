#pragma once
#include "platform/engine/MoveBy.h"

namespace eng {

// Moves the node by a vector in `jumps` hops of `height` (parabolas on top of the straight move); stacks
// with other moves like MoveBy and lands exactly on start + delta.
class JumpBy : public MoveBy {
public:
    // The jump; nullptr when `jumps` is negative.
    static JumpBy* create(float duration, const Vec2& delta, float height, int jumps);
    bool init(float duration, const Vec2& delta, float height, int jumps);

    void update(float t) override;
    JumpBy* clone() const override;
    // A jump by -delta with the same hops.
    JumpBy* reverse() const override;

    JumpBy() = default;

private:
    float height_ = 0;
    int jumps_ = 0;
};

} // namespace eng
