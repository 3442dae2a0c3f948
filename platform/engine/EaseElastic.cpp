/*
 * Keeps the period that the elastic eases pass to their curves.
 */
#include "platform/engine/EaseElastic.h"

namespace eng {

bool EaseElastic::initWithAction(ActionInterval* action, float period)
{
    period_ = period;
    return ActionEase::initWithAction(action);
}

} // namespace eng
