/*
 * Applies easing::backInOut to progress; copies wrap a copy of the inner action.
 */
#include "platform/engine/EaseBackInOut.h"

#include "platform/base/Create.h"

namespace eng {

EaseBackInOut* EaseBackInOut::create(ActionInterval* action)
{
    return createAutoreleased<EaseBackInOut>(action);
}

float EaseBackInOut::ease(float t) const
{
    return easing::backInOut(t);
}

EaseBackInOut* EaseBackInOut::clone() const
{
    ActionInterval* copy = getInnerAction()->clone();
    return copy ? create(copy) : nullptr;
}

ActionEase* EaseBackInOut::reverse() const
{
    ActionInterval* back = getInnerAction()->reverse();
    // The curve has a back movement at both ends, so the reverse keeps the same easing class.
    return back ? EaseBackInOut::create(back) : nullptr;
}

} // namespace eng
