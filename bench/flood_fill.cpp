// The colouring book's canvas: a fill of a whole blank 1250 × 770 page and of a comb of one-pixel spans,
// each against a plain span fill of the same page measured in the same iterations (the ratio is the
// figure that counts; the plain fill is the limit aimed at), a refused fill, a clear, and a page change
// with the pack's page and picture. Headless GL (llvmpipe) draws the pages.
//
// "Plain" is a row-major RGBA8 buffer, a 4-connected exact-RGB span fill with its own span stack, no visited
// flags and no upload.
#include "minigames/SpriteFloodFill.h"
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

struct PlainSpan {
    int x0, x1, y;
};

uint32_t rgbOf(const uint8_t* p)
{
    return uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16;
}

// Fills the 4-connected area of (x, y)'s exact RGB with `rgba`; `stack` must hold w × h spans.
void plainFill(std::vector<uint8_t>& px, int w, int h, int x, int y, const uint8_t rgba[4], std::vector<PlainSpan>& stack)
{
    uint8_t* base = px.data();
    const uint32_t seed = rgbOf(base + (std::size_t(y) * w + x) * 4);
    if (seed == rgbOf(rgba))
        return;
    auto at = [&](int cx, int cy) { return base + (std::size_t(cy) * w + cx) * 4; };
    std::size_t top = 0;
    // Fills the run through (cx, cy) and pushes it.
    auto span = [&](int cx, int cy) {
        int l = cx, r = cx;
        while (l > 0 && rgbOf(at(l - 1, cy)) == seed)
            --l;
        while (r + 1 < w && rgbOf(at(r + 1, cy)) == seed)
            ++r;
        for (int i = l; i <= r; ++i)
            std::memcpy(at(i, cy), rgba, 4);
        stack[top++] = PlainSpan{l, r, cy};
        return r;
    };
    span(x, y);
    while (top > 0) {
        const PlainSpan s = stack[--top];
        for (int ny : {s.y - 1, s.y + 1}) {
            if (ny < 0 || ny >= h)
                continue;
            for (int i = s.x0; i <= s.x1; ++i)
                if (rgbOf(at(i, ny)) == seed)
                    i = span(i, ny);
        }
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
    std::vector<uint8_t> plain = page;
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
        const uint8_t rgba[4] = {c.r, c.g, c.b, 255};
        const auto t1 = Clock::now();
        plainFill(plain, kW, kH, int(seed.x), int(seed.y), rgba, stack);
        plainMs += millisSince(t1);
        benchmark::DoNotOptimize(plain.data());
        ++n;
    }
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
