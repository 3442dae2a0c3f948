/*
 * Turns a pattern and its range text into a list of names with their numbers. The pattern is cut
 * into literal pieces and the ranges into one list of ints per field; the two counts must agree
 * before anything is made. A counter with one digit per field then walks through the combinations.
 * Errors leave `out` untouched, since names are appended after the checks have passed.
 */
#include "tools/assetgen/NamePattern.h"

#include <charconv>

namespace assetgen {

namespace {
// The whole text must be a number: "12x" stops early at x, and an empty or too large one gives an
// error code.
bool parseNumber(const std::string& text, int& value) {
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, value);
    return ec == std::errc() && ptr == end && !text.empty();
}

// Keeps empty parts, so "1,,3" gives three parts and the empty one is later refused as a bad
// number.
std::vector<std::string> split(const std::string& text, char separator) {
    std::vector<std::string> parts;
    size_t start = 0;
    for (;;) {
        const size_t at = text.find(separator, start);
        parts.push_back(text.substr(start, at == std::string::npos ? std::string::npos : at - start));
        if (at == std::string::npos) return parts;
        start = at + 1;
    }
}

bool parseRange(const std::string& text, std::vector<int>& values, std::string& error) {
    for (const std::string& item : split(text, ',')) {
        // The search starts at 1 so that a leading minus sign is not taken for the dash: "-3-2"
        // runs from -3 to 2.
        const size_t dash = item.find('-', 1);
        int lo = 0, hi = 0;
        if (dash == std::string::npos) {
            if (!parseNumber(item, lo)) {
                error = "bad number \"" + item + "\"";
                return false;
            }
            hi = lo;
        } else if (!parseNumber(item.substr(0, dash), lo) || !parseNumber(item.substr(dash + 1), hi) || hi < lo) {
            error = "bad span \"" + item + "\"";
            return false;
        }
        for (int v = lo; v <= hi; ++v) values.push_back(v);
    }
    return true;
}

// The literal pieces between the %d fields: fields + 1 pieces.
bool splitFields(const std::string& pattern, std::vector<std::string>& pieces, std::string& error) {
    // Starting with one piece keeps the count at fields + 1, even for an empty pattern.
    pieces.assign(1, "");
    for (size_t i = 0; i < pattern.size(); ++i) {
        if (pattern[i] != '%') {
            pieces.back() += pattern[i];
        } else if (i + 1 < pattern.size() && pattern[i + 1] == '%') {
            pieces.back() += '%';
            ++i;
        } else if (i + 1 < pattern.size() && pattern[i + 1] == 'd') {
            pieces.emplace_back();
            ++i;
        } else {
            error = "only %d and %% may appear in \"" + pattern + "\"";
            return false;
        }
    }
    return true;
}
} // namespace

bool expandPattern(const std::string& pattern, const std::string& ranges, std::vector<PatternName>& out,
                   std::string& error) {
    std::vector<std::string> pieces;
    if (!splitFields(pattern, pieces, error)) return false;
    const size_t fields = pieces.size() - 1;
    std::vector<std::vector<int>> values;
    if (!(ranges.empty() || ranges == "-")) {
        for (const std::string& r : split(ranges, ';')) {
            values.emplace_back();
            if (!parseRange(r, values.back(), error)) return false;
        }
    }
    if (values.size() != fields) {
        error = "\"" + pattern + "\" has " + std::to_string(fields) + " %d fields but " +
                std::to_string(values.size()) + " ranges";
        return false;
    }
    // `at` counts like an odometer, last field fastest: "1-2;5,7" gives 1 5, 1 7, 2 5, 2 7. A
    // carry out of the first field ends it; without fields that happens after one name.
    std::vector<size_t> at(fields, 0);
    for (;;) {
        PatternName made{pieces[0], {}};
        for (size_t f = 0; f < fields; ++f) {
            made.numbers.push_back(values[f][at[f]]);
            made.name += std::to_string(values[f][at[f]]) + pieces[f + 1];
        }
        out.push_back(std::move(made));
        size_t f = fields;
        while (f > 0) {
            if (++at[f - 1] < values[f - 1].size()) break;
            at[f - 1] = 0;
            --f;
        }
        if (f == 0) return true;
    }
}

} // namespace assetgen
