/*
 * Converts between the fixed-width text and std::tm by hand, so neither the locale nor the time
 * zone affects the result. Parsing checks the shape, then the digits, then the ranges, and fills
 * the tm only when all three hold.
 */
#include "platform/base/LocalTime.h"

#include <charconv>
#include <cstdio>

namespace eng {
namespace {

// Exactly `digits` decimal digits at `text[pos]`.
bool readFixed(std::string_view text, std::size_t pos, std::size_t digits, int& out)
{
    if (pos + digits > text.size())
        return false;
    // from_chars alone would accept "-5" and would read "1x" as 1, so each character is checked
    // first.
    for (std::size_t i = pos; i < pos + digits; ++i)
        if (text[i] < '0' || text[i] > '9')
            return false;
    const auto result = std::from_chars(text.data() + pos, text.data() + pos + digits, out);
    return result.ec == std::errc();
}

// 2024 and 2000 are leap years; 1900 is not, being divisible by 100 but not by 400.
bool isLeapYear(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

// `month` must be 1 to 12, because it indexes the table directly.
int daysInMonth(int year, int month)
{
    static const int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return month == 2 && isLeapYear(year) ? 29 : kDays[month - 1];
}

} // namespace

std::optional<std::tm> parseLocalTime(std::string_view text)
{
    // "YYYY-MM-DD HH:MM" is 16 characters with the separators at fixed places.
    if (text.size() != 16 || text[4] != '-' || text[7] != '-' || text[10] != ' ' || text[13] != ':')
        return std::nullopt;
    int year = 0, month = 0, day = 0, hour = 0, minute = 0;
    if (!readFixed(text, 0, 4, year) || !readFixed(text, 5, 2, month) || !readFixed(text, 8, 2, day) ||
        !readFixed(text, 11, 2, hour) || !readFixed(text, 14, 2, minute))
        return std::nullopt;
    // The month tests must stay ahead of daysInMonth(): the short-circuit keeps a month of 0 or 13
    // from indexing outside its table.
    if (year < 1970 || month < 1 || month > 12 || day < 1 || day > daysInMonth(year, month) || hour > 23 ||
        minute > 59)
        return std::nullopt;

    std::tm local{};
    // tm counts years from 1900 and months from 0: "2024-02-29 08:30" stores tm_year 124 and
    // tm_mon 1.
    local.tm_year = year - 1900;
    local.tm_mon = month - 1;
    local.tm_mday = day;
    local.tm_hour = hour;
    local.tm_min = minute;
    // A negative value leaves it to mktime to work out whether daylight saving applies.
    local.tm_isdst = -1;
    // timegm on a copy fills in the weekday and the day of the year without touching the time zone.
    std::tm copy = local;
    // -1 is also the valid time one second before 1970, but the year check has ruled that out, so
    // here it means failure.
    if (::timegm(&copy) == std::time_t(-1))
        return std::nullopt;
    local.tm_wday = copy.tm_wday;
    local.tm_yday = copy.tm_yday;
    return local;
}

std::string formatLocalTime(const std::tm& local)
{
    // Four-digit years need 17 bytes; five ints of 11 characters, four separators and the
    // terminator would need 60.
    char buf[96];
    std::snprintf(buf, sizeof buf, "%04d-%02d-%02d %02d:%02d", local.tm_year + 1900, local.tm_mon + 1, local.tm_mday,
                  local.tm_hour, local.tm_min);
    return buf;
}

} // namespace eng
