/*
 * Base behaviour that only tracks the target: stepping does nothing and isDone() is true at once,
 * so an action that lasts must override it.
 */
#include "platform/engine/Action.h"

namespace eng {

Action::~Action() = default;

void Action::startWithTarget(Node* target)
{
    originalTarget_ = target;
    target_ = target;
}

void Action::stop()
{
    target_ = nullptr;
}

void Action::step(float) {}

void Action::update(float) {}

bool Action::isDone() const
{
    return true;
}

} // namespace eng
