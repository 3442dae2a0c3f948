#pragma once
#include <string>
#include <vector>

namespace assetgen {

// One particle definition written: its file name and the texture file it names.
struct ParticleFile {
    std::string name;
    std::string texture;
};

// Reads particles.json and writes one XML property list per definition into `outDir`, with the keys the engine's
// particle loader reads (gravity mode, emission and life, sizes, colours, blend functions, texture file name).
// Returns false with a message in `error` on a malformed definition or a file that cannot be written.
bool writeParticles(const std::string& jsonPath, const std::string& outDir, std::vector<ParticleFile>& written,
                    std::string& error);

} // namespace assetgen
