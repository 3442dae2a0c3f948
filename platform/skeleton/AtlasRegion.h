#pragma once
#include "platform/base/RefPtr.h"
#include "platform/skeleton/AtlasPage.h"

#include <string>

namespace eng {

// One picture on an atlas page, in pixels, with its texture coordinates. A value: attachments keep
// their own copy (and so keep the page alive).
struct AtlasRegion {
    std::string name;
    RefPtr<AtlasPage> page;
    int x = 0, y = 0;                          // top-left corner on the page
    int width = 0, height = 0;                 // pixels taken (before rotation)
    int originalWidth = 0, originalHeight = 0; // the untrimmed picture
    int offsetX = 0, offsetY = 0;              // taken pixels inside the untrimmed picture, from bottom-left
    bool rotate = false;                       // stored turned 90° clockwise on the page
    int index = -1;
    float u = 0, v = 0, u2 = 1, v2 = 1;        // (u, v) top-left, (u2, v2) bottom-right of the page area

    // Recomputes u, v, u2, v2 from the pixel rectangle and the page size (whole page when the page is
    // missing or has no size).
    void updateUVs();
};

} // namespace eng
