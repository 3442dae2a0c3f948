#pragma once
#include "platform/engine/ScaleTo.h"

namespace eng {

// Multiplies the node's x and y scale by given factors (the end is start × factor, taken at the start).
class ScaleBy : public ScaleTo {
public:
    // A scale by `factor` on both axes over `duration` seconds; never nullptr.
    static ScaleBy* create(float duration, float factor);
    // A scale by (`factorX`, `factorY`).
    static ScaleBy* create(float duration, float factorX, float factorY);

    void startWithTarget(Node* target) override;
    ScaleBy* clone() const override;
    // A scale by the inverse factors.
    ScaleBy* reverse() const override;

    ScaleBy() = default;
};

} // namespace eng
