/*
 * Locates and reads the generated pack's files for the tests. The manifest is built from the table
 * splitter, which works on a whole file loaded as one string, so an unreadable file becomes empty
 * text, then no rows, then an empty map. The PNG check stands apart and reads just the start of
 * the image.
 */
#include "assets/PackFiles.h"

#include <fstream>
#include <sstream>

namespace packtest {

std::string assetDir() { return TOBBLE_ASSET_DIR; }

std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream all;
    all << in.rdbuf();
    return all.str();
}

std::vector<std::vector<std::string>> readTable(const std::string& path) {
    std::vector<std::vector<std::string>> rows;
    std::istringstream lines(readFile(path));
    std::string line;
    while (std::getline(lines, line)) {
        if (line.empty() || line[0] == '#') continue;
        std::vector<std::string> cells;
        size_t start = 0;
        for (;;) {
            const size_t tab = line.find('\t', start);
            // Empty cells are kept so that columns hold their place: "a\t\tb" gives "a", "" and
            // "b".
            cells.push_back(line.substr(start, tab == std::string::npos ? std::string::npos : tab - start));
            if (tab == std::string::npos) break;
            start = tab + 1;
        }
        rows.push_back(std::move(cells));
    }
    return rows;
}

std::map<std::string, ManifestEntry> readManifest() {
    std::map<std::string, ManifestEntry> entries;
    for (const auto& row : readTable(assetDir() + "/manifest.tsv")) {
        if (row.size() < 2) continue;
        // A name listed twice keeps its last row.
        entries[row[0]] = {row[1], row.size() > 2 ? row[2] : "", row.size() > 3 ? row[3] : ""};
    }
    return entries;
}

bool pngSize(const std::string& path, int& width, int& height) {
    std::ifstream in(path, std::ios::binary);
    unsigned char header[24] = {};
    if (!in.read(reinterpret_cast<char*>(header), sizeof header)) return false;
    static const unsigned char signature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    for (int i = 0; i < 8; ++i)
        if (header[i] != signature[i]) return false;
    auto be32 = [&](int at) {
        return static_cast<int>(header[at] << 24 | header[at + 1] << 16 | header[at + 2] << 8 | header[at + 3]);
    };
    // A PNG's first chunk holds width at byte 16 and height at byte 20, high byte first: 00 00 01
    // 2C is 300.
    width = be32(16);
    height = be32(20);
    return true;
}

} // namespace packtest
