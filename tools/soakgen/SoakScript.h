#pragma once
// A seeded random `tobble` script for soak runs: taps biased to the buttons of every screen, drags, back
// keys, every entry point with odd arguments, background and foreground, accelerometer readings and waits,
// and now and then a short walk along real buttons into a screen that random taps seldom reach (a mini-game,
// the rhyme list and player, the kitchen's stall and picker, the language picker). The same seed and event
// count always give the same script.
#include <cstdint>
#include <string>
#include <vector>

// A button the soak aims at, where the window shows it (design units, 768 x 1024, origin bottom-left).
struct SoakTarget {
    const char* what;
    double x, y;
};

// The buttons that the walks into screens go through, each named after its screen and button.
const std::vector<SoakTarget>& soakNamedTargets();

// The video names the soak reports as downloaded: the rhymes' own files, in rhyme order.
const std::vector<std::string>& soakVideoNames();

// Returns a script of `events` commands drawn from the generator seeded with `seed`.
std::string makeSoakScript(int events, uint32_t seed);
