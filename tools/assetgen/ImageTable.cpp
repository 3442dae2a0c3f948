/*
 * Turns the rows of a table file into a flat list of image records, one for each name that a row's
 * pattern expands to. Each row is checked cell by cell, its shared fields are gathered in one base
 * record, and that record is copied for each expanded name. Reading stops at the first bad row;
 * images appended from earlier rows stay in the caller's list.
 */
#include "tools/assetgen/ImageTable.h"

#include "tools/assetgen/NamePattern.h"
#include "tools/assetgen/TsvFile.h"

#include <charconv>
#include <set>
#include <sstream>

namespace assetgen {

std::string ImageSpec::option(const std::string& key, const std::string& fallback) const {
    auto found = options.find(key);
    return found == options.end() ? fallback : found->second;
}

namespace {
// The pointer check refuses trailing characters: "12px" parses as 12 but stops before the "p", so
// it fails. 0 and 4097 fail on range.
bool parseSize(const std::string& text, int& value) {
    auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    return ec == std::errc() && ptr == text.data() + text.size() && value > 0 && value <= 4096;
}
} // namespace

bool readImageTable(const std::string& path, std::vector<ImageSpec>& images, std::string& error) {
    std::vector<TsvRow> rows;
    if (!readTsv(path, rows, error)) return false;
    std::set<std::string> seen;
    for (const TsvRow& row : rows) {
        const std::string where = path + ":" + std::to_string(row.line) + ": ";
        if (row.cells.size() < 5) {
            error = where + "expected name, ranges, width, height and style";
            return false;
        }
        ImageSpec base;
        base.style = row.cells[4];
        if (!parseSize(row.cells[2], base.width) || !parseSize(row.cells[3], base.height)) {
            error = where + "bad size";
            return false;
        }
        if (row.cells.size() > 5) {
            std::istringstream words(row.cells[5]);
            std::string word;
            while (words >> word) {
                const size_t eq = word.find('=');
                if (eq == std::string::npos) {
                    error = where + "option \"" + word + "\" is not key=value";
                    return false;
                }
                // The split is at the first '=', so "a=b=c" gives key "a" and value "b=c". A
                // repeated key keeps its last value.
                base.options[word.substr(0, eq)] = word.substr(eq + 1);
            }
        }
        std::vector<PatternName> names;
        if (!expandPattern(row.cells[0], row.cells[1], names, error)) {
            error = where + error;
            return false;
        }
        for (PatternName& n : names) {
            // The set spans all rows, so two different patterns that yield the same name also
            // collide.
            if (!seen.insert(n.name).second) {
                error = where + "\"" + n.name + "\" is listed twice";
                return false;
            }
            ImageSpec spec = base;
            spec.name = std::move(n.name);
            spec.numbers = std::move(n.numbers);
            images.push_back(std::move(spec));
        }
    }
    return true;
}

} // namespace assetgen
