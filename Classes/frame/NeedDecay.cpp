/*
 * Works out how far the need meters fell between two launches and applies it to the stored values.
 * needDecayChange is pure arithmetic on day, hour and minute; applyNeedDecay feeds it the stored
 * time and the current one, then rewrites each meter.
 */
#include "frame/NeedDecay.h"

#include "frame/Date.h"
#include "platform/store/UserDefault.h"

#include <cstdint>
#include <string>

NeedDecayChange needDecayChange(int lastDay, int lastHour, int lastMinute, int day, int hour, int minute)
{
    if (day != lastDay)
        return {true, 0};
    // Widened to 64 bits so that an extreme stored value cannot overflow the subtraction. Only
    // hour numbers count: 9:50 to 12:10 is 3 hours and lowers by 30.
    const std::int64_t hours = std::int64_t(hour) - lastHour;
    if (hours >= 1 && hours <= 4)
        return {false, 10.0f * static_cast<float>(hours)};
    if (hours != 0)
        return {true, 0};
    const std::int64_t minutes = std::int64_t(minute) - lastMinute;
    if (minutes <= 10)
        return {false, 3};
    if (minutes <= 30)
        return {false, 6};
    if (minutes <= 50)
        return {false, 9};
    if (minutes <= 60)
        return {false, 12};
    return {};  // cannot happen within one hour of a real clock; a stored value out of range changes nothing
}

void applyNeedDecay(const Date& now)
{
    eng::UserDefault* store = eng::UserDefault::getInstance();
    const NeedDecayChange change =
        needDecayChange(store->getIntegerForKey("LastDate"), store->getIntegerForKey("LastHour"),
                        store->getIntegerForKey("LastMinute"), now.getDay(), now.getHours(), now.getMinutes());
    for (int tag = kFirstMeterTag; tag <= kLastMeterTag; ++tag) {
        const std::string key = "View" + std::to_string(tag);
        const float value = change.empty ? 0.0f : store->getFloatForKey(key) - change.lowerBy;
        store->setFloatForKey(key, value);
        store->flush();
    }
}
