#include "minigames/SpriteFloodFill.h"

#include "frame/SceneToolkit.h"
#include "minigames/Texture2DMutable.h"
#include "platform/audio/SimpleAudioEngine.h"
#include "platform/base/Log.h"
#include "platform/engine/RenderTexture.h"
#include "platform/engine/Sprite.h"
#include "platform/render/Image.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <new>

namespace {

// Colours are kept as 32-bit words whose bytes in memory are red, green, blue, alpha, like the texture's.
uint32_t pack(const eng::Color4B& c)
{
    return std::bit_cast<uint32_t>(c);
}

eng::Color4B unpack(uint32_t word)
{
    return std::bit_cast<eng::Color4B>(word);
}

const uint32_t kRgbMask = pack(eng::Color4B(255, 255, 255, 0));
const uint32_t kOutline = pack(eng::Color4B(0, 0, 0, 255));
const uint32_t kPaper = pack(eng::Color4B(255, 255, 255, 255));
const uint32_t kShownPaper = pack(eng::Color4B(255, 255, 255, 0));

bool isOutline(uint32_t color)
{
    return (color & kRgbMask) == 0;
}

void store(uint8_t* rgba, std::size_t i, uint32_t color)
{
    std::memcpy(rgba + i * 4, &color, 4);
}

} // namespace

SpriteFloodFill* SpriteFloodFill::create()
{
    auto* canvas = new (std::nothrow) SpriteFloodFill();
    if (canvas && canvas->init()) {
        canvas->autorelease();
        return canvas;
    }
    delete canvas;
    return nullptr;
}

SpriteFloodFill::SpriteFloodFill() = default;

SpriteFloodFill::~SpriteFloodFill() = default;

bool SpriteFloodFill::init()
{
    return eng::Layer::init();
}

eng::Color4B SpriteFloodFill::workingColorAt(int x, int y) const
{
    if (x < 0 || y < 0 || x >= pageWidth || y >= pageHeight)
        return eng::Color4B(0, 0, 0, 0);
    return unpack(pixelColors[std::size_t(y) * pageWidth + x]);
}

eng::Color4B SpriteFloodFill::cleanColorAt(int x, int y) const
{
    if (x < 0 || y < 0 || x >= pageWidth || y >= pageHeight)
        return eng::Color4B(0, 0, 0, 0);
    return unpack(cleanColors[std::size_t(y) * pageWidth + x]);
}

// --- building the page ---

void SpriteFloodFill::createTexture(eng::Sprite* page, const std::string& pictureFile)
{
    if (!page) {
        eng::log("SpriteFloodFill: no page sprite for \"%s\"", pictureFile.c_str());
        return;
    }
    const eng::Size size = page->getContentSize();
    const int w = int(size.width), h = int(size.height);
    if (w <= 0 || h <= 0 || w > kMaxWidth || h > kMaxHeight) {
        eng::log("SpriteFloodFill: a page of %d x %d pixels does not fit %d x %d", w, h, kMaxWidth, kMaxHeight);
        return;
    }
    const std::size_t pixels = std::size_t(w) * h;
    std::unique_ptr<uint8_t[]> buffer(new (std::nothrow) uint8_t[pixels * 4]);
    Texture2DMutable* texture = Texture2DMutable::create();
    if (!buffer || !texture || !initStack(rangeStack, pixels + 1)) {
        eng::log("SpriteFloodFill: no memory for a page of %d x %d pixels", w, h);
        return;
    }
    pageWidth = w;
    pageHeight = h;

    // Whatever cannot be drawn stays transparent black, and so outline.
    if (!readPage(page, pictureFile, buffer.get()))
        std::memset(buffer.get(), 0, pixels * 4);
    if (!texture->initWithData(buffer, Texture2DMutable::PixelFormat::RGBA8888, w, h, eng::Size(float(w), float(h)))) {
        eng::log("SpriteFloodFill: the page texture cannot be made");
        pageWidth = pageHeight = 0;
        return;
    }
    displayTexture = texture;
    shown = texture->getTexData();
    binarise(shown);

    displaySprite = eng::Sprite::createWithTexture(texture);
    displaySprite->setScale(windowFactorX(), windowFactorY());
    displaySprite->setAnchorPoint(eng::Vec2(0, 0));
    displaySprite->setPosition(eng::Vec2(0, 0));
    // Buffer row 0 is the page's bottom row; an unflipped sprite would show it at the top.
    displaySprite->setFlippedY(true);
    addChild(displaySprite);

    texture->apply();
    fillColor = eng::Color4B(255, 50, 50, 255);
}

bool SpriteFloodFill::readPage(eng::Sprite* page, const std::string& pictureFile, uint8_t* rgba)
{
    const eng::Size size = page->getContentSize();
    page->setAnchorPoint(eng::Vec2(0, 0));
    page->setPosition(eng::Vec2(0, 0));
    page->setFlippedY(true);
    eng::Sprite* picture = eng::Sprite::create(pictureFile);
    if (!picture || !page->getTexture()) {
        eng::log("SpriteFloodFill: \"%s\" or its page cannot be loaded; the page stays all outline",
                 pictureFile.c_str());
        return false;
    }
    picture->setPosition(eng::Vec2(size.width / 2, size.height / 2));
    picture->setFlippedY(true);
    page->addChild(picture);

    // Drawn flipped and read back top row first, the buffer's row 0 is the page's bottom row.
    eng::RenderTexture* target = eng::RenderTexture::create(pageWidth, pageHeight);
    eng::Image* image = nullptr;
    if (target && target->beginWithClear(0, 0, 0, 0)) {
        target->visit(page);
        target->end();
        image = target->newImage(true);
    }
    if (!image) {
        eng::log("SpriteFloodFill: no GL to draw \"%s\"; the page stays all outline", pictureFile.c_str());
        return false;
    }
    const bool fits = image->getWidth() == pageWidth && image->getHeight() == pageHeight;
    if (fits)
        std::memcpy(rgba, image->getData().data(), std::size_t(pageWidth) * pageHeight * 4);
    image->release();
    return fits;
}

void SpriteFloodFill::binarise(uint8_t* rgba)
{
    const std::size_t pixels = std::size_t(pageWidth) * pageHeight;
    for (std::size_t i = 0; i < pixels; ++i) {
        const uint8_t* p = rgba + i * 4;
        const bool outline = p[0] <= 79 && p[1] <= 79 && p[2] <= 79;
        const uint32_t clean = outline ? kOutline : kPaper;
        pixelColors[i] = clean;
        cleanColors[i] = clean;
        // Paper is shown transparent, so the paper behind the canvas shows through.
        store(rgba, i, outline ? kOutline : kShownPaper);
    }
}

// --- filling ---

void SpriteFloodFill::change_color(const eng::Color4B& color)
{
    fillColor = color;
}

void SpriteFloodFill::fillFromPoint(const eng::Vec2& point, const eng::Color4B&)
{
    const eng::Vec2 world = getParent() ? getParent()->convertToWorldSpace(point) : point;
    const eng::Vec2 p = convertToNodeSpace(world);
    // Tested on the floats first: a point less than a pixel left of or below the page truncates to 0.
    if (!(p.x > -1.0f && p.y > -1.0f && p.x < float(pageWidth) && p.y < float(pageHeight)))
        return;
    const int x = int(p.x), y = int(p.y);
    if (isOutline(pixelColors[std::size_t(y) * pageWidth + x]))
        return;
    eng::SimpleAudioEngine::getInstance()->playEffect("colour fill  tap.mp3", false, 1, 0, 1);
    if (p.x >= 0 && p.y >= 0)
        floodFillTexture(p, fillColor);
    if (tracksVisited)
        drainStack<true>();
    else
        drainStack<false>();
    displayTexture->apply();
}

void SpriteFloodFill::floodFillTexture(const eng::Vec2& point, const eng::Color4B& color)
{
    const int x = int(point.x), y = int(point.y);
    seedColor = pixelColors[std::size_t(y) * pageWidth + x];
    const eng::Color4B seed = unpack(seedColor);
    if ((seed.r <= 9 && seed.g <= 9 && seed.b <= 9) || checkPixel(seedColor, pack(color)))
        return;
    resetStack(rangeStack);
    paintColor = pack(eng::Color4B(color.r, color.g, color.b, 255));
    // A painted pixel takes the fill colour, whose red, green and blue differ from the seed's (else the fill
    // was refused above), so it never matches again and needs no visited flag. Erasing writes the picture's
    // colours, which may match the seed: only then are pixels marked.
    tracksVisited = eraseMode;
    if (tracksVisited) {
        std::memset(visited, 0, std::size_t(pageWidth) * pageHeight);
        linearFillFromX<true>(x, y);
    } else {
        linearFillFromX<false>(x, y);
    }
}

bool SpriteFloodFill::checkPixel(uint32_t color, uint32_t seed) const
{
    return ((color ^ seed) & kRgbMask) == 0;
}

inline void SpriteFloodFill::paint(std::size_t from, std::size_t count)
{
    uint32_t* const working = pixelColors + from;
    if (eraseMode) {
        for (std::size_t i = 0; i < count; ++i)
            working[i] = cleanColors[from + i] & kRgbMask;
        std::memcpy(shown + from * 4, working, count * sizeof(uint32_t));
        std::memset(visited + from, 1, count);
        return;
    }
    // Both planes take one colour: plain stores, nothing read back. The shown bytes are written through a
    // local copy of the colour, so the compiler need not assume they change it. A span of a few pixels (a
    // comb's teeth) is cheaper written in one loop than in two.
    const uint32_t color = paintColor;
    uint8_t* const out = shown + from * 4;
    if (count <= 4) {
        for (std::size_t i = 0; i < count; ++i) {
            working[i] = color;
            std::memcpy(out + i * 4, &color, 4);
        }
        return;
    }
    std::fill_n(working, count, color);
    for (std::size_t i = 0; i < count; ++i)
        std::memcpy(out + i * 4, &color, 4);
}

template <bool kTracksVisited>
int SpriteFloodFill::linearFillFromX(int x, int y)
{
    const std::size_t row = std::size_t(y) * pageWidth;
    const uint32_t* const colors = pixelColors + row;
    const uint8_t* const marks = visited + row;
    const uint32_t seed = seedColor & kRgbMask;
    const uint32_t mask = kRgbMask;
    const int last = pageWidth - 1;
    auto joins = [&](int at) { return (colors[at] & mask) == seed && (!kTracksVisited || !marks[at]); };
    int left = x;
    while (left > 0 && joins(left - 1))
        --left;
    int right = x;
    while (right < last && joins(right + 1))
        ++right;
    paint(row + left, std::size_t(right - left) + 1);
    pushRange(rangeStack, Range{left, right, y});
    return right;
}

template <bool kTracksVisited>
void SpriteFloodFill::fillNeighbours(int x0, int x1, int y)
{
    if (y < 0 || y >= pageHeight)
        return;
    const std::size_t row = std::size_t(y) * pageWidth;
    const uint32_t* const colors = pixelColors + row;
    const uint8_t* const marks = visited + row;
    const uint32_t seed = seedColor & kRgbMask;
    const uint32_t mask = kRgbMask;
    for (int x = x0; x <= x1; ++x)
        if ((colors[x] & mask) == seed && (!kTracksVisited || !marks[x]))
            x = linearFillFromX<kTracksVisited>(x, y);
}

template <bool kTracksVisited>
void SpriteFloodFill::drainStack()
{
    while (!checkStack(rangeStack)) {
        const Range r = popRange(rangeStack);
        fillNeighbours<kTracksVisited>(r.x0, r.x1, r.y - 1);
        fillNeighbours<kTracksVisited>(r.x0, r.x1, r.y + 1);
    }
}

void SpriteFloodFill::clearTexture()
{
    if (!displayTexture)
        return;
    const std::size_t pixels = std::size_t(pageWidth) * pageHeight;
    std::memcpy(pixelColors, cleanColors, pixels * sizeof(uint32_t));
    std::memcpy(shown, cleanColors, pixels * sizeof(uint32_t));
    displayTexture->apply();
}

// --- the span stack ---

bool SpriteFloodFill::initStack(RangeStack& stack, std::size_t count)
{
    stack.buffer.reset(new (std::nothrow) Range[count]);
    if (!stack.buffer)
        return false;
    stack.count = count;
    resetStack(stack);
    return true;
}

void SpriteFloodFill::resetStack(RangeStack& stack)
{
    stack.base = stack.buffer.get();
    stack.top = stack.base;
}

bool SpriteFloodFill::checkStack(const RangeStack& stack)
{
    return stack.top == stack.base;
}

inline void SpriteFloodFill::pushRange(RangeStack& stack, const Range& range)
{
    // Every pushed span holds a pixel not visited before, so a page never pushes more than its pixel count.
    if (stack.top + 1 == stack.base + stack.count) {
        eng::log("stack->top != (stack->base + stack->count)");
        return;
    }
    *++stack.top = range;
}

inline SpriteFloodFill::Range SpriteFloodFill::popRange(RangeStack& stack)
{
    if (stack.top == stack.base) {
        eng::log("stack->top != stack->base");
        return Range{0, -1, 0};
    }
    return *stack.top--;
}
