/*
 * Eases an action along a quarter sine wave that starts slowly: about 0.293 at half time.
 */
#include "platform/engine/EaseSineIn.h"

#include "platform/base/Create.h"
#include "platform/engine/EaseSineOut.h"

namespace eng {

EaseSineIn* EaseSineIn::create(ActionInterval* action)
{
    return createAutoreleased<EaseSineIn>(action);
}

float EaseSineIn::ease(float t) const
{
    return easing::sineIn(t);
}

EaseSineIn* EaseSineIn::clone() const
{
    ActionInterval* copy = getInnerAction()->clone();
    return copy ? create(copy) : nullptr;
}

ActionEase* EaseSineIn::reverse() const
{
    ActionInterval* back = getInnerAction()->reverse();
    // sineOut(t) is 1 - sineIn(1 - t), so the partner retraces the curve backwards.
    return back ? EaseSineOut::create(back) : nullptr;
}

} // namespace eng
