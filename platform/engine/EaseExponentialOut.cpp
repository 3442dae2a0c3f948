/*
 * Eases an action with the exponential-out curve, which does most of the move early: 0.96875 of it
 * by half time.
 */
#include "platform/engine/EaseExponentialOut.h"

#include "platform/base/Create.h"
#include "platform/engine/EaseExponentialIn.h"

namespace eng {

EaseExponentialOut* EaseExponentialOut::create(ActionInterval* action)
{
    return createAutoreleased<EaseExponentialOut>(action);
}

float EaseExponentialOut::ease(float t) const
{
    return easing::exponentialOut(t);
}

EaseExponentialOut* EaseExponentialOut::clone() const
{
    ActionInterval* copy = getInnerAction()->clone();
    return copy ? create(copy) : nullptr;
}

ActionEase* EaseExponentialOut::reverse() const
{
    // The partner curve tops out at 0.999, so the reversed move stops just short of full progress.
    ActionInterval* back = getInnerAction()->reverse();
    return back ? EaseExponentialIn::create(back) : nullptr;
}

} // namespace eng
