// One frame of the flying game, logic only (headless, nothing drawn), pushed over the living room as the hub
// pushes it. Flight: 60 s of scripted flight through the pillars (the pillar test and the scoring walk the
// 200 pillars by tag every frame, ~18 anchor moves run side by side). Baseline, in the same run: the same
// screen waiting for its first touch, so the whole scene is there but the game's per-frame work is not.
#include "desktop/GameHooks.h"
#include "minigames/FlappyFruit_Level3.h"
#include "platform/engine/Director.h"
#include "platform/engine/Scene.h"
#include "platform/skeleton/SkeletonAnimation.h"
#include "platform/testing/Harness.h"
#include "rooms/CareView.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace {

constexpr int kFlightFrames = 60 * 60;

struct FlyingGame {
    std::unique_ptr<eng::Harness> harness;

    FlyingGame()
    {
        harness = std::make_unique<eng::Harness>(gameHarnessConfig());
        harness->step();
        LastView = 1;
        eng::Director::getInstance()->replaceScene(CareView::createScene());
        harness->step();
    }

    // A fresh game over the room, one frame run.
    FlappyFruit_Level3* open()
    {
        eng::Scene* running = harness->runningScene();
        if (running && harness->runningSceneName() == "FlappyFruit_Level3")
            eng::Director::getInstance()->popScene();
        eng::Director::getInstance()->pushScene(FlappyFruit_Level3::createScene());
        harness->step();
        harness->clearRecords();
        return current();
    }

    FlappyFruit_Level3* current() const
    {
        eng::Scene* scene = harness->runningScene();
        return scene && !scene->getChildren().empty() ? dynamic_cast<FlappyFruit_Level3*>(scene->getChildren().front())
                                                      : nullptr;
    }
};

// Flaps whenever the pet sinks below y 330, which keeps it in the gaps; one frame per call.
void flyOneFrame(FlyingGame& game, FlappyFruit_Level3* layer, bool& pressed)
{
    if (pressed) {
        game.harness->release(384, 300);
        pressed = false;
    } else if (layer->state == 1 || layer->character->getPositionY() < 330) {
        game.harness->press(384, 300);
        pressed = true;
    } else {
        game.harness->step();
    }
}

void BM_FlyingFrame(benchmark::State& state)
{
    FlyingGame game;
    FlappyFruit_Level3* layer = game.open();
    bool pressed = false;
    int frames = 0;
    long crashes = 0, score = 0;
    for (auto _ : state) {
        flyOneFrame(game, layer, pressed);
        ++frames;
        if (frames == kFlightFrames || game.current() != layer) {
            state.PauseTiming();
            if (game.current() != layer)
                ++crashes;
            else
                score = layer->score;
            if (pressed)
                game.harness->release(384, 300);
            pressed = false;
            layer = game.open();
            frames = 0;
            state.ResumeTiming();
        }
    }
    state.counters["crashes"] = double(crashes);
    // Pillars passed in the last full flight.
    state.counters["score"] = double(score);
}

void BM_WaitingFrame(benchmark::State& state)
{
    FlyingGame game;
    game.open();
    for (auto _ : state)
        game.harness->step();
}

} // namespace

BENCHMARK(BM_FlyingFrame)->Iterations(kFlightFrames)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_WaitingFrame)->Iterations(kFlightFrames)->Unit(benchmark::kMicrosecond);
