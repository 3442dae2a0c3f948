#pragma once
#include "platform/engine/BezierBy.h"

namespace eng {

// Moves the node along a cubic Bézier curve given in the parent's space, ending exactly on
// `endPosition` when nothing else moved the node; stacks like MoveBy.
class BezierTo : public BezierBy {
public:
    // The curve move over `duration` seconds; never nullptr.
    static BezierTo* create(float duration, const BezierConfig& config);
    bool init(float duration, const BezierConfig& config);

    void startWithTarget(Node* target) override;
    void update(float t) override;
    BezierTo* clone() const override;
    // nullptr: a curve to fixed points has no reverse.
    BezierTo* reverse() const override { return nullptr; }

    BezierTo() = default;

private:
    BezierConfig absolute_;
    double originX_ = 0, originY_ = 0; // the position at the start, before other moves stack on it
};

} // namespace eng
