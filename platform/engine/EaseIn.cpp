/*
 * Eases an action with t^rate, so a rate above 1 starts slowly: rate 2 gives 0.25 at half time.
 */
#include "platform/engine/EaseIn.h"

#include "platform/base/Create.h"

namespace eng {

EaseIn* EaseIn::create(ActionInterval* action, float rate)
{
    return createAutoreleased<EaseIn>(action, rate);
}

float EaseIn::ease(float t) const
{
    return easing::rateIn(t, getRate());
}

EaseIn* EaseIn::clone() const
{
    ActionInterval* copy = getInnerAction()->clone();
    return copy ? create(copy, getRate()) : nullptr;
}

ActionEase* EaseIn::reverse() const
{
    ActionInterval* back = getInnerAction()->reverse();
    // The rate must not be 0 here; 2 becomes 0.5.
    return back ? EaseIn::create(back, 1 / getRate()) : nullptr;
}

} // namespace eng
