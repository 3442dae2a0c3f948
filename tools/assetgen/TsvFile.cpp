/*
 * Loads a file into memory as bytes and cuts it into rows of tab-separated cells, with both
 * readers sharing one message for an unreadable file.
 */
#include "tools/assetgen/TsvFile.h"

#include <fstream>
#include <sstream>

namespace assetgen {

bool readTextFile(const std::string& path, std::string& text, std::string& error) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        error = "cannot read " + path;
        return false;
    }
    std::ostringstream all;
    all << in.rdbuf();
    text = all.str();
    return true;
}

bool readTsv(const std::string& path, std::vector<TsvRow>& rows, std::string& error) {
    std::string text;
    if (!readTextFile(path, text, error)) return false;
    std::istringstream lines(text);
    std::string line;
    for (int number = 1; std::getline(lines, line); ++number) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.empty() || line[0] == '#') continue;
        // The number also counts skipped lines, so it matches the line in the file.
        TsvRow row{number, {}};
        size_t start = 0;
        // Empty cells are kept: "a", tab, tab, "b" gives three cells, and a trailing tab adds an
        // empty last one.
        for (;;) {
            const size_t tab = line.find('\t', start);
            row.cells.push_back(line.substr(start, tab == std::string::npos ? std::string::npos : tab - start));
            if (tab == std::string::npos) break;
            start = tab + 1;
        }
        rows.push_back(std::move(row));
    }
    return true;
}

} // namespace assetgen
