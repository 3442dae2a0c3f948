/*
 * Runs an action through the elastic-out curve and carries the period over into copies and
 * reverses.
 */
#include "platform/engine/EaseElasticOut.h"

#include "platform/base/Create.h"
#include "platform/engine/EaseElasticIn.h"

namespace eng {

EaseElasticOut* EaseElasticOut::create(ActionInterval* action, float period)
{
    return createAutoreleased<EaseElasticOut>(action, period);
}

float EaseElasticOut::ease(float t) const
{
    return easing::elasticOut(t, getPeriod());
}

EaseElasticOut* EaseElasticOut::clone() const
{
    ActionInterval* copy = getInnerAction()->clone();
    return copy ? create(copy, getPeriod()) : nullptr;
}

ActionEase* EaseElasticOut::reverse() const
{
    // 1 - elasticOut(1 - t) equals elasticIn(t) only for the same period, so the partner gets this
    // one.
    ActionInterval* back = getInnerAction()->reverse();
    return back ? EaseElasticIn::create(back, getPeriod()) : nullptr;
}

} // namespace eng
