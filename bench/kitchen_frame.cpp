// Frames of the kitchen, each against a baseline of the same run: a table frame while the pet runs its
// 200-step waiting-to-eat loop against an idle table frame, and a drawn shelf-picker frame with 300 flying
// copies in the basket against the drawing benchmarks' scene (bench_render_frame's BM_DrawFrame).
#include "bench/RenderFrameScene.h"
#include "desktop/GameHooks.h"
#include "frame/GameState.h"
#include "kitchen/FoodStock.h"
#include "kitchen/KitchenView.h"
#include "kitchen/Kitchen_View_Food.h"
#include "pet/BabyAnimation.h"
#include "platform/skeleton/SkeletonAnimation.h"
#include "platform/engine/EventDispatcher.h"
#include "platform/store/UserDefault.h"
#include "platform/testing/Harness.h"

#include <benchmark/benchmark.h>

#include <GLES2/gl2.h>

#include <memory>

namespace {

// A launched game on the kitchen table with three foods in stock; the pet has been idling for a second.
std::unique_ptr<eng::Harness> tableHarness()
{
    auto h = std::make_unique<eng::Harness>(gameHarnessConfig());
    h->step();
    for (int item = 1; item <= 3; ++item)
        eng::UserDefault::getInstance()->setIntegerForKey(FoodStock::key(3, item), 5);
    eng::UserDefault::getInstance()->setFloatForKey("View114", 40);
    LastView = 3;
    eng::Director::getInstance()->replaceScene(KitchenView::createScene());
    h->stepSeconds(1);
    return h;
}

void BM_TableIdleFrame(benchmark::State& state)
{
    auto h = tableHarness();
    for (auto _ : state)
        h->step();
}
// 50 s of game time: the waiting loop below still runs at its end.
BENCHMARK(BM_TableIdleFrame)->Unit(benchmark::kMicrosecond)->Iterations(3000);

void BM_TableWaitingLoopFrame(benchmark::State& state)
{
    auto h = tableHarness();
    auto* table = dynamic_cast<KitchenView*>(h->runningScene()->getChildren().front());
    const eng::Vec2 plate = table->convertToWorldSpace(table->rack.plates()[0].plate->getPosition() + eng::Vec2(10, 40));
    // The finger stays on the plate: the loop runs its 200 steps of "Eat_Idle" and "Eat_Idle_EB".
    h->press(plate.x, plate.y);
    for (auto _ : state)
        h->step();
    state.counters["loopRunning"] = double(table->pet->skeleton->getNumberOfRunningActions());
    h->release(plate.x, plate.y);
}
BENCHMARK(BM_TableWaitingLoopFrame)->Unit(benchmark::kMicrosecond)->Iterations(3000);

void BM_RenderFrameScene(benchmark::State& state)
{
    if (!eng::Renderer::getInstance()->ensureContext()) {
        state.SkipWithError("no GL context");
        return;
    }
    eng::RefPtr<eng::Scene> scene(benchscene::buildScene());
    benchscene::drawFrame(scene);
    glFinish();
    for (auto _ : state) {
        benchscene::drawFrame(scene);
        glFinish();
    }
    eng::AutoreleasePool::instance().drain();
}
BENCHMARK(BM_RenderFrameScene)->Unit(benchmark::kMillisecond);

void BM_PickerDrawFrame300Copies(benchmark::State& state)
{
    if (!eng::Renderer::getInstance()->ensureContext()) {
        state.SkipWithError("no GL context");
        return;
    }
    auto h = std::make_unique<eng::Harness>(gameHarnessConfig());
    h->step();
    check_layer_pos = 3;
    eng::Director::getInstance()->replaceScene(Kitchen_View_Food::createScene());
    h->step();
    auto* picker = dynamic_cast<Kitchen_View_Food*>(h->runningScene()->getChildren().front());
    const eng::Vec2 item = Kitchen_View_Food::itemPosition(3, 5);
    for (int pick = 0; pick < 300; ++pick) {
        h->tap(item.x, item.y);
        // Skip the pick's input lock: only the copies in the basket matter here.
        eng::Director::getInstance()->getEventDispatcher()->setEnabled(true);
    }
    h->stepSeconds(1);
    state.counters["copies"] = double(picker->flyingCopies.size());
    benchscene::drawFrame(h->runningScene());
    glFinish();
    for (auto _ : state) {
        benchscene::drawFrame(h->runningScene());
        glFinish();
    }
}
BENCHMARK(BM_PickerDrawFrame300Copies)->Unit(benchmark::kMillisecond);

} // namespace
