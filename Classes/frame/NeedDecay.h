#pragma once
// How the six need meters ("View112" .. "View117") fall between two launches. Only the day of the month,
// the hour and the minute of the last launch are kept ("LastDate", "LastHour", "LastMinute"), so month and
// year never count. There is no lower bound: repeated launches keep lowering a meter below 0.

class Date;

// The change every meter gets: emptied (set to 0) or lowered by `lowerBy`.
struct NeedDecayChange {
    bool empty = false;
    float lowerBy = 0;
    bool operator==(const NeedDecayChange&) const = default;
};

// First meter tag (care) and last (sleep): care, dress, food, toilet, bath, sleep.
inline constexpr int kFirstMeterTag = 112;
inline constexpr int kLastMeterTag = 117;

// The change for a launch at (day, hour, minute) after one at (lastDay, lastHour, lastMinute): another day
// empties; same day: 1 to 4 hours later lowers by 10 per hour, any other hour difference empties; same hour:
// a minute difference up to 10 (also 0 and negative) lowers by 3, 11-30 by 6, 31-50 by 9, 51-60 by 12.
// Stored values arrive from outside, so any int is accepted without overflow.
NeedDecayChange needDecayChange(int lastDay, int lastHour, int lastMinute, int day, int hour, int minute);

// Applies needDecayChange for `now` against the stored launch keys to every meter, tag 112 to 117 in order,
// each read, changed, written and flushed in turn. Game thread only.
void applyNeedDecay(const Date& now);
