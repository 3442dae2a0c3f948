/*
 * Applies easing::backOut to progress and pairs with EaseBackIn for reversal.
 */
#include "platform/engine/EaseBackOut.h"

#include "platform/base/Create.h"
#include "platform/engine/EaseBackIn.h"

namespace eng {

EaseBackOut* EaseBackOut::create(ActionInterval* action)
{
    return createAutoreleased<EaseBackOut>(action);
}

float EaseBackOut::ease(float t) const
{
    return easing::backOut(t);
}

EaseBackOut* EaseBackOut::clone() const
{
    ActionInterval* copy = getInnerAction()->clone();
    // An inner action that yields no copy makes the whole clone nullptr, so callers must check.
    return copy ? create(copy) : nullptr;
}

ActionEase* EaseBackOut::reverse() const
{
    ActionInterval* back = getInnerAction()->reverse();
    return back ? EaseBackIn::create(back) : nullptr;
}

} // namespace eng
