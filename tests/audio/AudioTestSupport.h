#pragma once
// Sound files for the audio tests: PCM WAV files written on the spot, with a known length.
#include <cstdint>
#include <fstream>
#include <string>
#include <vector>

namespace audio_test {

// Writes a mono 16-bit WAV of `seconds` of a quiet tone at `rate` Hz.
inline void writeWav(const std::string& path, double seconds, int rate = 22050)
{
    const auto frames = uint32_t(seconds * rate + 0.5);
    std::vector<int16_t> samples(frames);
    for (uint32_t i = 0; i < frames; ++i)
        samples[i] = int16_t((i / 20) % 2 ? 800 : -800);
    auto u32 = [](std::ofstream& out, uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
    auto u16 = [](std::ofstream& out, uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    const uint32_t dataBytes = frames * 2;
    out.write("RIFF", 4);
    u32(out, 36 + dataBytes);
    out.write("WAVEfmt ", 8);
    u32(out, 16);
    u16(out, 1);   // PCM
    u16(out, 1);   // mono
    u32(out, uint32_t(rate));
    u32(out, uint32_t(rate) * 2);
    u16(out, 2);
    u16(out, 16);
    out.write("data", 4);
    u32(out, dataBytes);
    out.write(reinterpret_cast<const char*>(samples.data()), std::streamsize(dataBytes));
}

// The MP3 fixture: a 0.5 s tone (decoders may add up to ~80 ms of encoder padding).
inline std::string toneMp3() { return std::string(TOBBLE_SOURCE_DIR) + "/tests/audio/fixtures/tone.mp3"; }

} // namespace audio_test
