// The colouring book's canvas: a fill of a whole blank 1250 × 770 page and of a comb of one-pixel spans,
// each against a plain span fill of the same page measured in the same iterations (the ratio is the
// figure that counts; the plain fill is the limit aimed at), a refused fill, a clear, and a page change
// with the pack's page and picture. Headless GL (llvmpipe) draws the pages.
//
// "Plain" is a row-major RGBA8 buffer read and written as whole 32-bit pixels, a 4-connected exact-RGB span
// fill with its own span stack, no visited flags and no upload.
#include "minigames/SpriteFloodFill.h"
#include "minigames/Texture2DMutable.h"
#include "platform/base/AutoreleasePool.h"
#include "platform/base/RefPtr.h"
#include "platform/engine/Director.h"
#include "platform/engine/GLView.h"
#include "platform/engine/Sprite.h"
#include "platform/files/FileUtils.h"
#include "platform/render/Image.h"
#include "platform/render/Renderer.h"
#include "platform/render/Texture2D.h"
#include "platform/render/TextureCache.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace {

constexpr int kW = SpriteFloodFill::kMaxWidth;
constexpr int kH = SpriteFloodFill::kMaxHeight;
// A fully transparent picture file, so that the page alone decides the areas.
std::string noPicture;

using Clock = std::chrono::steady_clock;

double millisSince(Clock::time_point start)
{
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// --- the plain fill ---

// A span x0 to x1 on row y, 16 bits each (a page is at most 1250 pixels wide), in one word: a push and the
// pop that often follows it are one store and one load, which the processor forwards.
using PlainSpan = uint64_t;

PlainSpan spanOf(int x0, int x1, int y)
{
    return uint64_t(x0) | uint64_t(x1) << 16 | uint64_t(y) << 32;
}

// A pixel as one 32-bit word whose bytes in memory are red, green, blue, alpha.
uint32_t wordOf(uint8_t r, uint8_t g, uint8_t b, uint8_t a)
{
    const uint8_t bytes[4] = {r, g, b, a};
    uint32_t word;
    std::memcpy(&word, bytes, 4);
    return word;
}

// Only red, green and blue decide an area.
const uint32_t kPlainRgb = wordOf(255, 255, 255, 0);

// Fills the 4-connected area of (x, y)'s exact RGB with `rgba`; `stack` must hold w × h spans.
void plainFill(std::vector<uint32_t>& px, int w, int h, int x, int y, uint32_t rgba, std::vector<PlainSpan>& stack)
{
    uint32_t* base = px.data();
    const uint32_t seed = base[std::size_t(y) * w + x] & kPlainRgb;
    if (seed == (rgba & kPlainRgb))
        return;
    auto matches = [&](int cx, int cy) { return (base[std::size_t(cy) * w + cx] & kPlainRgb) == seed; };
    std::size_t top = 0;
    // Fills the run through (cx, cy) and pushes it.
    auto span = [&](int cx, int cy) {
        int l = cx, r = cx;
        while (l > 0 && matches(l - 1, cy))
            --l;
        while (r + 1 < w && matches(r + 1, cy))
            ++r;
        std::fill(base + std::size_t(cy) * w + l, base + std::size_t(cy) * w + r + 1, rgba);
        stack[top++] = spanOf(l, r, cy);
        return r;
    };
    // Fills every run of row cy that touches x0 to x1.
    auto row = [&](int x0, int x1, int cy) {
        if (cy < 0 || cy >= h)
            return;
        for (int i = x0; i <= x1; ++i)
            if (matches(i, cy))
                i = span(i, cy);
    };
    span(x, y);
    while (top > 0) {
        const PlainSpan s = stack[--top];
        const int x0 = int(s & 0xFFFF), x1 = int(s >> 16 & 0xFFFF), sy = int(s >> 32);
        row(x0, x1, sy - 1);
        row(x0, x1, sy + 1);
    }
}

// --- pages ---

// Paper everywhere; with `comb`, outline columns at every odd x below the top row, so each tooth row is a
// one-pixel span joined to the others through the top row.
std::vector<uint8_t> pagePixels(bool comb)
{
    std::vector<uint8_t> px(std::size_t(kW) * kH * 4, 255);
    if (comb)
        for (int y = 1; y < kH; ++y)
            for (int x = 1; x < kW; x += 2)
                std::memset(&px[(std::size_t(y) * kW + x) * 4], 0, 3);
    return px;
}

void setUpEngine()
{
    static bool ready = false;
    if (ready)
        return;
    ready = true;
    eng::Director* director = eng::Director::getInstance();
    director->reset();
    eng::GLView* view = eng::GLView::create("bench");
    view->setDesignResolutionSize(768, 1024, eng::ResolutionPolicy::EXACT_FIT);
    director->setOpenGLView(view);
    eng::FileUtils::getInstance()->addSearchPath(TOBBLE_ASSET_DIR);
    char dir[] = "/tmp/bench_flood_fill_XXXXXX";
    if (!mkdtemp(dir))
        return;
    noPicture = std::string(dir) + "/no_picture.png";
    eng::RefPtr<eng::Image> picture(new eng::Image());
    picture->release();
    picture->initWithRawData(std::vector<uint8_t>(4, 0), 1, 1);
    picture->saveToFile(noPicture);
}

eng::RefPtr<SpriteFloodFill> canvasOf(const std::vector<uint8_t>& px)
{
    eng::RefPtr<eng::Texture2D> texture(new eng::Texture2D());
    texture->release();
    texture->initWithData(px.data(), kW, kH);
    eng::RefPtr<SpriteFloodFill> canvas(SpriteFloodFill::create());
    canvas->createTexture(eng::Sprite::createWithTexture(texture), noPicture);
    eng::AutoreleasePool::instance().drain();
    return canvas;
}

// Whether the canvas shows the plain fill's pixels: the figure compares like with like only while it does. The
// canvas keeps the page's bottom row first, the plain buffer its top row.
bool samePixels(const uint8_t* shown, const std::vector<uint32_t>& plain)
{
    const std::size_t row = std::size_t(kW) * sizeof(uint32_t);
    for (int y = 0; y < kH; ++y)
        if (std::memcmp(shown + std::size_t(y) * row, plain.data() + std::size_t(kH - 1 - y) * kW, row) != 0)
            return false;
    return true;
}

// Each iteration fills the same area twice over, by the canvas and by the plain fill, in colours that
// alternate so every fill repaints the whole area.
void fillAgainstPlain(benchmark::State& state, bool comb, eng::Vec2 seed)
{
    setUpEngine();
    if (!eng::Renderer::getInstance()->ensureContext()) {
        state.SkipWithError("no GL context");
        return;
    }
    const std::vector<uint8_t> page = pagePixels(comb);
    eng::RefPtr<SpriteFloodFill> canvas = canvasOf(page);
    std::vector<uint32_t> plain(page.size() / 4);
    std::memcpy(plain.data(), page.data(), page.size());
    std::vector<PlainSpan> stack(std::size_t(kW) * kH);
    const eng::Color4B colors[2] = {{200, 40, 40, 255}, {40, 40, 200, 255}};
    double canvasMs = 0, plainMs = 0;
    long n = 0;
    for (auto _ : state) {
        const eng::Color4B& c = colors[n % 2];
        canvas->change_color(c);
        const auto t0 = Clock::now();
        canvas->fillFromPoint(seed, c);
        canvasMs += millisSince(t0);
        const uint32_t rgba = wordOf(c.r, c.g, c.b, 255);
        const auto t1 = Clock::now();
        plainFill(plain, kW, kH, int(seed.x), int(seed.y), rgba, stack);
        plainMs += millisSince(t1);
        benchmark::DoNotOptimize(plain.data());
        ++n;
    }
    if (n > 0 && !samePixels(canvas->getDisplayTexture()->getTexData(), plain))
        state.SkipWithError("the canvas and the plain fill left different pixels");
    state.counters["canvas_ms"] = canvasMs / double(n);
    state.counters["plain_ms"] = plainMs / double(n);
    state.counters["ratio"] = canvasMs / plainMs;
    state.counters["target"] = comb ? 2.0 : 1.5;
}

void BM_BlankPageAgainstPlain(benchmark::State& state)
{
    fillAgainstPlain(state, false, eng::Vec2(kW / 2.0f, kH / 2.0f));
}

void BM_CombPageAgainstPlain(benchmark::State& state)
{
    fillAgainstPlain(state, true, eng::Vec2(0.5f, kH / 2.0f));
}

// A tap on an area already in the fill colour: the sound and an unchanged upload. Target: at most 1 ms.
void BM_RefusedFill(benchmark::State& state)
{
    setUpEngine();
    eng::RefPtr<SpriteFloodFill> canvas = canvasOf(pagePixels(false));
    canvas->change_color(eng::Color4B(200, 40, 40, 255));
    canvas->fillFromPoint(eng::Vec2(10, 10), eng::Color4B());
    for (auto _ : state)
        canvas->fillFromPoint(eng::Vec2(10, 10), eng::Color4B());
    state.counters["target_ms"] = 1;
}

// Putting the picture back on a painted page. Target: at most 10 ms.
void BM_ClearTexture(benchmark::State& state)
{
    setUpEngine();
    eng::RefPtr<SpriteFloodFill> canvas = canvasOf(pagePixels(false));
    canvas->fillFromPoint(eng::Vec2(10, 10), eng::Color4B());
    for (auto _ : state)
        canvas->clearTexture();
    state.counters["target_ms"] = 10;
}

// A page change as the book makes it: the old canvas cleared and dropped, the unused textures dropped, a
// new canvas built from the pack's page and picture. Target: at most 60 ms.
void BM_PageChangePackPage(benchmark::State& state)
{
    setUpEngine();
    if (!eng::Renderer::getInstance()->ensureContext()) {
        state.SkipWithError("no GL context");
        return;
    }
    eng::RefPtr<SpriteFloodFill> canvas(SpriteFloodFill::create());
    int page = 1;
    for (auto _ : state) {
        canvas->clearTexture();
        canvas.reset();
        eng::AutoreleasePool::instance().drain();
        eng::TextureCache::getInstance()->removeUnusedTextures();
        page = page % 15 + 1;
        canvas = SpriteFloodFill::create();
        canvas->createTexture(eng::Sprite::create("PaintView_PagePage.png"),
                              "PaintView_Pages_" + std::to_string(page) + ".png");
    }
    if (canvas->getPageWidth() != 760)
        state.SkipWithError("the pack's page was not found");
    state.counters["target_ms"] = 60;
}

} // namespace

BENCHMARK(BM_BlankPageAgainstPlain)->Unit(benchmark::kMillisecond)->MinTime(1.0);
BENCHMARK(BM_CombPageAgainstPlain)->Unit(benchmark::kMillisecond)->MinTime(1.0);
BENCHMARK(BM_RefusedFill)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ClearTexture)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PageChangePackPage)->Unit(benchmark::kMillisecond);
