#pragma once
#include "platform/engine/ActionInterval.h"

namespace eng {

// Turns the node to an angle in degrees (clockwise positive) the short way round: the start angle is
// first reduced modulo 360 (keeping its sign) and the turn is wrapped into (-180, 180]. The end angle
// may therefore differ from the one asked for by a multiple of 360.
class RotateTo : public ActionInterval {
public:
    // A turn to `degrees` over `duration` seconds; never nullptr.
    static RotateTo* create(float duration, float degrees);
    // Separate targets for the x and y rotation-skew angles.
    static RotateTo* create(float duration, float degreesX, float degreesY);
    bool init(float duration, float degreesX, float degreesY);

    void startWithTarget(Node* target) override;
    void update(float t) override;
    RotateTo* clone() const override;
    // nullptr: a turn to an angle has no reverse.
    RotateTo* reverse() const override { return nullptr; }

    RotateTo() = default;

private:
    float endX_ = 0, endY_ = 0;
    float startX_ = 0, startY_ = 0;
    float diffX_ = 0, diffY_ = 0;
};

} // namespace eng
