/*
 * Turns a region's pixel rectangle into fractions of its page's size.
 */
#include "platform/skeleton/AtlasRegion.h"

namespace eng {

void AtlasRegion::updateUVs()
{
    const int pageW = page ? page->getWidth() : 0;
    const int pageH = page ? page->getHeight() : 0;
    if (pageW <= 0 || pageH <= 0) {
        u = v = 0;
        u2 = v2 = 1;
        return;
    }
    // A rotated picture covers height × width page pixels.
    const int w = rotate ? height : width;
    const int h = rotate ? width : height;
    // A 20 × 10 region at (50, 0), rotated on a 100 × 100 page, gets u2 = 0.6 and v2 = 0.2.
    u = float(x) / float(pageW);
    v = float(y) / float(pageH);
    u2 = float(x + w) / float(pageW);
    v2 = float(y + h) / float(pageH);
}

} // namespace eng
