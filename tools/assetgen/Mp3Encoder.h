#pragma once
#include <string>

namespace assetgen {

// Encodes WAV files to MP3 with Debian's `lame` command (run as a child process, no shell). Any thread.
class Mp3Encoder {
public:
    // The full path of `lame` found on PATH, or "" when it is missing.
    static std::string findLame();
    // Uses the `lame` at `lamePath`.
    explicit Mp3Encoder(std::string lamePath) : lame_(std::move(lamePath)) {}
    // Runs `lame --quiet -b 64 wavPath mp3Path`; false with a message in `error` when it cannot run or fails.
    bool encode(const std::string& wavPath, const std::string& mp3Path, std::string& error) const;

private:
    std::string lame_;
};

} // namespace assetgen
