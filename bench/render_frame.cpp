// One frame of a 768×1024 scene drawn headless (llvmpipe): 300 rotated, scaled, half-transparent sprites from
// four images over a full-screen background, and 20 labels. With and without reading the frame back.
#include "bench/RenderFrameScene.h"
#include "platform/render/Image.h"

#include <benchmark/benchmark.h>

#include <GLES2/gl2.h>

#include <string>
#include <vector>

namespace {

using namespace eng;
using namespace benchscene;

void BM_DrawFrame(benchmark::State& state)
{
    if (!Renderer::getInstance()->ensureContext()) {
        state.SkipWithError("no GL context");
        return;
    }
    RefPtr<Scene> scene(buildScene());
    drawFrame(scene); // first frame uploads textures and rasterises labels
    glFinish();
    for (auto _ : state) {
        drawFrame(scene);
        glFinish(); // the frame's pixels are done, as a read-back or swap would need
    }
    state.counters["drawCalls"] = Renderer::getInstance()->getStats().drawCalls;
    AutoreleasePool::instance().drain();
}
BENCHMARK(BM_DrawFrame)->Unit(benchmark::kMillisecond);

void BM_DrawFrameAndReadBack(benchmark::State& state)
{
    if (!Renderer::getInstance()->ensureContext()) {
        state.SkipWithError("no GL context");
        return;
    }
    RefPtr<Scene> scene(buildScene());
    drawFrame(scene);
    for (auto _ : state) {
        drawFrame(scene);
        RefPtr<Image> image = Renderer::getInstance()->readPixels();
        benchmark::DoNotOptimize(image->getData().data());
    }
    AutoreleasePool::instance().drain();
}
BENCHMARK(BM_DrawFrameAndReadBack)->Unit(benchmark::kMillisecond);

void BM_LabelTextChangeAndDraw(benchmark::State& state)
{
    // The hub rewrites six meter labels every frame.
    if (!Renderer::getInstance()->ensureContext()) {
        state.SkipWithError("no GL context");
        return;
    }
    RefPtr<Scene> scene(buildScene());
    std::vector<Label*> labels;
    for (Node* child : scene->getChildren())
        if (auto* label = dynamic_cast<Label*>(child); label && labels.size() < 6)
            labels.push_back(label);
    int frame = 0;
    for (auto _ : state) {
        ++frame;
        for (std::size_t i = 0; i < labels.size(); ++i)
            labels[i]->setString(std::to_string((frame + int(i)) % 101) + "%");
        drawFrame(scene);
        glFinish();
    }
    AutoreleasePool::instance().drain();
}
BENCHMARK(BM_LabelTextChangeAndDraw)->Unit(benchmark::kMillisecond);

} // namespace

namespace {

// Ten full-screen layers of an opaque picture, at full opacity (drawn without blending) and at 254 (blended):
// what skipping the blend saves on a screen's background.
void BM_FullScreenOpaqueLayers(benchmark::State& state)
{
    if (!Renderer::getInstance()->ensureContext()) {
        state.SkipWithError("no GL context");
        return;
    }
    const uint8_t opacity = uint8_t(state.range(0));
    std::vector<uint8_t> px(std::size_t(768) * 1024 * 4);
    for (std::size_t i = 0; i < px.size(); i += 4)
        px[i] = uint8_t(i / 4 % 251), px[i + 1] = 120, px[i + 2] = uint8_t(i / 4096 % 253), px[i + 3] = 255;
    RefPtr<Texture2D> picture(new Texture2D());
    picture->release();
    picture->initWithData(px.data(), 768, 1024);
    RefPtr<Scene> scene(buildScene());
    for (Node* child : std::vector<Node*>(scene->getChildren().begin(), scene->getChildren().end()))
        child->removeFromParent();
    for (int i = 0; i < 10; ++i) {
        Sprite* layer = Sprite::createWithTexture(picture);
        layer->setAnchorPoint(Vec2(0, 0));
        layer->setOpacity(opacity);
        scene->addChild(layer);
    }
    drawFrame(scene);
    glFinish();
    for (auto _ : state) {
        drawFrame(scene);
        glFinish();
    }
    AutoreleasePool::instance().drain();
}
BENCHMARK(BM_FullScreenOpaqueLayers)->Arg(255)->Arg(254)->Unit(benchmark::kMillisecond);

} // namespace
