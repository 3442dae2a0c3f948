/*
 * Keeps the exponent that the rate-based eases pass to their curves.
 */
#include "platform/engine/EaseRateAction.h"

namespace eng {

bool EaseRateAction::initWithAction(ActionInterval* action, float rate)
{
    rate_ = rate;
    return ActionEase::initWithAction(action);
}

} // namespace eng
