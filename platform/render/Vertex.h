#pragma once
#include "platform/base/Color.h"

namespace eng {

// One vertex as the renderer draws it: a position already transformed into the target's space (design
// units for the frame, pixels for a render texture), a colour in bytes and a texture coordinate
// (u to the right, v downward: v = 0 is the top row of the image).
struct V2F_C4B_T2F {
    float x = 0, y = 0;
    Color4B color;
    float u = 0, v = 0;
};

// Four vertices of a textured quad: bottom-left, bottom-right, top-left, top-right (drawn as two triangles
// bl-br-tl and br-tr-tl). The names say where a vertex sits for an upright, unflipped picture.
struct V2F_C4B_T2F_Quad {
    V2F_C4B_T2F bl, br, tl, tr;
};

} // namespace eng
