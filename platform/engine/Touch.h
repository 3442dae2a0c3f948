#pragma once
#include "platform/base/Ref.h"
#include "platform/base/Vec2.h"

namespace eng {

// One finger on the screen. Locations are design units with the origin at the bottom-left (y up); the
// view location has its origin at the top-left (y down). Game thread only.
class Touch : public Ref {
public:
    Touch() = default;

    // Starts the touch `id` at `location` (also its start and previous location); `viewLocation` is the
    // same point measured from the top-left.
    void setTouchInfo(int id, const Vec2& location, const Vec2& viewLocation);
    // Moves the touch: the old location becomes the previous one.
    void moveTo(const Vec2& location, const Vec2& viewLocation);

    int getID() const { return id_; }
    Vec2 getLocation() const { return location_; }
    Vec2 getPreviousLocation() const { return previous_; }
    Vec2 getStartLocation() const { return start_; }
    // location - previous location.
    Vec2 getDelta() const { return location_ - previous_; }
    Vec2 getLocationInView() const { return viewLocation_; }
    Vec2 getPreviousLocationInView() const { return previousView_; }
    Vec2 getStartLocationInView() const { return startView_; }

private:
    int id_ = 0;
    Vec2 location_, previous_, start_;
    Vec2 viewLocation_, previousView_, startView_;
};

} // namespace eng
