#pragma once
// Short video files for tests and benchmarks, made by Debian's `ffmpeg` program.
#include <string>
#include <vector>

namespace eng {

// Writes a 3GP clip (MPEG-4 video, AAC sound) of `seconds` at `width`×`height` and `fps`: a moving test
// pattern whose every picture differs from the one before, over a 440 Hz tone. False (and one log line)
// when ffmpeg is missing or fails.
bool writeTestClip(const std::string& path, double seconds, int width = 320, int height = 240, int fps = 15);

// Runs `ffmpeg` quietly with `args` (its inputs, codecs and the output path last, which it overwrites).
// False (and one log line) when ffmpeg is missing or fails.
bool runFfmpeg(const std::vector<std::string>& args);

} // namespace eng
