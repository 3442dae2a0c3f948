#pragma once
// The local time a test or the program fixes for the game's clock, written "YYYY-MM-DD HH:MM".
#include <ctime>
#include <optional>
#include <string>
#include <string_view>

namespace eng {

// Reads "YYYY-MM-DD HH:MM" (exactly that shape, 24-hour clock, a real calendar day) into a std::tm with
// seconds 0, tm_isdst -1 and the weekday and year day filled in; nullopt for any other text. Any thread.
std::optional<std::tm> parseLocalTime(std::string_view text);
// The std::tm written back as "YYYY-MM-DD HH:MM". Any thread.
std::string formatLocalTime(const std::tm& local);

} // namespace eng
