/*
 * Stores a callable and runs it on each update, whatever the progress value.
 */
#include "platform/engine/CallFunc.h"

#include "platform/base/Create.h"

namespace eng {

CallFunc* CallFunc::create(std::function<void()> function)
{
    return createAutoreleased<CallFunc>(std::move(function));
}

bool CallFunc::init(std::function<void()> function)
{
    // Calling an empty std::function throws, so execute() relies on this check.
    if (!function)
        return false;
    function_ = std::move(function);
    return true;
}

void CallFunc::execute()
{
    function_();
}

void CallFunc::update(float)
{
    execute();
}

CallFunc* CallFunc::clone() const
{
    // Copies the callable; captured pointers still refer to the same objects.
    return create(function_);
}

CallFunc* CallFunc::reverse() const
{
    return clone();
}

} // namespace eng
