/*
 * Eases an action along half a cosine wave, passing 0.5 at half time.
 */
#include "platform/engine/EaseSineInOut.h"

#include "platform/base/Create.h"

namespace eng {

EaseSineInOut* EaseSineInOut::create(ActionInterval* action)
{
    return createAutoreleased<EaseSineInOut>(action);
}

float EaseSineInOut::ease(float t) const
{
    return easing::sineInOut(t);
}

EaseSineInOut* EaseSineInOut::clone() const
{
    ActionInterval* copy = getInnerAction()->clone();
    return copy ? create(copy) : nullptr;
}

ActionEase* EaseSineInOut::reverse() const
{
    ActionInterval* back = getInnerAction()->reverse();
    // The curve is symmetric, f(t) = 1 - f(1 - t), so it needs no partner class.
    return back ? EaseSineInOut::create(back) : nullptr;
}

} // namespace eng
