/*
 * Eases an action along a quarter sine wave that ends slowly: about 0.707 at half time.
 */
#include "platform/engine/EaseSineOut.h"

#include "platform/base/Create.h"
#include "platform/engine/EaseSineIn.h"

namespace eng {

EaseSineOut* EaseSineOut::create(ActionInterval* action)
{
    return createAutoreleased<EaseSineOut>(action);
}

float EaseSineOut::ease(float t) const
{
    return easing::sineOut(t);
}

EaseSineOut* EaseSineOut::clone() const
{
    ActionInterval* copy = getInnerAction()->clone();
    return copy ? create(copy) : nullptr;
}

ActionEase* EaseSineOut::reverse() const
{
    ActionInterval* back = getInnerAction()->reverse();
    // sineIn(t) is 1 - sineOut(1 - t), so the partner retraces the curve backwards.
    return back ? EaseSineIn::create(back) : nullptr;
}

} // namespace eng
