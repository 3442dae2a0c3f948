/*
 * Builds the badge from plain coloured quads: a stack of red strips approximates the disc, then
 * three white bars form the microphone. The white parts come last so that they lie over the red.
 */
#include "desktop/MicrophoneMarker.h"

#include "platform/base/Color.h"
#include "platform/render/Renderer.h"

#include <algorithm>
#include <cmath>

namespace {

// The null texture makes the quad plain colour, so the 0..1 texture coordinates have no effect on
// it.
void fill(eng::Renderer& renderer, float x, float y, float w, float h, const eng::Color4B& color)
{
    renderer.drawQuad(nullptr,
                      eng::Renderer::makeQuad(eng::AffineTransform::IDENTITY, eng::Rect(x, y, w, h), 0, 0, 1, 1, color));
}

} // namespace

void drawMicrophoneMarker(eng::Renderer& renderer)
{
    const eng::Color4B red(220, 30, 40, 255), white(255, 255, 255, 255);
    const float cx = kMicrophoneMarkerX, cy = kMicrophoneMarkerY, r = kMicrophoneMarkerRadius;
    // A disc out of horizontal strips: untextured quads are all the renderer needs.
    constexpr int kStrips = 20;
    for (int i = 0; i < kStrips; ++i) {
        // With radius 30 a strip is 3 units high; the first has its middle at -28.5 and is
        // sqrt(900 - 812.25), about 9.4, wide to either side.
        const float y0 = -r + 2 * r * float(i) / kStrips, y1 = -r + 2 * r * float(i + 1) / kStrips;
        const float mid = (y0 + y1) / 2;
        const float half = std::sqrt(std::max(0.0f, r * r - mid * mid));
        fill(renderer, cx - half, cy + y0, 2 * half, y1 - y0, red);
    }
    fill(renderer, cx - 6, cy - 4, 12, 22, white);     // capsule
    fill(renderer, cx - 1.5f, cy - 14, 3, 10, white);  // stem
    fill(renderer, cx - 9, cy - 15, 18, 3, white);     // foot
}
