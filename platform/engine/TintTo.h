#pragma once
#include "platform/base/Color.h"
#include "platform/engine/ActionInterval.h"

namespace eng {

// Tints the node from its colour at the start to a given colour; each channel is
// from + (to - from)·t truncated to a byte (kept within 0..255 when an ease overshoots).
class TintTo : public ActionInterval {
public:
    // A tint to `color` over `duration` seconds; never nullptr.
    static TintTo* create(float duration, const Color3B& color);
    // A tint to (`red`, `green`, `blue`).
    static TintTo* create(float duration, uint8_t red, uint8_t green, uint8_t blue);
    bool init(float duration, const Color3B& color);

    void startWithTarget(Node* target) override;
    void update(float t) override;
    TintTo* clone() const override;
    // nullptr: a tint to a fixed colour has no reverse.
    TintTo* reverse() const override { return nullptr; }

    TintTo() = default;

private:
    Color3B to_;
    Color3B from_;
};

} // namespace eng
