/*
 * Wraps, measures and draws UTF-8 text. Changes to the text, font or box run layout, which
 * rebuilds lines_ and lineWidths_ together (they share an index) and sets the content size.
 * Alignment changes only mark the texture stale. draw asks getTexture, which rasterises when
 * textureDirty_ is set, so several changes between two draws cost one rasterisation.
 */
#include "platform/engine/Label.h"

#include "platform/engine/FontCache.h"
#include "platform/render/Renderer.h"
#include "platform/render/Texture2D.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <cstring>

namespace eng {
namespace {

// A missing font, an empty text and a failed measurement all give 0, which the wrapping code takes
// as fitting.
int textWidth(TTF_Font* font, const std::string& text)
{
    if (!font || text.empty())
        return 0;
    int w = 0, h = 0;
    return TTF_SizeUTF8(font, text.c_str(), &w, &h) == 0 ? w : 0;
}

// Byte length of the UTF-8 sequence starting with `lead`.
std::size_t utf8Length(unsigned char lead)
{
    // The top bits of the lead byte give the length: 0xC3 >> 5 is 6, so 2 bytes. A stray
    // continuation byte counts as 1, so loops over the text always advance.
    if (lead < 0x80) return 1;
    if ((lead >> 5) == 0x6) return 2;
    if ((lead >> 4) == 0xE) return 3;
    if ((lead >> 3) == 0x1E) return 4;
    return 1;
}

// Splits a word wider than `maxWidth` between characters, appending the pieces to `out`; returns the last,
// still open piece.
std::string breakWord(TTF_Font* font, const std::string& word, int maxWidth, std::vector<std::string>& out)
{
    std::string piece;
    for (std::size_t i = 0; i < word.size();) {
        const std::size_t n = std::min(utf8Length(static_cast<unsigned char>(word[i])), word.size() - i);
        std::string next = piece + word.substr(i, n);
        // A piece keeps its first character even when that alone is wider than maxWidth, so no
        // empty piece is pushed.
        if (!piece.empty() && textWidth(font, next) > maxWidth) {
            out.push_back(piece);
            piece = word.substr(i, n);
        } else {
            piece = std::move(next);
        }
        i += n;
    }
    return piece;
}

// Greedy wrap of one paragraph at spaces.
void wrapParagraph(TTF_Font* font, const std::string& paragraph, int maxWidth, std::vector<std::string>& out)
{
    // An empty paragraph also ends here and is pushed as an empty line, which keeps the height of
    // blank lines.
    if (maxWidth <= 0 || textWidth(font, paragraph) <= maxWidth) {
        out.push_back(paragraph);
        return;
    }
    std::string line;
    std::size_t pos = 0;
    while (pos <= paragraph.size()) {
        std::size_t space = paragraph.find(' ', pos);
        if (space == std::string::npos)
            space = paragraph.size();
        const std::string word = paragraph.substr(pos, space - pos);
        pos = space + 1;
        // An empty line takes the word without a space, so a wrapped line never starts with one;
        // spaces inside a line are kept.
        const std::string candidate = line.empty() ? word : line + " " + word;
        if (textWidth(font, candidate) <= maxWidth) {
            line = candidate;
        } else {
            if (!line.empty())
                out.push_back(line);
            // The last piece of a broken word becomes the current line, so the next word can still
            // join it.
            line = textWidth(font, word) > maxWidth ? breakWord(font, word, maxWidth, out) : word;
        }
    }
    out.push_back(line);
}

} // namespace

Label* Label::create()
{
    return createAutoreleased<Label>();
}

Label* Label::createWithSystemFont(const std::string& text, const std::string& font, float fontSize,
                                   const Size& dimensions, TextHAlignment h, TextVAlignment v)
{
    // Until autorelease is called the label belongs to this function, so a failed init deletes it
    // directly.
    auto* label = new Label();
    if (!label->initWithFont(text, font, fontSize, dimensions, h, v)) {
        delete label;
        return nullptr;
    }
    label->autorelease();
    return label;
}

Label* Label::createWithTTF(const std::string& text, const std::string& fontFile, float fontSize,
                            const Size& dimensions, TextHAlignment h, TextVAlignment v)
{
    return createWithSystemFont(text, fontFile, fontSize, dimensions, h, v);
}

Label* Label::createWithTTF(const TTFConfig& config, const std::string& text, TextHAlignment h, int maxLineWidth)
{
    // A negative width becomes 0, which turns wrapping off; height 0 lets the box follow the text.
    return createWithSystemFont(text, config.fontFilePath, config.fontSize, Size(float(std::max(0, maxLineWidth)), 0),
                                h, TextVAlignment::TOP);
}

Label::Label() = default;
Label::~Label() = default;

bool Label::init()
{
    return initWithFont("", "Arial", 12, Size::ZERO, TextHAlignment::LEFT, TextVAlignment::TOP);
}

bool Label::initWithFont(const std::string& text, const std::string& font, float size, const Size& dimensions,
                         TextHAlignment h, TextVAlignment v)
{
    if (!Node::init())
        return false;
    setAnchorPoint(Vec2(0.5f, 0.5f));
    setCascadeOpacityEnabled(true);
    setCascadeColorEnabled(true);
    text_ = text;
    fontName_ = font;
    fontSize_ = size;
    dimensions_ = dimensions;
    hAlignment_ = h;
    vAlignment_ = v;
    if (!FontCache::getInstance()->getFont(fontName_, fontSize_))
        return false;
    layout();
    return true;
}

int Label::getStringLength() const
{
    int n = 0;
    // Steps from lead byte to lead byte, so a two-byte character counts once; line breaks count
    // too.
    for (std::size_t i = 0; i < text_.size(); i += utf8Length(static_cast<unsigned char>(text_[i])))
        ++n;
    return n;
}

void Label::setString(const std::string& text)
{
    // Setting the same string again costs no new layout or texture.
    if (text == text_)
        return;
    text_ = text;
    layout();
}

void Label::setSystemFontName(const std::string& font)
{
    if (font == fontName_)
        return;
    fontName_ = font;
    layout();
}

void Label::setSystemFontSize(float size)
{
    if (size == fontSize_)
        return;
    fontSize_ = size;
    layout();
}

void Label::setTTFConfig(const TTFConfig& config)
{
    fontName_ = config.fontFilePath;
    fontSize_ = config.fontSize;
    layout();
}

void Label::setTextColor(const Color4B& color)
{
    // Needs no new texture: draw puts this colour into the quad's vertices, not into the pixels.
    textColor_ = color;
}

void Label::setDimensions(float width, float height)
{
    // Clamped before the comparison, so -5 on an axis already at 0 counts as no change.
    const Size d(std::max(0.0f, width), std::max(0.0f, height));
    if (d == dimensions_)
        return;
    dimensions_ = d;
    layout();
}

void Label::setAlignment(TextHAlignment h)
{
    setHorizontalAlignment(h);
}

void Label::setAlignment(TextHAlignment h, TextVAlignment v)
{
    setHorizontalAlignment(h);
    setVerticalAlignment(v);
}

void Label::setHorizontalAlignment(TextHAlignment h)
{
    // Alignment shifts lines inside the box but changes neither the wrapping nor the content size,
    // so layout is not needed.
    if (h != hAlignment_) {
        hAlignment_ = h;
        textureDirty_ = true;
    }
}

void Label::setVerticalAlignment(TextVAlignment v)
{
    if (v != vAlignment_) {
        vAlignment_ = v;
        textureDirty_ = true;
    }
}

void Label::layout()
{
    TTF_Font* font = FontCache::getInstance()->getFont(fontName_, fontSize_);
    lines_.clear();
    lineWidths_.clear();
    lineHeight_ = font ? float(TTF_FontLineSkip(font)) : 0;
    if (!text_.empty() && font) {
        std::size_t pos = 0;
        // With <=, the empty part after a final line break still counts: "a\n" gives two lines,
        // "a" and an empty one.
        while (pos <= text_.size()) {
            std::size_t nl = text_.find('\n', pos);
            if (nl == std::string::npos)
                nl = text_.size();
            // The cast drops the fraction, so a width of 99.9 wraps at 99.
            wrapParagraph(font, text_.substr(pos, nl - pos), int(dimensions_.width), lines_);
            pos = nl + 1;
        }
    }
    int widest = 0;
    for (const std::string& line : lines_) {
        lineWidths_.push_back(textWidth(font, line));
        widest = std::max(widest, lineWidths_.back());
    }
    textSize_ = Size(float(widest), lineHeight_ * float(lines_.size()));
    // Each axis is decided alone: dimensions of 200 x 0 with three lines of height 20 give 200 x
    // 60.
    setContentSize(Size(dimensions_.width > 0 ? dimensions_.width : textSize_.width,
                        dimensions_.height > 0 ? dimensions_.height : textSize_.height));
    textureDirty_ = true;
}

void Label::rasterise()
{
    // Cleared before the early return below, so a label with nothing to draw is not tried again on
    // each draw; its texture stays null until something marks it dirty.
    textureDirty_ = false;
    texture_.reset();
    const int W = int(std::ceil(getContentSize().width)), H = int(std::ceil(getContentSize().height));
    TTF_Font* font = FontCache::getInstance()->getFont(fontName_, fontSize_);
    if (W <= 0 || H <= 0 || lines_.empty() || !font)
        return;
    // White text with coverage in alpha; the vertex colour tints it.
    std::vector<uint8_t> pixels(std::size_t(W) * H * 4, 0);
    // Transparent texels are white as well, so filtering between neighbours brings no dark colour
    // into the glyph edges.
    for (std::size_t i = 0; i < pixels.size(); i += 4)
        pixels[i] = pixels[i + 1] = pixels[i + 2] = 255;
    const float textH = lineHeight_ * float(lines_.size());
    float top = 0;
    // A box 100 high with 60 of text starts at 20 when centred and at 40 at the bottom. Text
    // taller than the box gives a negative top, and the bounds checks below clip it.
    if (vAlignment_ == TextVAlignment::CENTER)
        top = (float(H) - textH) / 2;
    else if (vAlignment_ == TextVAlignment::BOTTOM)
        top = float(H) - textH;
    for (std::size_t li = 0; li < lines_.size(); ++li) {
        if (lines_[li].empty())
            continue;
        SDL_Surface* rendered = TTF_RenderUTF8_Blended(font, lines_[li].c_str(), SDL_Color{255, 255, 255, 255});
        if (!rendered)
            continue;
        // On little-endian machines this format stores bytes as R, G, B, A, so alpha is the byte
        // at offset 3 read below.
        SDL_Surface* rgba = SDL_ConvertSurfaceFormat(rendered, SDL_PIXELFORMAT_ABGR8888, 0);
        SDL_FreeSurface(rendered);
        if (!rgba)
            continue;
        float left = 0;
        if (hAlignment_ == TextHAlignment::CENTER)
            left = (float(W) - float(lineWidths_[li])) / 2;
        else if (hAlignment_ == TextHAlignment::RIGHT)
            left = float(W) - float(lineWidths_[li]);
        const int x0 = int(std::floor(left)), y0 = int(std::floor(top + lineHeight_ * float(li)));
        for (int y = 0; y < rgba->h; ++y) {
            const int ty = y0 + y;
            if (ty < 0 || ty >= H)
                continue;
            // Rows are stepped by pitch because a surface row may be padded beyond w * 4 bytes.
            const uint8_t* src = static_cast<const uint8_t*>(rgba->pixels) + std::size_t(y) * rgba->pitch;
            for (int x = 0; x < rgba->w; ++x) {
                const int tx = x0 + x;
                if (tx < 0 || tx >= W)
                    continue;
                uint8_t& dst = pixels[(std::size_t(ty) * W + tx) * 4 + 3];
                const int a = src[x * 4 + 3];
                // Combines coverage where lines overlap instead of overwriting it: 128 over 128
                // gives 128 + 63 = 191, and the sum never passes 255.
                dst = uint8_t(a + dst * (255 - a) / 255);
            }
        }
        SDL_FreeSurface(rgba);
    }
    texture_ = RefPtr<Texture2D>(new Texture2D());
    // Drops the reference that came with new, leaving texture_ as the owner.
    texture_->release();
    texture_->initWithData(pixels.data(), W, H);
}

Texture2D* Label::getTexture()
{
    if (textureDirty_)
        rasterise();
    return texture_.get();
}

void Label::draw(Renderer& renderer, const AffineTransform& nodeToWorld)
{
    Texture2D* texture = getTexture();
    if (!texture)
        return;
    const Color3B& tint = getDisplayedColor();
    // Channels multiply as fractions of 255: a text red of 200 under a tint of 128 gives 100.
    const Color4B color(uint8_t(textColor_.r * tint.r / 255), uint8_t(textColor_.g * tint.g / 255),
                        uint8_t(textColor_.b * tint.b / 255), uint8_t(textColor_.a * getDisplayedOpacity() / 255));
    // Sized from the texture, which was rounded up, so a fractional content size does not squeeze
    // the glyphs.
    const Rect rect(0, 0, float(texture->getPixelsWide()), float(texture->getPixelsHigh()));
    renderer.drawQuad(texture, Renderer::makeQuad(nodeToWorld, rect, 0, 0, 1, 1, color), blend_, getGLProgramState());
}

} // namespace eng
