/*
 * Runs an action's progress through the bounce-out curve and rebuilds the pair when it is copied
 * or reversed.
 */
#include "platform/engine/EaseBounceOut.h"

#include "platform/base/Create.h"
#include "platform/engine/EaseBounceIn.h"

namespace eng {

EaseBounceOut* EaseBounceOut::create(ActionInterval* action)
{
    return createAutoreleased<EaseBounceOut>(action);
}

float EaseBounceOut::ease(float t) const
{
    return easing::bounceOut(t);
}

EaseBounceOut* EaseBounceOut::clone() const
{
    ActionInterval* copy = getInnerAction()->clone();
    return copy ? create(copy) : nullptr;
}

ActionEase* EaseBounceOut::reverse() const
{
    // Bounce-out played backwards is bounce-in, since bounceIn(t) = 1 - bounceOut(1 - t), hence
    // the partner class.
    ActionInterval* back = getInnerAction()->reverse();
    return back ? EaseBounceIn::create(back) : nullptr;
}

} // namespace eng
