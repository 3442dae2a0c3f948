/*
 * Shapes progress with easing::backIn and delegates copying and reversing to the inner action.
 */
#include "platform/engine/EaseBackIn.h"

#include "platform/base/Create.h"
#include "platform/engine/EaseBackOut.h"

namespace eng {

EaseBackIn* EaseBackIn::create(ActionInterval* action)
{
    return createAutoreleased<EaseBackIn>(action);
}

float EaseBackIn::ease(float t) const
{
    return easing::backIn(t);
}

EaseBackIn* EaseBackIn::clone() const
{
    ActionInterval* copy = getInnerAction()->clone();
    return copy ? create(copy) : nullptr;
}

ActionEase* EaseBackIn::reverse() const
{
    // Played backwards, the pull-back at the start falls at the end, hence the Out counterpart.
    ActionInterval* back = getInnerAction()->reverse();
    return back ? EaseBackOut::create(back) : nullptr;
}

} // namespace eng
