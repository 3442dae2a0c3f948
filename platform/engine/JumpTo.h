#pragma once
#include "platform/engine/JumpBy.h"

namespace eng {

// Jumps the node to a position: a JumpBy whose delta is taken at the start (end - start position).
class JumpTo : public JumpBy {
public:
    // The jump; nullptr when `jumps` is negative.
    static JumpTo* create(float duration, const Vec2& position, float height, int jumps);
    bool init(float duration, const Vec2& position, float height, int jumps);

    void startWithTarget(Node* target) override;
    JumpTo* clone() const override;
    // nullptr: a jump to a point has no reverse.
    JumpTo* reverse() const override { return nullptr; }

    JumpTo() = default;

private:
    Vec2 end_;
    float height_ = 0;
    int jumps_ = 0;
};

} // namespace eng
