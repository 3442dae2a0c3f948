/*
 * Eases an action with a power curve mirrored around half time, where it gives 0.5 for any finite
 * rate.
 */
#include "platform/engine/EaseInOut.h"

#include "platform/base/Create.h"

namespace eng {

EaseInOut* EaseInOut::create(ActionInterval* action, float rate)
{
    return createAutoreleased<EaseInOut>(action, rate);
}

float EaseInOut::ease(float t) const
{
    return easing::rateInOut(t, getRate());
}

EaseInOut* EaseInOut::clone() const
{
    ActionInterval* copy = getInnerAction()->clone();
    return copy ? create(copy, getRate()) : nullptr;
}

ActionEase* EaseInOut::reverse() const
{
    ActionInterval* back = getInnerAction()->reverse();
    // Inverts the exponent, 4 to 0.25, so it must not be 0.
    return back ? EaseInOut::create(back, 1 / getRate()) : nullptr;
}

} // namespace eng
