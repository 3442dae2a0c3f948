#pragma once
#include "platform/engine/ActionInterval.h"

namespace eng {

// Scales the node to given x and y factors; the last update sets them exactly.
class ScaleTo : public ActionInterval {
public:
    // A scale to `scale` on both axes over `duration` seconds; never nullptr.
    static ScaleTo* create(float duration, float scale);
    // A scale to (`scaleX`, `scaleY`).
    static ScaleTo* create(float duration, float scaleX, float scaleY);
    bool init(float duration, float scaleX, float scaleY);

    void startWithTarget(Node* target) override;
    void update(float t) override;
    ScaleTo* clone() const override;
    // nullptr: a scale to fixed factors has no reverse.
    ScaleTo* reverse() const override { return nullptr; }

    ScaleTo() = default;

protected:
    // The factors reached at t = 1 (ScaleBy sets them at the start).
    void setEnd(double endX, double endY) { endX_ = endX; endY_ = endY; }
    float startScaleX() const { return startX_; }
    float startScaleY() const { return startY_; }
    float givenX() const { return givenX_; }
    float givenY() const { return givenY_; }

private:
    float givenX_ = 1, givenY_ = 1; // the factors passed to create
    double endX_ = 1, endY_ = 1;
    float startX_ = 1, startY_ = 1;
};

} // namespace eng
