/*
 * Eases an action with the elastic-in curve at its own period, which copies and reverses take
 * over.
 */
#include "platform/engine/EaseElasticIn.h"

#include "platform/base/Create.h"
#include "platform/engine/EaseElasticOut.h"

namespace eng {

EaseElasticIn* EaseElasticIn::create(ActionInterval* action, float period)
{
    return createAutoreleased<EaseElasticIn>(action, period);
}

float EaseElasticIn::ease(float t) const
{
    return easing::elasticIn(t, getPeriod());
}

EaseElasticIn* EaseElasticIn::clone() const
{
    ActionInterval* copy = getInnerAction()->clone();
    // The period has to be passed: without it create() would quietly fall back to the default 0.3.
    return copy ? create(copy, getPeriod()) : nullptr;
}

ActionEase* EaseElasticIn::reverse() const
{
    ActionInterval* back = getInnerAction()->reverse();
    return back ? EaseElasticOut::create(back, getPeriod()) : nullptr;
}

} // namespace eng
