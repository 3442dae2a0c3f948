/*
 * Eases an action with the exponential-in curve and reverses into its exponential-out partner.
 */
#include "platform/engine/EaseExponentialIn.h"

#include "platform/base/Create.h"
#include "platform/engine/EaseExponentialOut.h"

namespace eng {

EaseExponentialIn* EaseExponentialIn::create(ActionInterval* action)
{
    return createAutoreleased<EaseExponentialIn>(action);
}

float EaseExponentialIn::ease(float t) const
{
    return easing::exponentialIn(t);
}

EaseExponentialIn* EaseExponentialIn::clone() const
{
    ActionInterval* copy = getInnerAction()->clone();
    return copy ? create(copy) : nullptr;
}

ActionEase* EaseExponentialIn::reverse() const
{
    // The two curves mirror each other apart from a 0.001 offset: at t = 0.5 this one gives
    // 0.03025, the partner 0.96875.
    ActionInterval* back = getInnerAction()->reverse();
    return back ? EaseExponentialOut::create(back) : nullptr;
}

} // namespace eng
