#pragma once
#include <cstdint>

namespace eng {

// A blend function as two GL enums (source factor, destination factor), applied to the colour channels.
// The alpha channel is always blended with (ONE, ONE_MINUS_SRC_ALPHA), so render targets keep a usable alpha.
struct BlendFunc {
    uint32_t src = 0x0302; // GL_SRC_ALPHA
    uint32_t dst = 0x0303; // GL_ONE_MINUS_SRC_ALPHA

    constexpr bool operator==(const BlendFunc& o) const { return src == o.src && dst == o.dst; }
    constexpr bool operator!=(const BlendFunc& o) const { return !(*this == o); }

    // Straight alpha (SRC_ALPHA, ONE_MINUS_SRC_ALPHA): what every loaded image uses.
    static const BlendFunc ALPHA_NON_PREMULTIPLIED;
    // Premultiplied alpha (ONE, ONE_MINUS_SRC_ALPHA).
    static const BlendFunc ALPHA_PREMULTIPLIED;
    // Additive (SRC_ALPHA, ONE).
    static const BlendFunc ADDITIVE;
    // Replaces the destination (ONE, ZERO).
    static const BlendFunc DISABLE;
};

inline constexpr BlendFunc BlendFunc::ALPHA_NON_PREMULTIPLIED{0x0302, 0x0303};
inline constexpr BlendFunc BlendFunc::ALPHA_PREMULTIPLIED{1, 0x0303};
inline constexpr BlendFunc BlendFunc::ADDITIVE{0x0302, 1};
inline constexpr BlendFunc BlendFunc::DISABLE{1, 0};

} // namespace eng
