#pragma once
// A seeded random `tobble` script for soak runs: taps biased to the buttons of every screen, drags, back
// keys, every entry point with odd arguments, background and foreground, accelerometer readings and waits. The same seed and event
// count always give the same script.
#include <cstdint>
#include <string>

// Returns a script of `events` commands drawn from the generator seeded with `seed`.
std::string makeSoakScript(int events, uint32_t seed);
