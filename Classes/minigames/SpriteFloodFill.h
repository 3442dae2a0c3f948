#pragma once
// The page of the colouring book: a line-art picture turned into black outlines and fillable paper, filled
// area by area with a colour (or erased back to paper) and shown through a mutable texture.
//
// Coordinates: one unit per pixel, x to the right, y up from the page's bottom-left corner at the canvas
// node's origin; buffer row 0 is the page's bottom row (the display sprite is flipped to show it there).
// A fill takes the 4-connected area whose red, green and blue equal the tapped pixel's, runs to completion
// inside fillFromPoint and ends with one upload of the whole page; the fill itself allocates nothing.
//
// The per-pixel state has a fixed capacity of 1250 × 770 pixels inside the object (about 8.7 MB), so a
// canvas is made only by its factory, on the heap, and is not zeroed. Game thread only.
#include "platform/base/Color.h"
#include "platform/base/RefPtr.h"
#include "platform/base/Vec2.h"
#include "platform/engine/Layer.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

namespace eng {
class Sprite;
}
class Texture2DMutable;

class SpriteFloodFill : public eng::Layer {
public:
    // The largest page the canvas holds.
    static constexpr int kMaxWidth = 1250;
    static constexpr int kMaxHeight = 770;

    // One filled horizontal span: pixels x0 to x1 inclusive on row y.
    struct Range {
        int x0, x1, y;
    };
    // The spans still to be examined. The slot at `base` is never used and `top` points at the newest range,
    // so the stack is empty when top == base and holds at most count - 1 ranges.
    struct RangeStack {
        Range* base = nullptr;
        Range* top = nullptr;
        std::unique_ptr<Range[]> buffer;
        std::size_t count = 0;
    };

    // A new canvas without a page (autoreleased); nullptr when the layer cannot be set up or the memory
    // cannot be had.
    static SpriteFloodFill* create();
    ~SpriteFloodFill() override;
    bool init() override;

    // Builds the page from `page` (a sprite whose content size is the page size) with the picture
    // `pictureFile` drawn on its centre: dark pixels (red, green and blue all 79 or less, or not covered by
    // the page image) become outline, the rest paper. Shows the outlines, sets the fill colour to
    // (255, 50, 50, 255). Once per canvas. A page larger than 1250 × 770, a missing page or picture, or no
    // GL: one log line; the page is then 0 × 0 (too large or missing page) or all outline.
    void createTexture(eng::Sprite* page, const std::string& pictureFile);
    // Sets the colour fills paint with (its alpha is not used: painted pixels are opaque).
    void change_color(const eng::Color4B& color);
    // Fills the area under `point` (in the parent's coordinates) with the fill colour, or in erase mode
    // makes it paper again. A point outside the page or on an outline does nothing; otherwise the sound
    // "colour fill  tap.mp3" plays and the page is uploaded once, even when the area already has the colour
    // or lies less than a pixel left of or below the page. `color` is not used.
    void fillFromPoint(const eng::Vec2& point, const eng::Color4B& color);
    // Puts the binarised picture back (paper opaque white, outlines opaque black) and uploads once. The fill
    // colour and erase mode stay.
    void clearTexture();

    // Fills restore paper (the picture's colour with alpha 0) instead of painting. False when made.
    bool eraseMode = false;

    // Page size in pixels; 0 before createTexture.
    int getPageWidth() const { return pageWidth; }
    int getPageHeight() const { return pageHeight; }
    const eng::Color4B& getFillColor() const { return fillColor; }
    // The working colour / the binarised colour of page pixel (x, y); transparent black outside the page.
    eng::Color4B workingColorAt(int x, int y) const;
    eng::Color4B cleanColorAt(int x, int y) const;
    // The shown texture and its sprite (a child); null before createTexture.
    Texture2DMutable* getDisplayTexture() const { return displayTexture.get(); }
    eng::Sprite* getDisplaySprite() const { return displaySprite; }

private:
    SpriteFloodFill();

    void floodFillTexture(const eng::Vec2& point, const eng::Color4B& color);
    // Fills the run of matching pixels on row y through x; returns the run's right end. With
    // kTracksVisited, a marked pixel does not match.
    template <bool kTracksVisited>
    int linearFillFromX(int x, int y);
    // Fills every matching span touching row y between x0 and x1.
    template <bool kTracksVisited>
    void fillNeighbours(int x0, int x1, int y);
    bool checkPixel(uint32_t color, uint32_t seed) const;
    // Paints (or in erase mode restores and marks visited) `count` pixels from element `from`.
    void paint(std::size_t from, std::size_t count);
    template <bool kTracksVisited>
    void drainStack();

    static bool initStack(RangeStack& stack, std::size_t count);
    static void resetStack(RangeStack& stack);
    static bool checkStack(const RangeStack& stack);
    static void pushRange(RangeStack& stack, const Range& range);
    static Range popRange(RangeStack& stack);

    bool readPage(eng::Sprite* page, const std::string& pictureFile, uint8_t* rgba);
    void binarise(uint8_t* rgba);

    // Row-major, `pageWidth` pixels a row, like the texture buffer: element y × pageWidth + x. Left
    // unset when the canvas is made: only the page area is ever read, and createTexture writes all of it
    // first; zeroing 8.7 MB at every page change would only cost time.
    uint8_t visited[kMaxWidth * kMaxHeight];
    uint32_t pixelColors[kMaxWidth * kMaxHeight];
    uint32_t cleanColors[kMaxWidth * kMaxHeight];
    int pageWidth = 0;
    int pageHeight = 0;
    eng::Color4B fillColor{255, 50, 50, 255};
    uint32_t seedColor = 0;
    // Whether the fill in progress marks the pixels it writes (erase mode) or relies on the colour alone.
    bool tracksVisited = false;
    // What a fill writes for each pixel in paint mode (the fill colour, opaque).
    uint32_t paintColor = 0;
    RangeStack rangeStack;
    eng::RefPtr<Texture2DMutable> displayTexture;
    // The texture's buffer (RGBA8, same layout as the arrays); null before createTexture.
    uint8_t* shown = nullptr;
    eng::Sprite* displaySprite = nullptr;
};
