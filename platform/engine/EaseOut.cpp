/*
 * Eases an action with t^(1/rate), so a rate above 1 starts fast: rate 2 gives about 0.707 at half
 * time.
 */
#include "platform/engine/EaseOut.h"

#include "platform/base/Create.h"

namespace eng {

EaseOut* EaseOut::create(ActionInterval* action, float rate)
{
    return createAutoreleased<EaseOut>(action, rate);
}

float EaseOut::ease(float t) const
{
    return easing::rateOut(t, getRate());
}

EaseOut* EaseOut::clone() const
{
    ActionInterval* copy = getInnerAction()->clone();
    return copy ? create(copy, getRate()) : nullptr;
}

ActionEase* EaseOut::reverse() const
{
    ActionInterval* back = getInnerAction()->reverse();
    // Rate 2 becomes 0.5, which turns the curve into t^2.
    return back ? EaseOut::create(back, 1 / getRate()) : nullptr;
}

} // namespace eng
