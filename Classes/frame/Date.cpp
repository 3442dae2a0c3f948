#include "frame/Date.h"

#include "platform/base/Create.h"


namespace {

Date::Clock& dateClock()
{
    static Date::Clock c;
    return c;
}

int daysInMonth(int year, int month)
{
    static const int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    return month == 2 && leap ? 29 : kDays[month - 1];
}

} // namespace

Date* Date::createWithCurrentTime()
{
    const auto now = dateClock() ? dateClock()() : std::chrono::system_clock::now();
    return eng::createAutoreleased<Date>(now);
}

bool Date::init(std::chrono::system_clock::time_point when)
{
    using namespace std::chrono;
    const auto micros = duration_cast<microseconds>(when.time_since_epoch()).count();
    // Floor division keeps the microseconds in 0..999999 for times before the epoch too.
    auto secs = micros / 1000000;
    auto rest = micros % 1000000;
    if (rest < 0) {
        rest += 1000000;
        --secs;
    }
    seconds_ = static_cast<std::time_t>(secs);
    microseconds_ = static_cast<long>(rest);
    // A time the system cannot convert keeps zeroed fields rather than failing the factory.
    if (!localtime_r(&seconds_, &local_))
        local_ = std::tm{};
    return true;
}

void Date::setClockForTesting(Clock c)
{
    dateClock() = std::move(c);
}

void Date::setFixedLocalTime(const std::tm& local)
{
    std::tm copy = local;
    copy.tm_isdst = -1;  // let the system decide whether daylight saving applies at that moment
    const auto when = std::chrono::system_clock::from_time_t(std::mktime(&copy));
    dateClock() = [when] { return when; };
}

bool Date::setFixedLocalTime(const std::string& text)
{
    // Exactly "YYYY-MM-DD HH:MM": digits where digits belong, so no conversion can overflow.
    static const char kShape[] = "dddd-dd-dd dd:dd";
    if (text.size() != sizeof(kShape) - 1)
        return false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const bool digit = text[i] >= '0' && text[i] <= '9';
        if (kShape[i] == 'd' ? !digit : text[i] != kShape[i])
            return false;
    }
    auto number = [&](std::size_t at, std::size_t len) {
        int n = 0;
        for (std::size_t i = at; i < at + len; ++i)
            n = n * 10 + (text[i] - '0');
        return n;
    };
    const int year = number(0, 4), month = number(5, 2), day = number(8, 2);
    const int hour = number(11, 2), minute = number(14, 2);
    if (year < 1970 || month < 1 || month > 12 || day < 1 || day > daysInMonth(year, month) || hour < 0
        || hour > 23 || minute < 0 || minute > 59)
        return false;
    std::tm local{};
    local.tm_year = year - 1900;
    local.tm_mon = month - 1;
    local.tm_mday = day;
    local.tm_hour = hour;
    local.tm_min = minute;
    setFixedLocalTime(local);
    return true;
}
