// Thirty simulated minutes of the fruit-slicing game, logic only (no drawing): a seeded run with one
// sideways sweep of the finger per second. Whatever is not sliced stays in the layer with its per-frame test,
// as do cut effects and streaks, so the frame grows with the game's age. Reported: the nodes and running
// actions of the game's scene and the mean frame time after the first and after the last minute, and the
// last minute's mean against the first's (the baseline of the same run). Target: the last minute's mean
// frame at most 2 ms.
#include "desktop/GameHooks.h"
#include "frame/GameState.h"
#include "minigames/Fruit_Crush_Game.h"
#include "platform/engine/Director.h"
#include "platform/engine/GLView.h"
#include "platform/engine/Scene.h"
#include "platform/testing/Harness.h"
#include "rooms/CareView.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <random>

namespace {

constexpr int kFramesPerSecond = 60;
constexpr int kMinutes = 30;
constexpr int kSweepFrames = 30;   // the finger crosses the screen in 0.5 s
constexpr uint32_t kSeed = 20270101;

struct Minute {
    double meanFrameMs = 0;
    double nodes = 0;
    double actions = 0;
};

// The game's scene: nodes and the actions they run.
void countScene(const eng::Harness& h, Minute& m)
{
    m.nodes = 0;
    m.actions = 0;
    h.forEachNode([&](eng::Node* node) {
        m.nodes += 1;
        m.actions += double(node->getNumberOfRunningActions());
    });
}

class Soak {
public:
    Soak()
    {
        eng::HarnessConfig config = gameHarnessConfig();
        config.seed = kSeed;
        harness_ = std::make_unique<eng::Harness>(config);
        harness_->step();
        LastView = 1;
        eng::Director::getInstance()->replaceScene(CareView::createScene());
        harness_->step();
        eng::Director::getInstance()->pushScene(Fruit_Crush_Game::createScene());
        harness_->step();
    }

    // One minute of play; the mean seconds of its frames.
    double playMinute()
    {
        double seconds = 0;
        for (int s = 0; s < 60; ++s)
            seconds += playSecond();
        return seconds / (60.0 * kFramesPerSecond);
    }

    const eng::Harness& harness() const { return *harness_; }

private:
    // One sweep at a random height, alternating in direction, then the rest of the second untouched.
    double playSecond()
    {
        std::uniform_real_distribution<float> height(150, 900);
        const float y = height(random_);
        const float from = leftToRight_ ? 60.0f : 708.0f, to = leftToRight_ ? 708.0f : 60.0f;
        leftToRight_ = !leftToRight_;
        eng::GLView* view = eng::Director::getInstance()->getOpenGLView();
        double seconds = 0;
        for (int f = 0; f < kFramesPerSecond; ++f) {
            if (f == 0)
                view->handleTouchesBegin(0, from, y);
            else if (f <= kSweepFrames)
                view->handleTouchesMove(0, from + (to - from) * float(f) / kSweepFrames, y);
            else if (f == kSweepFrames + 1)
                view->handleTouchesEnd(0, to, y);
            const auto start = std::chrono::steady_clock::now();
            harness_->step();
            seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        }
        return seconds;
    }

    std::unique_ptr<eng::Harness> harness_;
    std::mt19937 random_{kSeed};
    bool leftToRight_ = true;
};

void BM_FruitSoak30Minutes(benchmark::State& state)
{
    Minute first, last;
    for (auto _ : state) {
        Soak soak;
        first.meanFrameMs = 1000 * soak.playMinute();
        countScene(soak.harness(), first);
        for (int m = 2; m < kMinutes; ++m)
            soak.playMinute();
        last.meanFrameMs = 1000 * soak.playMinute();
        countScene(soak.harness(), last);
    }
    state.counters["first_min_frame_ms"] = first.meanFrameMs;
    state.counters["last_min_frame_ms"] = last.meanFrameMs;
    state.counters["last_to_first"] = last.meanFrameMs / first.meanFrameMs;
    state.counters["first_min_nodes"] = first.nodes;
    state.counters["last_min_nodes"] = last.nodes;
    state.counters["first_min_actions"] = first.actions;
    state.counters["last_min_actions"] = last.actions;
    state.counters["target_2ms_met"] = last.meanFrameMs <= 2.0 ? 1 : 0;
}
BENCHMARK(BM_FruitSoak30Minutes)->Unit(benchmark::kSecond)->Iterations(1);

} // namespace
