/*
 * Eases an action with the elastic curve that swings at both ends.
 */
#include "platform/engine/EaseElasticInOut.h"

#include "platform/base/Create.h"

namespace eng {

EaseElasticInOut* EaseElasticInOut::create(ActionInterval* action, float period)
{
    return createAutoreleased<EaseElasticInOut>(action, period);
}

float EaseElasticInOut::ease(float t) const
{
    return easing::elasticInOut(t, getPeriod());
}

EaseElasticInOut* EaseElasticInOut::clone() const
{
    ActionInterval* copy = getInnerAction()->clone();
    return copy ? create(copy, getPeriod()) : nullptr;
}

ActionEase* EaseElasticInOut::reverse() const
{
    // The curve is its own mirror, f(t) = 1 - f(1 - t), so the reversed action keeps both class
    // and period.
    ActionInterval* back = getInnerAction()->reverse();
    return back ? EaseElasticInOut::create(back, getPeriod()) : nullptr;
}

} // namespace eng
