// The whole tour (desktop/tour.txt) played headless with every frame drawn, as a device would show it: the
// worst single frame (logic step + drawing, scene builds and their uploads included), the median frame and
// the frame of an empty scene in the same run (scripts/bench.sh prints the ratios). The launch's frame,
// which opens GL and loads its driver before the title shows, is start-up and reported on its own.
#include "bench/ScriptPlay.h"
#include "platform/engine/Director.h"
#include "platform/engine/Scene.h"
#include "platform/render/Renderer.h"

#include <benchmark/benchmark.h>

#include <GLES2/gl2.h>

#include <algorithm>
#include <chrono>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

// Frame times (ms) of every frame the harness runs from now on, each drawn and finished on GL.
struct FrameTimer {
    std::vector<double> ms;
    Clock::time_point last = Clock::now();
    std::string worstScene;
    std::map<std::string, double> worstByScene;
    eng::Harness* harness = nullptr;

    void afterFrame()
    {
        harness->renderFrame();
        glFinish();
        const Clock::time_point now = Clock::now();
        const double frame = std::chrono::duration<double, std::milli>(now - last).count();
        const std::string scene = harness->runningSceneName();
        if (ms.empty() || frame > *std::max_element(ms.begin(), ms.end()))
            worstScene = scene;
        double& worst = worstByScene[scene];
        worst = std::max(worst, frame);
        ms.push_back(frame);
        last = Clock::now();
    }
    // Ends the start-up: the frames so far (the launch's, which opens GL and loads the driver) count apart.
    double startUp()
    {
        double total = 0;
        for (double frame : ms)
            total += frame;
        ms.clear();
        worstScene.clear();
        worstByScene.clear();
        last = Clock::now();
        return total;
    }
    void restart() { last = Clock::now(); }
};

std::unique_ptr<eng::Harness> timedHarness(FrameTimer& timer)
{
    eng::HarnessConfig config = gameHarnessConfig();
    config.afterFrame = [&timer] { timer.afterFrame(); };
    auto h = std::make_unique<eng::Harness>(config);
    timer.harness = h.get();
    return h;
}

double median(std::vector<double> v)
{
    if (v.empty())
        return 0;
    std::nth_element(v.begin(), v.begin() + std::ptrdiff_t(v.size() / 2), v.end());
    return v[v.size() / 2];
}

void BM_TourWorstFrame(benchmark::State& state)
{
    const std::string tour = benchscript::tourPart("", "");
    for (auto _ : state) {
        FrameTimer timer;
        auto h = timedHarness(timer);
        if (!h->launched() || !eng::Renderer::getInstance()->ensureContext()) {
            state.SkipWithError("no game or no GL");
            return;
        }
        state.counters["startup_frames_ms"] = timer.startUp();
        std::string error;
        if (!benchscript::play(*h, tour, &error)) {
            state.SkipWithError(error.c_str());
            return;
        }
        state.counters["worst_ms"] = *std::max_element(timer.ms.begin(), timer.ms.end());
        state.counters["median_ms"] = median(timer.ms);
        state.counters["frames"] = double(timer.ms.size());
        state.SetLabel("worst in " + timer.worstScene);
        for (const auto& [scene, worst] : timer.worstByScene)
            state.counters["worst_ms_" + scene] = worst;
    }
}
BENCHMARK(BM_TourWorstFrame)->Unit(benchmark::kSecond)->Iterations(1);

void BM_EmptySceneFrame(benchmark::State& state)
{
    FrameTimer timer;
    auto h = timedHarness(timer);
    h->step();
    eng::Director::getInstance()->replaceScene(eng::Scene::create());
    h->step(2);
    for (auto _ : state)
        h->step();
    state.counters["median_ms"] = median(timer.ms);
}
BENCHMARK(BM_EmptySceneFrame)->Unit(benchmark::kMillisecond);

} // namespace
