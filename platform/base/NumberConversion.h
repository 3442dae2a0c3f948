#pragma once
// Conversions between number types that C++ leaves undefined out of range, made total.
#include <string>

namespace eng {

// `d` truncated toward zero, clamped to the int range; NaN gives 0.
int clampToInt(double d);
// `d` clamped to [lo, hi] and truncated; NaN gives `lo`.
int clampToInt(double d, int lo, int hi);
// `d` as a float; a finite value beyond the float range gives the infinity it rounds to.
float narrowToFloat(double d);
// Leading blanks, an optional sign and digits, as C atoi, clamped to the int range ("2.5" gives 2, "abc" 0).
int parseIntClamped(const std::string& text);

} // namespace eng
