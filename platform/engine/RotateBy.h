#pragma once
#include "platform/engine/ActionInterval.h"

namespace eng {

// Turns the node by an angle in degrees (clockwise positive), on both rotation-skew axes; no wrapping.
class RotateBy : public ActionInterval {
public:
    // A turn by `degrees` over `duration` seconds; never nullptr.
    static RotateBy* create(float duration, float degrees);
    // Separate turns of the x and y rotation-skew angles.
    static RotateBy* create(float duration, float degreesX, float degreesY);
    bool init(float duration, float degreesX, float degreesY);

    void startWithTarget(Node* target) override;
    void update(float t) override;
    RotateBy* clone() const override;
    // A turn by the opposite angles.
    RotateBy* reverse() const override;

    RotateBy() = default;

private:
    float deltaX_ = 0, deltaY_ = 0;
    float startX_ = 0, startY_ = 0;
};

} // namespace eng
