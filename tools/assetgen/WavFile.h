#pragma once
#include <cstdint>
#include <vector>

namespace assetgen {

// The bytes of a RIFF WAVE file holding `samples` as mono 16-bit PCM at `rate` Hz.
std::vector<uint8_t> encodeWav(const std::vector<int16_t>& samples, int rate);

} // namespace assetgen
