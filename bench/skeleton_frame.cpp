// One frame of a 60-bone, 40-slot skeleton: the node's update (tracks, pose, world transforms) alone, and
// with drawing through the renderer on the headless GL context. And queuing many entries on one track at
// once, as the title's idle queue does: the "per_entry" time should not grow with the queue's length.
#include "platform/base/AutoreleasePool.h"
#include "platform/base/RefPtr.h"
#include "platform/files/FileUtils.h"
#include "platform/render/Renderer.h"
#include "platform/render/Texture2D.h"
#include "platform/render/TextureCache.h"
#include "platform/skeleton/Atlas.h"
#include "platform/skeleton/SkeletonAnimation.h"
#include "platform/skeleton/SkeletonJson.h"

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

namespace {

constexpr int kBones = 60;
constexpr int kSlots = 40;

// A binary tree of bones, a slot with a 32×32 region on every one of the first 40 bones, and a looping
// animation that rotates every bone, moves a third of them and fades every slot.
std::string benchJson()
{
    std::string j = R"({"skeleton": {"width": 400, "height": 600}, "bones": [{"name": "b0"})";
    for (int i = 1; i < kBones; ++i)
        j += R"(, {"name": "b)" + std::to_string(i) + R"(", "parent": "b)" + std::to_string((i - 1) / 2) +
             R"(", "x": 12, "y": 20, "rotation": )" + std::to_string(i * 7 % 90) + "}";
    j += R"(], "slots": [)";
    for (int i = 0; i < kSlots; ++i)
        j += std::string(i ? ", " : "") + R"({"name": "s)" + std::to_string(i) + R"(", "bone": "b)" + std::to_string(i) +
             R"(", "attachment": "r)" + std::to_string(i % 4) + R"("})";
    j += R"(], "skins": {"default": {)";
    for (int i = 0; i < kSlots; ++i)
        j += std::string(i ? ", " : "") + R"("s)" + std::to_string(i) + R"(": {"r)" + std::to_string(i % 4) +
             R"(": {"width": 40, "height": 40}})";
    j += R"(}}, "animations": {"loop": {"bones": {)";
    for (int i = 0; i < kBones; ++i) {
        j += std::string(i ? ", " : "") + R"("b)" + std::to_string(i) +
             R"(": {"rotate": [{"time": 0, "angle": 0}, {"time": 0.5, "angle": 15}, {"time": 1, "angle": -15}, {"time": 2, "angle": 0}])";
        if (i % 3 == 0)
            j += R"(, "translate": [{"time": 0, "x": 0, "y": 0}, {"time": 1, "x": 4, "y": 2}, {"time": 2, "x": 0, "y": 0}])";
        j += "}";
    }
    j += R"(}, "slots": {)";
    for (int i = 0; i < kSlots; ++i)
        j += std::string(i ? ", " : "") + R"("s)" + std::to_string(i) +
             R"(": {"color": [{"time": 0, "color": "FFFFFFFF"}, {"time": 1, "color": "FF8080C0"}, {"time": 2, "color": "FFFFFFFF"}]})";
    j += "}}}}";
    return j;
}

std::string benchAtlas()
{
    std::string a = "\nbench_skeleton_page.png\nsize: 64,64\nformat: RGBA8888\nfilter: Linear,Linear\nrepeat: none\n";
    for (int i = 0; i < 4; ++i)
        a += "r" + std::to_string(i) + "\n  rotate: false\n  xy: " + std::to_string(i % 2 * 32) + ", " +
             std::to_string(i / 2 * 32) + "\n  size: 32, 32\n  orig: 32, 32\n  offset: 0, 0\n  index: -1\n";
    return a;
}

eng::RefPtr<eng::SkeletonAnimation> makeNode()
{
    // The page is made in memory and cached under its name, so the atlas finds it without a file.
    std::vector<uint8_t> pixels(64 * 64 * 4, 200);
    eng::RefPtr<eng::Texture2D> page(new eng::Texture2D());
    page->release();
    page->initWithData(pixels.data(), 64, 64);
    eng::TextureCache::getInstance()->addTexture("bench_skeleton_page.png", page);
    eng::RefPtr<eng::Atlas> atlas = eng::Atlas::createFromText(benchAtlas(), "", "bench.atlas");
    if (!atlas)
        return nullptr;
    eng::SkeletonJson json(atlas);
    eng::RefPtr<eng::SkeletonData> data = json.readSkeletonData(benchJson(), "bench.json");
    if (!data)
        return nullptr;
    eng::RefPtr<eng::SkeletonAnimation> node = eng::SkeletonAnimation::createWithData(data);
    node->setPosition(384, 200);
    node->setAnimation(0, "loop", true);
    eng::AutoreleasePool::instance().drain();
    return node;
}

void BM_SkeletonUpdate(benchmark::State& state)
{
    eng::RefPtr<eng::SkeletonAnimation> node = makeNode();
    if (!node) {
        state.SkipWithError("skeleton did not load");
        return;
    }
    for (auto _ : state) {
        node->update(1.0f / 60);
        benchmark::DoNotOptimize(node->findBone("b59")->getWorldX());
    }
}
BENCHMARK(BM_SkeletonUpdate);

void BM_SkeletonUpdateAndDraw(benchmark::State& state)
{
    eng::RefPtr<eng::SkeletonAnimation> node = makeNode();
    eng::Renderer& renderer = *eng::Renderer::getInstance();
    if (!node || !renderer.beginFrame()) {
        state.SkipWithError("no skeleton or no GL context");
        return;
    }
    for (auto _ : state) {
        node->update(1.0f / 60);
        node->visit(renderer, eng::AffineTransform::IDENTITY);
        renderer.flush();
    }
    renderer.endFrame();
}
BENCHMARK(BM_SkeletonUpdateAndDraw);

// The pet's own standing skeleton from the asset pack, idling as it does in every room.
void BM_PetSkeletonUpdateAndDraw(benchmark::State& state)
{
    eng::FileUtils::getInstance()->setSearchPaths({TOBBLE_ASSET_DIR});
    eng::RefPtr<eng::SkeletonAnimation> pet = eng::SkeletonAnimation::createWithJsonFile("5Tobble.json", "5Tobble.atlas", 1);
    eng::Renderer& renderer = *eng::Renderer::getInstance();
    if (!pet || !renderer.beginFrame()) {
        state.SkipWithError("no pet skeleton (build the asset pack) or no GL context");
        return;
    }
    pet->setPosition(403, 80);
    pet->setScale(0.85f);
    pet->setAnimation(0, "Idle", true);
    eng::AutoreleasePool::instance().drain();
    for (auto _ : state) {
        pet->update(1.0f / 60);
        pet->visit(renderer, eng::AffineTransform::IDENTITY);
        renderer.flush();
    }
    renderer.endFrame();
}
BENCHMARK(BM_PetSkeletonUpdateAndDraw);

void BM_SkeletonQueueEntries(benchmark::State& state)
{
    eng::RefPtr<eng::SkeletonAnimation> node = makeNode();
    if (!node) {
        state.SkipWithError("skeleton did not load");
        return;
    }
    const int entries = int(state.range(0));
    for (auto _ : state) {
        node->setAnimation(0, "loop", false); // drops the queue of the round before
        for (int i = 0; i < entries; ++i)
            benchmark::DoNotOptimize(node->addAnimation(0, "loop", false));
    }
    state.counters["per_entry"] = benchmark::Counter(
        double(entries), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_SkeletonQueueEntries)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);

} // namespace
