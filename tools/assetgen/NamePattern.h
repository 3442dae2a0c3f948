#pragma once
#include <string>
#include <vector>

namespace assetgen {

// One file name made from a printf pattern, with the numbers that filled its %d fields.
struct PatternName {
    std::string name;
    std::vector<int> numbers;
};

// Expands `pattern` (plain text with %d fields and %% for a percent sign) with `ranges`: one range per %d field,
// joined by ';', each a list of numbers and spans ("1-12", "1,3,5", "0-3,7"); "-" or "" for a pattern without
// fields. Every combination is made, the first field varying slowest. Returns false with a message in `error`
// when the ranges do not match the fields or cannot be read.
bool expandPattern(const std::string& pattern, const std::string& ranges, std::vector<PatternName>& out,
                   std::string& error);

} // namespace assetgen
