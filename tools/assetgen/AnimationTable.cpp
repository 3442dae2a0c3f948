/*
 * Turns the rows of a TSV table into animation specs. Each row is checked in file order, and the
 * first bad one ends the read. Specs are appended as rows pass, so after a failure the caller's
 * vector still holds the earlier ones.
 */
#include "tools/assetgen/AnimationTable.h"

#include "tools/assetgen/MotionLibrary.h"
#include "tools/assetgen/TsvFile.h"

#include <cstdlib>
#include <set>

namespace assetgen {

bool readAnimationTable(const std::string& path, std::vector<AnimationSpec>& animations, std::string& error) {
    std::vector<TsvRow> rows;
    if (!readTsv(path, rows, error)) return false;
    std::set<std::pair<std::string, std::string>> seen;
    for (const TsvRow& row : rows) {
        const std::string where = path + ":" + std::to_string(row.line) + ": ";
        if (row.cells.size() < 4) {
            error = where + "expected skeleton, animation, seconds and recipe";
            return false;
        }
        char* end = nullptr;
        const float seconds = std::strtof(row.cells[2].c_str(), &end);
        // strtof stops at the first character it cannot use: an empty cell leaves end at the start
        // and "2.5s" leaves it on the s, so both are refused.
        if (end == row.cells[2].c_str() || *end != '\0' || seconds <= 0 || seconds > 60) {
            error = where + "bad length \"" + row.cells[2] + "\"";
            return false;
        }
        if (!isRecipe(row.cells[3])) {
            error = where + "unknown recipe \"" + row.cells[3] + "\"";
            return false;
        }
        // The key is the pair, so two skeletons may each have an animation of the same name.
        if (!seen.insert({row.cells[0], row.cells[1]}).second) {
            error = where + "\"" + row.cells[1] + "\" is listed twice for " + row.cells[0];
            return false;
        }
        animations.push_back({row.cells[0], row.cells[1], seconds, row.cells[3]});
    }
    return true;
}

} // namespace assetgen
