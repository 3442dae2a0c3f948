#pragma once
#include "tools/assetgen/Canvas.h"

#include <map>
#include <mutex>
#include <string>

typedef struct _TTF_Font TTF_Font;

namespace assetgen {

// Renders labels with SDL2_ttf from one font file, wrapped and sized to fit a box. Safe from any thread:
// every font call is made under one lock (rendering is a small part of the work).
class TextRenderer {
public:
    // Uses the TrueType font at `fontPath`; nothing is opened until the first label.
    explicit TextRenderer(std::string fontPath);
    ~TextRenderer();
    TextRenderer(const TextRenderer&) = delete;
    TextRenderer& operator=(const TextRenderer&) = delete;

    // Whether the font file can be opened; false with a message in `error` when it cannot.
    bool check(std::string& error);
    // `text` in `colour`, wrapped at '_', ' ', '-' and '(' and set in the largest size up to `maxSize` whose lines
    // fit into maxWidth × maxHeight pixels. Returns an empty 1 × 1 canvas when even 7 points do not fit.
    Canvas fit(const std::string& text, int maxWidth, int maxHeight, Rgba colour, int maxSize = 48);
    // `text` on one line at `size` points.
    Canvas line(const std::string& text, int size, Rgba colour);

private:
    TTF_Font* font(int size);  // under lock_
    Canvas render(const std::string& text, int size, Rgba colour);  // under lock_

    std::string fontPath_;
    std::mutex lock_;
    std::map<int, TTF_Font*> fonts_;
};

} // namespace assetgen
