#pragma once
#include "platform/engine/FadeTo.h"

namespace eng {

// Fades the node to opacity 0 (fully transparent) from its opacity at the start.
class FadeOut : public FadeTo {
public:
    // The fade over `duration` seconds; never nullptr.
    static FadeOut* create(float duration);
    bool init(float duration) { return FadeTo::init(duration, 0); }

    FadeOut* clone() const override;
    // A FadeIn of the same length.
    FadeTo* reverse() const override;

    FadeOut() = default;
};

} // namespace eng
