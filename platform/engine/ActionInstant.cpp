#include "platform/engine/ActionInstant.h"

namespace eng {

void ActionInstant::startWithTarget(Node* target)
{
    FiniteTimeAction::startWithTarget(target);
    done_ = false;
}

void ActionInstant::step(float)
{
    // Set first: a call-back that restarts this action from inside update() must not be marked done.
    done_ = true;
    update(1);
}

} // namespace eng
