#pragma once
// Property lists (XML or binary, detected from the bytes) into engine values, with libplist.
// <true/>/<false/> -> Bool; <integer> -> Int (Double when outside the int range); <real> -> Double;
// <string> -> String; <data> -> String of the raw bytes; <date> -> Double (seconds since 2001-01-01);
// <array> -> Vector; <dict> -> Map. Any thread.
#include "platform/base/Value.h"

#include <cstddef>
#include <optional>

namespace eng {

class PlistReader {
public:
    // The whole list as one value, or nullopt when the bytes are not a property list, nest arrays and
    // dictionaries more than 256 deep, or hold a dictionary key with a U+0000 in it.
    static std::optional<Value> parse(const char* data, std::size_t size);
};

} // namespace eng
