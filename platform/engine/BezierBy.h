#pragma once
#include "platform/engine/BezierConfig.h"
#include "platform/engine/MoveBy.h"

namespace eng {

// Moves the node along a cubic Bézier curve whose points are relative to the start position; stacks with
// other moves like MoveBy and lands exactly on start + endPosition.
class BezierBy : public MoveBy {
public:
    // The curve move over `duration` seconds; never nullptr.
    static BezierBy* create(float duration, const BezierConfig& config);
    bool init(float duration, const BezierConfig& config);

    void update(float t) override;
    BezierBy* clone() const override;
    // The same curve travelled back to the start.
    BezierBy* reverse() const override;

    BezierBy() = default;

protected:
    // The cubic Bézier polynomial through a, b, c, d at t; exactly d at t = 1.
    static double bezierAt(double a, double b, double c, double d, double t);

private:
    BezierConfig config_;
};

} // namespace eng
