#pragma once
#include "platform/engine/MoveBy.h"

namespace eng {

// Moves the node to a position: a MoveBy whose delta is taken at the start (end - start position), so it
// stacks with other moves the same way and ends exactly on `position` when nothing else moved the node.
class MoveTo : public MoveBy {
public:
    // A move to `position` over `duration` seconds; never nullptr.
    static MoveTo* create(float duration, const Vec2& position);
    bool init(float duration, const Vec2& position);

    void startWithTarget(Node* target) override;
    MoveTo* clone() const override;
    // nullptr: a move to a point has no reverse.
    MoveTo* reverse() const override { return nullptr; }

    MoveTo() = default;

private:
    Vec2 end_;
};

} // namespace eng
