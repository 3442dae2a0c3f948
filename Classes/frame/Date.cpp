#include "frame/Date.h"

#include "platform/base/Create.h"
#include "platform/base/LocalTime.h"

namespace {

Date::Clock& dateClock()
{
    static Date::Clock c;
    return c;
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
    const std::optional<std::tm> local = eng::parseLocalTime(text);
    if (!local)
        return false;
    setFixedLocalTime(*local);
    return true;
}
