#pragma once
#include "platform/base/Vec2.h"

namespace eng {

// The two control points and the end point of a cubic Bézier curve that starts at the node's position.
struct BezierConfig {
    Vec2 controlPoint_1;
    Vec2 controlPoint_2;
    Vec2 endPosition;
};

} // namespace eng
