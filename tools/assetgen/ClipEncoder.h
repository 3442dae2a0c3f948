#pragma once
#include <string>

namespace assetgen {

// Makes the placeholder rhyme videos with Debian's `ffmpeg` program (a child process, no shell): 3GP with
// MPEG-4 video and AAC sound, 320 × 240 at 15 fps, showing the title, a moving box and the running time
// over a tone melody. Any thread.
class ClipEncoder {
public:
    // The full path of `ffmpeg` found on PATH, or "" when it is missing.
    static std::string findFfmpeg();
    ClipEncoder(std::string ffmpegPath, std::string fontPath)
        : ffmpeg_(std::move(ffmpegPath)), font_(std::move(fontPath)) {}
    // Writes `outPath`, `seconds` long; `seed` picks the colour and the tune. False with `error` set on failure.
    bool encode(const std::string& outPath, const std::string& title, double seconds, unsigned seed,
                std::string& error) const;

private:
    std::string ffmpeg_;
    std::string font_;
};

} // namespace assetgen
