/*
 * Both copies are built from the duration alone, so a reversed wait equals a cloned one.
 */
#include "platform/engine/DelayTime.h"

#include "platform/base/Create.h"

namespace eng {

DelayTime* DelayTime::create(float duration)
{
    return createAutoreleased<DelayTime>(duration);
}

DelayTime* DelayTime::clone() const
{
    return create(getDuration());
}

DelayTime* DelayTime::reverse() const
{
    return create(getDuration());
}

} // namespace eng
