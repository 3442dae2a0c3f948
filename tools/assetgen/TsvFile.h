#pragma once
#include <string>
#include <vector>

namespace assetgen {

// One data line of a manifest table: its line number (for messages) and its tab-separated cells.
struct TsvRow {
    int line = 0;
    std::vector<std::string> cells;
};

// Reads a tab-separated table, skipping blank lines and lines that start with '#'. Returns false with a message
// in `error` when the file cannot be read.
bool readTsv(const std::string& path, std::vector<TsvRow>& rows, std::string& error);
// Reads a whole file into `text`; false with a message in `error` when it cannot be read.
bool readTextFile(const std::string& path, std::string& text, std::string& error);

} // namespace assetgen
