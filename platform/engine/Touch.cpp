#include "platform/engine/Touch.h"

namespace eng {

void Touch::setTouchInfo(int id, const Vec2& location, const Vec2& viewLocation)
{
    id_ = id;
    location_ = previous_ = start_ = location;
    viewLocation_ = previousView_ = startView_ = viewLocation;
}

void Touch::moveTo(const Vec2& location, const Vec2& viewLocation)
{
    previous_ = location_;
    previousView_ = viewLocation_;
    location_ = location;
    viewLocation_ = viewLocation;
}

} // namespace eng
