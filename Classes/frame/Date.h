#pragma once
// A local date value: a point in time (seconds and microseconds since the epoch) with the local calendar
// fields the system's local-time conversion gives for it. Its "current time" comes from a replaceable clock,
// so tests and `tobble --clock` can fix the local time that start-up sees.
#include "platform/base/Ref.h"

#include <chrono>
#include <ctime>
#include <functional>
#include <string>

class Date : public eng::Ref {
public:
    using Clock = std::function<std::chrono::system_clock::time_point()>;

    // A new autoreleased Date holding the clock's current time in local time; never null. Game thread only.
    static Date* createWithCurrentTime();

    // Replaces the clock (nullptr restores the system clock). Game thread only.
    static void setClockForTesting(Clock clock);
    // Fixes the clock at the local time `local` (its day, month, year, hour, minute and second are used;
    // a time in a daylight-saving gap moves as the system moves it). Game thread only.
    static void setFixedLocalTime(const std::tm& local);
    // Fixes the clock at a local time written "YYYY-MM-DD HH:MM"; false (clock unchanged) when the text is
    // not a valid date and time in that form. Game thread only.
    static bool setFixedLocalTime(const std::string& text);

    // Day of the month, 1 to 31.
    int getDay() const { return local_.tm_mday; }
    // Hour of the day, 0 to 23.
    int getHours() const { return local_.tm_hour; }
    // Minute of the hour, 0 to 59.
    int getMinutes() const { return local_.tm_min; }
    // Seconds since the epoch.
    std::time_t getSeconds() const { return seconds_; }
    // Microseconds within the second, 0 to 999999.
    long getMicroseconds() const { return microseconds_; }

    // Holds `when` and its local calendar fields (zeroed when the system cannot convert it); returns true.
    bool init(std::chrono::system_clock::time_point when);

private:
    std::time_t seconds_ = 0;
    long microseconds_ = 0;
    std::tm local_{};
};
