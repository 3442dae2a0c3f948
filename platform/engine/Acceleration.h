#pragma once
#include "platform/base/Ref.h"

namespace eng {

// One accelerometer reading: x, y, z in g, and when it was taken (seconds).
class Acceleration : public Ref {
public:
    Acceleration() = default;
    Acceleration(double x_, double y_, double z_, double timestamp_ = 0) : x(x_), y(y_), z(z_), timestamp(timestamp_) {}

    double x = 0;
    double y = 0;
    double z = 0;
    double timestamp = 0;
};

} // namespace eng
