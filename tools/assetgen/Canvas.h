#pragma once
#include "tools/assetgen/Rgba.h"

#include <functional>
#include <string>
#include <vector>

namespace assetgen {

// An RGBA picture in memory, row 0 at the top, with the few anti-aliased shapes the placeholders need.
// Shapes are given by a signed distance (negative inside) and blended source-over. Any thread; one canvas per thread.
class Canvas {
public:
    // A picture of w × h pixels filled with `fill` (transparent by default).
    Canvas(int w, int h, Rgba fill = {});

    int width() const { return width_; }
    int height() const { return height_; }
    // The pixel at (x, y); the caller keeps x and y inside the picture.
    Rgba at(int x, int y) const { return pixels_[static_cast<size_t>(y) * width_ + x]; }
    // Overwrites one pixel; points outside the picture are ignored.
    void set(int x, int y, Rgba c);
    // Blends `c` over the pixel with `coverage` (0..1) as an extra alpha factor; outside points are ignored.
    void blend(int x, int y, Rgba c, float coverage);

    // Signed distance of a pixel centre (x, y) from a shape's edge: negative inside.
    using Distance = std::function<float(float x, float y)>;
    // Fills the shape inside the box (x0, y0)-(x1, y1) and draws `outlineWidth` pixels of outline inside its edge.
    void fillShape(float x0, float y0, float x1, float y1, const Distance& distance, Rgba fill, Rgba outline,
                   float outlineWidth);
    // A rounded rectangle from (x0, y0) to (x1, y1) with corner radius `radius`.
    void roundRect(float x0, float y0, float x1, float y1, float radius, Rgba fill, Rgba outline, float outlineWidth);
    // An ellipse centred at (cx, cy) with radii rx, ry.
    void ellipse(float cx, float cy, float rx, float ry, Rgba fill, Rgba outline = {}, float outlineWidth = 0);
    // A ring: the band between the ellipse (rx, ry) and one `thickness` pixels smaller.
    void ring(float cx, float cy, float rx, float ry, float thickness, Rgba colour);
    // A thick line with round ends from (x0, y0) to (x1, y1).
    void line(float x0, float y0, float x1, float y1, float thickness, Rgba colour);
    // A filled star with `points` tips, outer radius r and inner radius r × inner, centred at (cx, cy).
    void star(float cx, float cy, float r, float inner, int points, Rgba fill, Rgba outline, float outlineWidth);
    // Fills the whole picture with a top-to-bottom gradient.
    void verticalGradient(Rgba top, Rgba bottom);
    // Draws `src` with its top-left corner at (x, y), blended source-over.
    void draw(const Canvas& src, int x, int y);

    // Writes the picture as a PNG with alpha (through SDL2_image); false with a message in `error` on failure.
    bool savePng(const std::string& path, std::string& error) const;

private:
    int width_;
    int height_;
    std::vector<Rgba> pixels_;
};

} // namespace assetgen
