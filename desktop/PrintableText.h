#pragma once
// Text from outside (a script's words, an option's value, a file name) made safe to print on one line.
#include <string>
#include <string_view>

// `text` with every byte that is not printable written as \xNN: control bytes (NUL, newline, escape, DEL
// and the like) and bytes that do not belong to a well-formed UTF-8 sequence; printable ASCII and valid
// UTF-8 characters stay as they are. A backslash stays a backslash. Pure: any thread.
std::string printableText(std::string_view text);
