/*
 * Applies easing::bounceIn to progress around an inner action that does the real work.
 */
#include "platform/engine/EaseBounceIn.h"

#include "platform/base/Create.h"
#include "platform/engine/EaseBounceOut.h"

namespace eng {

EaseBounceIn* EaseBounceIn::create(ActionInterval* action)
{
    return createAutoreleased<EaseBounceIn>(action);
}

float EaseBounceIn::ease(float t) const
{
    return easing::bounceIn(t);
}

EaseBounceIn* EaseBounceIn::clone() const
{
    ActionInterval* copy = getInnerAction()->clone();
    return copy ? create(copy) : nullptr;
}

ActionEase* EaseBounceIn::reverse() const
{
    ActionInterval* back = getInnerAction()->reverse();
    // Reversal moves the bounces from the start to the end, which EaseBounceOut provides.
    return back ? EaseBounceOut::create(back) : nullptr;
}

} // namespace eng
