#pragma once
#include <cstdint>

namespace eng {

// The process's uniform 32-bit generator. Seedable, so a run can be repeated exactly. Game thread only.
class Random {
public:
    // Restarts the sequence from `seed`.
    static void seed(uint32_t seed);
    // The next uniform 32-bit value.
    static uint32_t next();
    // A value below `n` as the game defines it: the next value modulo `n` (0 when `n` is 0).
    static uint32_t below(uint32_t n);
    // lo + (hi - lo) · r / 4294967295 for the next value r.
    static float range(float lo, float hi);
    // A float in [0, 1].
    static float unit();
};

} // namespace eng
