/*
 * Turns a table into a flat list of sounds, checking a row's cell count, length and style before
 * expanding its name pattern. One set of names spans the whole table, so a repeat is caught across
 * rows as well as within one. The first problem stops the reading, and entries already appended to
 * `sounds` stay there.
 */
#include "tools/assetgen/SoundTable.h"

#include "tools/assetgen/NamePattern.h"
#include "tools/assetgen/ToneSynth.h"
#include "tools/assetgen/TsvFile.h"

#include <cstdlib>
#include <set>

namespace assetgen {

bool readSoundTable(const std::string& path, std::vector<SoundSpec>& sounds, std::string& error) {
    std::vector<TsvRow> rows;
    if (!readTsv(path, rows, error)) return false;
    std::set<std::string> seen;
    for (const TsvRow& row : rows) {
        const std::string where = path + ":" + std::to_string(row.line) + ": ";
        if (row.cells.size() < 4) {
            error = where + "expected name, ranges, seconds and style";
            return false;
        }
        char* end = nullptr;
        const double seconds = std::strtod(row.cells[2].c_str(), &end);
        // strtod has to use up the whole cell: "1.5s" stops at the s and is refused. A length of
        // 0.05 is refused, 30 is accepted.
        if (end == row.cells[2].c_str() || *end != '\0' || seconds <= 0.05 || seconds > 30) {
            error = where + "bad length \"" + row.cells[2] + "\"";
            return false;
        }
        if (!isSoundStyle(row.cells[3])) {
            error = where + "unknown style \"" + row.cells[3] + "\"";
            return false;
        }
        std::vector<PatternName> names;
        if (!expandPattern(row.cells[0], row.cells[1], names, error)) {
            error = where + error;
            return false;
        }
        for (PatternName& n : names) {
            if (!seen.insert(n.name).second) {
                error = where + "\"" + n.name + "\" is listed twice";
                return false;
            }
            sounds.push_back({std::move(n.name), seconds, row.cells[3]});
        }
    }
    return true;
}

} // namespace assetgen
