/*
 * Draws text into canvases with SDL2_ttf. check(), line() and fit() take the lock and then call
 * font() and render(), which expect it to be held already. A font is opened once per size and kept
 * until the destructor closes it. When a font cannot be opened or a line cannot be drawn, the
 * drawing calls give a 1 × 1 canvas and no message, so check() is the way to learn of a bad font
 * path.
 */
#include "tools/assetgen/TextRenderer.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_ttf.h>

#include <algorithm>
#include <vector>

namespace assetgen {

namespace {
// Splits `text` into pieces that each end just after a break character, so wrapping keeps the characters.
std::vector<std::string> breakPieces(const std::string& text) {
    std::vector<std::string> pieces;
    std::string piece;
    for (char c : text) {
        // '(' starts a new piece, while the other break characters end one: "Cap_a(2)" becomes
        // "Cap_", "a" and "(2)".
        if (c == '(' && !piece.empty()) {
            pieces.push_back(piece);
            piece.clear();
        }
        piece += c;
        if (c == '_' || c == ' ' || c == '-') {
            pieces.push_back(piece);
            piece.clear();
        }
    }
    if (!piece.empty()) pieces.push_back(piece);
    return pieces;
}
} // namespace

TextRenderer::TextRenderer(std::string fontPath) : fontPath_(std::move(fontPath)) {}

TextRenderer::~TextRenderer() {
    for (auto& [size, font] : fonts_) TTF_CloseFont(font);
}

bool TextRenderer::check(std::string& error) {
    std::lock_guard guard(lock_);
    if (font(24)) return true;
    error = "cannot open the font " + fontPath_ + ": " + TTF_GetError();
    return false;
}

TTF_Font* TextRenderer::font(int size) {
    auto found = fonts_.find(size);
    if (found != fonts_.end()) return found->second;
    TTF_Font* opened = TTF_OpenFont(fontPath_.c_str(), size);
    // Only a font that opened is stored, so a size that failed is tried again on the next call.
    if (opened) fonts_[size] = opened;
    return opened;
}

Canvas TextRenderer::render(const std::string& text, int size, Rgba colour) {
    TTF_Font* f = font(size);
    if (!f || text.empty()) return Canvas(1, 1);
    SDL_Surface* rendered = TTF_RenderUTF8_Blended(f, text.c_str(), SDL_Color{colour.r, colour.g, colour.b, colour.a});
    if (!rendered) return Canvas(1, 1);
    // This format puts the bytes in the order R, G, B, A on any machine, which the copy below
    // relies on. Rows lie `pitch` bytes apart, which can be more than 4 × width.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(rendered, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(rendered);
    if (!rgba) return Canvas(1, 1);
    Canvas out(rgba->w, rgba->h);
    SDL_LockSurface(rgba);
    for (int y = 0; y < rgba->h; ++y) {
        const auto* row = static_cast<const uint8_t*>(rgba->pixels) + static_cast<ptrdiff_t>(y) * rgba->pitch;
        for (int x = 0; x < rgba->w; ++x) out.set(x, y, {row[4 * x], row[4 * x + 1], row[4 * x + 2], row[4 * x + 3]});
    }
    SDL_UnlockSurface(rgba);
    SDL_FreeSurface(rgba);
    return out;
}

Canvas TextRenderer::line(const std::string& text, int size, Rgba colour) {
    std::lock_guard guard(lock_);
    return render(text, size, colour);
}

Canvas TextRenderer::fit(const std::string& text, int maxWidth, int maxHeight, Rgba colour, int maxSize) {
    std::lock_guard guard(lock_);
    const std::vector<std::string> pieces = breakPieces(text);
    // From 48 the sizes tried are 43, 38, 34, 30, 27, 24, 21, 18 and 16, then one less each time
    // down to 7. A box less than 7 pixels high skips the loop.
    for (int size = std::min(maxSize, maxHeight); size >= 7; size = size > 16 ? size * 9 / 10 : size - 1) {
        TTF_Font* f = font(size);
        if (!f) return Canvas(1, 1);
        auto widthOf = [&](const std::string& s) {
            int w = 0, h = 0;
            TTF_SizeUTF8(f, s.c_str(), &w, &h);
            return w;
        };
        std::vector<std::string> lines;
        bool fits = true;
        for (const std::string& piece : pieces) {
            // Greedy wrapping: a piece joins the current line if the joined text still fits. A
            // piece too wide on its own rules out this size, since it cannot be split further.
            if (!lines.empty() && widthOf(lines.back() + piece) <= maxWidth) {
                lines.back() += piece;
            } else {
                if (widthOf(piece) > maxWidth) fits = false;
                lines.push_back(piece);
            }
        }
        const int lineHeight = TTF_FontLineSkip(f);
        if (!fits || lineHeight * static_cast<int>(lines.size()) > maxHeight) continue;
        int width = 1;
        std::vector<Canvas> rendered;
        for (const std::string& l : lines) {
            // render() and not line(), because lock_ is held here and a std::mutex must not be
            // locked twice by one thread.
            rendered.push_back(render(l, size, colour));
            width = std::max(width, rendered.back().width());
        }
        Canvas out(width, lineHeight * static_cast<int>(lines.size()));
        for (size_t i = 0; i < rendered.size(); ++i)
            out.draw(rendered[i], (width - rendered[i].width()) / 2, static_cast<int>(i) * lineHeight);
        return out;
    }
    return Canvas(1, 1);
}

} // namespace assetgen
