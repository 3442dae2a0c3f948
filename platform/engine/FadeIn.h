#pragma once
#include "platform/engine/FadeTo.h"

namespace eng {

// Fades the node to opacity 255 (fully opaque) from its opacity at the start.
class FadeIn : public FadeTo {
public:
    // The fade over `duration` seconds; never nullptr.
    static FadeIn* create(float duration);
    bool init(float duration) { return FadeTo::init(duration, 255); }

    FadeIn* clone() const override;
    // A FadeOut of the same length.
    FadeTo* reverse() const override;

    FadeIn() = default;
};

} // namespace eng
