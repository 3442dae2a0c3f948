/*
 * Each conversion checks the range before it casts, because casting an out-of-range floating-point
 * value is undefined behaviour.
 */
#include "platform/base/NumberConversion.h"

#include <cmath>
#include <cstdlib>
#include <limits>

namespace eng {

int clampToInt(double d)
{
    // Handled here because the three-argument form would turn NaN into its lower bound, the
    // smallest int.
    if (std::isnan(d))
        return 0;
    return clampToInt(d, std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
}

int clampToInt(double d, int lo, int hi)
{
    // A double holds every 32-bit int exactly, so these bounds are compared without rounding.
    if (std::isnan(d) || d <= double(lo))
        return lo;
    if (d >= double(hi))
        return hi;
    return static_cast<int>(d);
}

float narrowToFloat(double d)
{
    // 1e39 becomes infinity here; NaN and the infinities skip this branch and convert directly.
    if (std::isfinite(d) && std::fabs(d) > double(std::numeric_limits<float>::max()))
        return d > 0 ? std::numeric_limits<float>::infinity() : -std::numeric_limits<float>::infinity();
    return static_cast<float>(d);
}

int parseIntClamped(const std::string& text)
{
    // strtoll is atoi with a defined overflow: it saturates, and the long long is clamped to int.
    const long long v = std::strtoll(text.c_str(), nullptr, 10);
    // "99999999999" fits a long long but not an int, so it gives 2147483647.
    if (v > std::numeric_limits<int>::max())
        return std::numeric_limits<int>::max();
    if (v < std::numeric_limits<int>::min())
        return std::numeric_limits<int>::min();
    return static_cast<int>(v);
}

} // namespace eng
