#pragma once
#include <string>
#include <vector>

namespace assetgen {

// One sound to synthesise: its file name, length and style from sounds.tsv.
struct SoundSpec {
    std::string name;
    double seconds = 0;
    std::string style;
};

// Reads sounds.tsv (columns: name pattern, ranges, seconds, style) and expands every pattern. Returns false with a
// message naming the file and line on a malformed row, an unknown style or a name listed twice.
bool readSoundTable(const std::string& path, std::vector<SoundSpec>& sounds, std::string& error);

} // namespace assetgen
