#pragma once
// Reading the generated asset pack (TOBBLE_ASSET_DIR) from the tests: its manifest and a few file formats.
#include <map>
#include <string>
#include <vector>

namespace packtest {

// One manifest line: kind and the size columns (width and height, or seconds in `a`).
struct ManifestEntry {
    std::string kind;
    std::string a;
    std::string b;
};

// The pack directory the build generated.
std::string assetDir();
// Reads <pack>/manifest.tsv; empty when it is missing (the "assets" target has not run).
std::map<std::string, ManifestEntry> readManifest();
// Splits a tab-separated file into rows of cells, skipping blank lines and '#' comments.
std::vector<std::vector<std::string>> readTable(const std::string& path);
// The whole file, or "" when it cannot be read.
std::string readFile(const std::string& path);
// The pixel size from a PNG's header; false when the file is not a PNG.
bool pngSize(const std::string& path, int& width, int& height);

} // namespace packtest
