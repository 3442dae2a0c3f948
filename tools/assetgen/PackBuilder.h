#pragma once
#include <string>

namespace assetgen {

// What to generate from where.
struct PackOptions {
    std::string manifestDir;  // tools/assetgen: images.tsv, sounds.tsv, animations.tsv, particles.json, texts.json, videos.tsv
    std::string outDir;       // the pack, flat, plus videos/
    std::string fontPath = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";
    unsigned threads = 0;     // 0: one per hardware thread
};

// Generates the whole placeholder pack: images, sounds (MP3 through `lame`), skeletons, particles, the localised
// texts, video stand-ins, manifest.tsv and sound-lengths.tsv. Prints every problem to stderr, each naming the file
// or table line, and returns false when anything failed.
bool buildPack(const PackOptions& options);

} // namespace assetgen
