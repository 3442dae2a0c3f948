/*
 * Stores a callable and passes it the target, looked up at each call, not at creation.
 */
#include "platform/engine/CallFuncN.h"

#include "platform/base/Create.h"

namespace eng {

CallFuncN* CallFuncN::create(std::function<void(Node*)> function)
{
    return createAutoreleased<CallFuncN>(std::move(function));
}

bool CallFuncN::init(std::function<void(Node*)> function)
{
    // execute() calls function_ unchecked, so an empty one must be refused here.
    if (!function)
        return false;
    function_ = std::move(function);
    return true;
}

void CallFuncN::execute()
{
    function_(getTarget());
}

void CallFuncN::update(float)
{
    execute();
}

CallFuncN* CallFuncN::clone() const
{
    return create(function_);
}

CallFuncN* CallFuncN::reverse() const
{
    return clone();
}

} // namespace eng
