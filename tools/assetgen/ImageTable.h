#pragma once
#include <map>
#include <string>
#include <vector>

namespace assetgen {

// One placeholder image to draw: its file name, pixel size, drawing style and options from images.tsv.
struct ImageSpec {
    std::string name;
    int width = 0;
    int height = 0;
    std::string style;
    std::vector<int> numbers;                   // the values that filled the pattern's %d fields
    std::map<std::string, std::string> options;  // key=value cells of the options column

    // The option `key`, or `fallback` when it is not given.
    std::string option(const std::string& key, const std::string& fallback = "") const;
};

// Reads images.tsv (columns: name pattern, ranges, width, height, style, options) and expands every pattern.
// Returns false with a message naming the file and line on a malformed row or a name listed twice.
bool readImageTable(const std::string& path, std::vector<ImageSpec>& images, std::string& error);

} // namespace assetgen
