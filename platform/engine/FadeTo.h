#pragma once
#include "platform/engine/ActionInterval.h"

#include <cstdint>

namespace eng {

// Fades the node's opacity from its value at the start to a given byte; each update sets
// from + (to - from)·t truncated to a byte (kept within 0..255 when an ease overshoots).
class FadeTo : public ActionInterval {
public:
    // A fade to `opacity` over `duration` seconds; never nullptr.
    static FadeTo* create(float duration, uint8_t opacity);
    bool init(float duration, uint8_t opacity);

    void startWithTarget(Node* target) override;
    void update(float t) override;
    FadeTo* clone() const override;
    // nullptr: a fade to a fixed opacity has no reverse.
    FadeTo* reverse() const override { return nullptr; }

    FadeTo() = default;

protected:
    uint8_t toOpacity() const { return to_; }

private:
    uint8_t to_ = 255;
    uint8_t from_ = 255;
};

} // namespace eng
