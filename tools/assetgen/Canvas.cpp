/*
 * Draws anti-aliased shapes into a pixel buffer in memory and saves it as a PNG. Each shape method
 * supplies a bounding box and a signed distance function to fillShape, which turns distance into
 * coverage and passes it to blend. Coordinates are pixels with y growing downwards, and pixel
 * centres lie at half units. Drawing order matters, since later shapes are blended over earlier
 * ones.
 */
#include "tools/assetgen/Canvas.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace assetgen {

namespace {
float clamp01(float v) { return std::clamp(v, 0.0f, 1.0f); }

// Distance from p to the segment a-b.
float segmentDistance(float px, float py, float ax, float ay, float bx, float by) {
    const float dx = bx - ax, dy = by - ay;
    const float len2 = dx * dx + dy * dy;
    // The projection is clamped to the segment, which gives lines their round ends; a zero-length
    // segment uses its start point instead of dividing by zero.
    const float t = len2 > 0 ? clamp01(((px - ax) * dx + (py - ay) * dy) / len2) : 0.0f;
    return std::hypot(px - (ax + t * dx), py - (ay + t * dy));
}
} // namespace

// Sizes below 1 become 1, so the buffer is never empty. The buffer's size is computed from width_
// and height_, so they must stay declared before pixels_.
Canvas::Canvas(int w, int h, Rgba fill)
    : width_(std::max(w, 1)), height_(std::max(h, 1)), pixels_(static_cast<size_t>(width_) * height_, fill) {}

void Canvas::set(int x, int y, Rgba c) {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
    pixels_[static_cast<size_t>(y) * width_ + x] = c;
}

void Canvas::blend(int x, int y, Rgba c, float coverage) {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
    const float sa = c.a / 255.0f * clamp01(coverage);
    if (sa <= 0) return;
    Rgba& d = pixels_[static_cast<size_t>(y) * width_ + x];
    const float da = d.a / 255.0f;
    // Colours are stored without premultiplied alpha, so the weighted sum is divided by the
    // resulting alpha. Half-covered opaque white over opaque black gives 128 grey, while over a
    // transparent pixel it stays white with alpha 128.
    const float oa = sa + da * (1 - sa);
    if (oa <= 0) return;
    auto channel = [&](uint8_t s, uint8_t t) {
        return static_cast<uint8_t>(std::lround((s * sa + t * da * (1 - sa)) / oa));
    };
    d = {channel(c.r, d.r), channel(c.g, d.g), channel(c.b, d.b), static_cast<uint8_t>(std::lround(oa * 255))};
}

void Canvas::fillShape(float x0, float y0, float x1, float y1, const Distance& distance, Rgba fill, Rgba outline,
                       float outlineWidth) {
    // The box is widened by a pixel for the soft edge and clipped to the picture. Nothing beyond
    // it is drawn, so callers must pass a box that holds the whole shape.
    const int ix0 = std::max(0, static_cast<int>(std::floor(x0)) - 1);
    const int iy0 = std::max(0, static_cast<int>(std::floor(y0)) - 1);
    const int ix1 = std::min(width_ - 1, static_cast<int>(std::ceil(x1)) + 1);
    const int iy1 = std::min(height_ - 1, static_cast<int>(std::ceil(y1)) + 1);
    for (int y = iy0; y <= iy1; ++y) {
        for (int x = ix0; x <= ix1; ++x) {
            const float d = distance(x + 0.5f, y + 0.5f);
            // Coverage falls from 1 half a pixel inside the edge to 0 half a pixel outside, so a
            // centre exactly on the edge gets 0.5.
            const float shape = clamp01(0.5f - d);
            if (shape <= 0) continue;
            if (outlineWidth > 0 && outline.a > 0) {
                // The outline colour covers the whole shape first, then the fill goes over a shape
                // shrunk by outlineWidth. With a width of 2 the fill starts at d = -1.5 and is
                // full at -2.5. A translucent fill therefore lets the outline colour show through.
                blend(x, y, outline, shape);
                blend(x, y, fill, clamp01(0.5f - (d + outlineWidth)));
            } else {
                blend(x, y, fill, shape);
            }
        }
    }
}

void Canvas::roundRect(float x0, float y0, float x1, float y1, float radius, Rgba fill, Rgba outline,
                       float outlineWidth) {
    const float cx = (x0 + x1) / 2, cy = (y0 + y1) / 2;
    const float hx = (x1 - x0) / 2, hy = (y1 - y0) / 2;
    // A radius above half the shorter side is reduced to it, giving a pill shape.
    const float r = std::min({radius, hx, hy});
    fillShape(x0, y0, x1, y1, [=](float x, float y) {
        const float qx = std::fabs(x - cx) - (hx - r), qy = std::fabs(y - cy) - (hy - r);
        const float outside = std::hypot(std::max(qx, 0.0f), std::max(qy, 0.0f));
        // The first term measures from the rounded corners and is 0 in the core; the second is
        // negative only there. For a 10 × 10 box with radius 2, the centre gives 0 - 3 - 2 = -5,
        // its distance from the sides.
        return outside + std::min(std::max(qx, qy), 0.0f) - r;
    }, fill, outline, outlineWidth);
}

void Canvas::ellipse(float cx, float cy, float rx, float ry, Rgba fill, Rgba outline, float outlineWidth) {
    if (rx <= 0 || ry <= 0) return;
    const float scale = std::min(rx, ry);
    fillShape(cx - rx, cy - ry, cx + rx, cy + ry, [=](float x, float y) {
        // Scaled-circle distance: exact for circles, close enough for the gentle ellipses used here.
        const float nx = (x - cx) / rx, ny = (y - cy) / ry;
        return (std::sqrt(nx * nx + ny * ny) - 1) * scale;
    }, fill, outline, outlineWidth);
}

void Canvas::ring(float cx, float cy, float rx, float ry, float thickness, Rgba colour) {
    if (rx <= 0 || ry <= 0) return;
    const float scale = std::min(rx, ry);
    fillShape(cx - rx, cy - ry, cx + rx, cy + ry, [=](float x, float y) {
        const float nx = (x - cx) / rx, ny = (y - cy) / ry;
        const float d = (std::sqrt(nx * nx + ny * ny) - 1) * scale;
        // The larger distance keeps only points inside the outer edge and outside the inner one.
        // With thickness 4, d = -2 gives -2, the middle of the band, and d = -6 gives 2, in the
        // hole.
        return std::max(d, -d - thickness);
    }, colour, {}, 0);
}

void Canvas::line(float x0, float y0, float x1, float y1, float thickness, Rgba colour) {
    const float h = thickness / 2;
    fillShape(std::min(x0, x1) - h, std::min(y0, y1) - h, std::max(x0, x1) + h, std::max(y0, y1) + h,
              [=](float x, float y) { return segmentDistance(x, y, x0, y0, x1, y1) - h; }, colour, {}, 0);
}

void Canvas::star(float cx, float cy, float r, float inner, int points, Rgba fill, Rgba outline, float outlineWidth) {
    // A star is the set of points whose radius is below the tip-to-valley profile at their angle.
    const float pi = std::numbers::pi_v<float>;
    fillShape(cx - r, cy - r, cx + r, cy + r, [=](float x, float y) {
        const float dx = x - cx, dy = y - cy;
        // Swapping the arguments and negating dy puts angle 0 straight up, so one tip points
        // upwards.
        const float angle = std::atan2(dx, -dy);
        const float sector = 2 * pi / points;
        // Adding a full turn keeps fmod's result from going negative. With 5 points a sector is 72
        // degrees: 0 degrees is a tip with edge r, and 36 degrees is a valley with edge r × inner.
        float t = std::fmod(angle + 2 * pi, sector) / sector;
        t = std::fabs(t - 0.5f) * 2;  // 1 at a tip, 0 at a valley
        const float edge = r * (inner + (1 - inner) * t);
        // The gap along the radius is longer than the true distance to a slanted side, so it is
        // scaled down.
        return (std::hypot(dx, dy) - edge) * 0.8f;
    }, fill, outline, outlineWidth);
}

void Canvas::verticalGradient(Rgba top, Rgba bottom) {
    for (int y = 0; y < height_; ++y) {
        // Dividing by height_ - 1 gives the last row a factor of exactly 1; a one-row picture
        // takes 0 to avoid dividing by zero.
        const Rgba c = Rgba::mix(top, bottom, height_ > 1 ? static_cast<float>(y) / (height_ - 1) : 0.0f);
        std::fill_n(pixels_.begin() + static_cast<long>(y) * width_, width_, c);
    }
}

void Canvas::draw(const Canvas& src, int x, int y) {
    for (int sy = 0; sy < src.height(); ++sy)
        for (int sx = 0; sx < src.width(); ++sx) blend(x + sx, y + sy, src.at(sx, sy), 1.0f);
}

bool Canvas::savePng(const std::string& path, std::string& error) const {
    // The surface borrows pixels_ without copying, so freeing it leaves the buffer alone. The row
    // pitch relies on Rgba being four bytes in r, g, b, a order.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(
        const_cast<Rgba*>(pixels_.data()), width_, height_, 32, width_ * 4, SDL_PIXELFORMAT_RGBA32);
    if (!surface) {
        error = SDL_GetError();
        return false;
    }
    const bool ok = IMG_SavePNG(surface, path.c_str()) == 0;
    if (!ok) error = IMG_GetError();
    SDL_FreeSurface(surface);
    return ok;
}

} // namespace assetgen
