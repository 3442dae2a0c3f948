#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace assetgen {

// The sample rate of every generated sound (mono, 16 bit).
constexpr int kSampleRate = 22050;

// Whether `style` is one the synthesiser knows (see sounds.tsv).
bool isSoundStyle(const std::string& style);
// Synthesises `seconds` of mono 16-bit PCM in `style`. The name seeds pitch and rhythm, so every file sounds
// different and the same on every run. Loop styles start and end on silence or on the same phase, so they repeat
// without a click. Any thread.
std::vector<int16_t> synthesize(const std::string& name, double seconds, const std::string& style);

} // namespace assetgen
