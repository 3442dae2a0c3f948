// The local date value and its replaceable clock.
#include "frame/Date.h"

#include "platform/base/AutoreleasePool.h"

#include <gtest/gtest.h>

namespace {

// Puts the system clock back when a test leaves its scope, also after a failed ASSERT returns
// early, so a replaced clock cannot reach the next test. The dates made here are autoreleased and
// no frame runs in these tests, so the pool is drained by hand.
struct ClockReset {
    ~ClockReset()
    {
        Date::setClockForTesting(nullptr);
        eng::AutoreleasePool::instance().drain();
    }
};

} // namespace

TEST(DateTest, FixedLocalTimeFromText)
{
    ClockReset reset;
    struct TextCase {
        const char* text;
        bool valid;
        int day, hours, minutes;
    };
    // The form is exact: two-digit fields, one space, nothing after the minutes. The row with
    // "+024" has the right length but a sign where a digit must stand. Dates are checked against
    // the calendar, so 1900, divisible by 100 but not by 400, has no 29 February.
    const TextCase kCases[] = {
        {"2024-03-05 09:05", true, 5, 9, 5},
        {"2024-02-29 23:59", true, 29, 23, 59},   // a leap day
        {"2000-02-29 00:00", true, 29, 0, 0},     // divisible by 400
        {"2024-12-31 12:30", true, 31, 12, 30},
        {"2023-02-29 10:00", false, 0, 0, 0},     // no such day
        {"1900-02-29 10:00", false, 0, 0, 0},
        {"2024-04-31 10:00", false, 0, 0, 0},
        {"2024-13-01 10:00", false, 0, 0, 0},
        {"2024-00-01 10:00", false, 0, 0, 0},
        {"2024-03-05 24:00", false, 0, 0, 0},
        {"2024-03-05 09:60", false, 0, 0, 0},
        {"2024-3-05 09:05", false, 0, 0, 0},
        {"2024-03-05T09:05", false, 0, 0, 0},
        {"2024-03-05 09:05 ", false, 0, 0, 0},
        {"+024-03-05 09:05", false, 0, 0, 0},
        {"", false, 0, 0, 0},
    };
    // No valid row shares day 17 or 06:07, so a rejected text that still moved the clock would
    // show.
    ASSERT_TRUE(Date::setFixedLocalTime(std::string("2030-01-17 06:07")));
    for (const TextCase& c : kCases) {
        SCOPED_TRACE(c.text);
        const bool accepted = Date::setFixedLocalTime(std::string(c.text));
        EXPECT_EQ(accepted, c.valid);
        const Date* now = Date::createWithCurrentTime();
        ASSERT_NE(now, nullptr);
        if (c.valid) {
            EXPECT_EQ((std::vector<int>{now->getDay(), now->getHours(), now->getMinutes()}),
                      (std::vector<int>{c.day, c.hours, c.minutes}));
            // Back to the base time, which the next rejected row is compared with.
            ASSERT_TRUE(Date::setFixedLocalTime(std::string("2030-01-17 06:07")));
        } else {
            EXPECT_EQ((std::vector<int>{now->getDay(), now->getHours(), now->getMinutes()}),
                      (std::vector<int>{17, 6, 7}))
                << "a rejected text leaves the clock as it was";
        }
    }
}

TEST(DateTest, ClockGivesSecondsMicrosecondsAndLocalFields)
{
    ClockReset reset;
    using namespace std::chrono;
    const auto when = system_clock::from_time_t(1700000000) + microseconds(123456);
    Date::setClockForTesting([when] { return when; });
    const Date* a = Date::createWithCurrentTime();
    EXPECT_EQ(a->getSeconds(), 1700000000);
    EXPECT_EQ(a->getMicroseconds(), 123456);
    std::time_t t = 1700000000;
    // The expected fields come from the machine's own time zone, so the test holds wherever it
    // runs.
    std::tm local{};
    localtime_r(&t, &local);
    EXPECT_EQ(a->getDay(), local.tm_mday);
    EXPECT_EQ(a->getHours(), local.tm_hour);
    EXPECT_EQ(a->getMinutes(), local.tm_min);

    // Before the epoch the microseconds stay within the second.
    const auto before = system_clock::from_time_t(0) - microseconds(1);
    Date::setClockForTesting([before] { return before; });
    const Date* b = Date::createWithCurrentTime();
    // One microsecond before the epoch is second -1 plus 999999 microseconds; rounding toward zero
    // would give second 0 and -1 microseconds.
    EXPECT_EQ(b->getSeconds(), -1);
    EXPECT_EQ(b->getMicroseconds(), 999999);

    // A std::tm as the harness gives it.
    std::tm fixed{};
    // std::tm counts years from 1900 and months from 0, so this is 14 July 2024, 18:42.
    fixed.tm_year = 2024 - 1900;
    fixed.tm_mon = 6;
    fixed.tm_mday = 14;
    fixed.tm_hour = 18;
    fixed.tm_min = 42;
    Date::setFixedLocalTime(fixed);
    const Date* c = Date::createWithCurrentTime();
    EXPECT_EQ((std::vector<int>{c->getDay(), c->getHours(), c->getMinutes()}), (std::vector<int>{14, 18, 42}));

    // Without a clock the system's time is used.
    Date::setClockForTesting(nullptr);
    const auto sysNow = system_clock::to_time_t(system_clock::now());
    const Date* d = Date::createWithCurrentTime();
    // The two clock readings are taken one after the other and may fall in different seconds.
    EXPECT_LE(std::abs(static_cast<long long>(d->getSeconds() - sysNow)), 2);
    EXPECT_EQ(d->getReferenceCount(), 1u) << "autoreleased: the pool holds the one reference";
}
