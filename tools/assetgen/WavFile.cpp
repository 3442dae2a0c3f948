/*
 * Builds the WAVE image in memory: a 44-byte header, then the samples, with integers written low
 * byte first by shifting, whatever the host's byte order.
 */
#include "tools/assetgen/WavFile.h"

namespace assetgen {

namespace {
void put32(std::vector<uint8_t>& out, uint32_t v) {
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<uint8_t>(v >> (8 * i)));
}
void put16(std::vector<uint8_t>& out, uint16_t v) {
    out.push_back(static_cast<uint8_t>(v));
    out.push_back(static_cast<uint8_t>(v >> 8));
}
void putTag(std::vector<uint8_t>& out, const char* tag) {
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<uint8_t>(tag[i]));
}
} // namespace

std::vector<uint8_t> encodeWav(const std::vector<int16_t>& samples, int rate) {
    const uint32_t dataBytes = static_cast<uint32_t>(samples.size() * 2);
    std::vector<uint8_t> out;
    out.reserve(44 + dataBytes);
    putTag(out, "RIFF");
    // The RIFF size leaves out its own tag and size field, 8 of the 44 header bytes: 100 samples
    // give 200 data bytes, 236 here and 244 in all.
    put32(out, 36 + dataBytes);
    putTag(out, "WAVE");
    putTag(out, "fmt ");
    put32(out, 16);
    put16(out, 1);                          // PCM
    put16(out, 1);                          // mono
    put32(out, static_cast<uint32_t>(rate));
    // Bytes per second: 22050 frames of 2 bytes make 44100.
    put32(out, static_cast<uint32_t>(rate * 2));
    put16(out, 2);                          // bytes per frame
    put16(out, 16);                         // bits per sample
    putTag(out, "data");
    put32(out, dataBytes);
    for (int16_t s : samples) put16(out, static_cast<uint16_t>(s));
    return out;
}

} // namespace assetgen
