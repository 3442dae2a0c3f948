// The engine's cost per node: one frame (input, action pass, updates, timers, scene change check, pool drain)
// with 100 to 100,000 nodes, each running its own endless sequence of moves, scales, rotations and a
// call-back; and the teardown of such a scene (replaced, so every node exits, is cleaned up and freed).
// The "per_node" counter is the time per node: it should stay flat (within 2x of the 100-node figure)
// as the scene grows.
#include "platform/engine/CallFunc.h"
#include "platform/engine/DelayTime.h"
#include "platform/engine/Director.h"
#include "platform/engine/GLView.h"
#include "platform/engine/MoveBy.h"
#include "platform/engine/RepeatForever.h"
#include "platform/engine/RotateBy.h"
#include "platform/engine/ScaleTo.h"
#include "platform/engine/Scene.h"
#include "platform/engine/Sequence.h"

#include <benchmark/benchmark.h>

namespace {

void startEngine()
{
    eng::Director* director = eng::Director::getInstance();
    director->reset();
    eng::GLView* view = eng::GLView::create("bench");
    view->setDesignResolutionSize(768, 1024, eng::ResolutionPolicy::EXACT_FIT);
    director->setOpenGLView(view);
}

// A scene of `nodes` nodes, each running its own endless sequence, made the running scene and stepped once.
// Z orders rise with the index, so building stays linear.
eng::Scene* runBusyScene(int nodes, long* callbacks)
{
    eng::Director* director = eng::Director::getInstance();
    eng::Scene* scene = eng::Scene::create();
    for (int i = 0; i < nodes; ++i) {
        eng::Node* node = eng::Node::create();
        node->setPosition(float(i % 768), float(i % 1024));
        scene->addChild(node, int(7L * i / nodes));
        auto* sequence = eng::Sequence::create(eng::MoveBy::create(0.5f, eng::Vec2(10, 5)),
                                               eng::ScaleTo::create(0.25f, 1.2f),
                                               eng::RotateBy::create(0.25f, 45),
                                               eng::DelayTime::create(0.1f),
                                               eng::CallFunc::create([callbacks] { ++*callbacks; }),
                                               eng::MoveBy::create(0.5f, eng::Vec2(-10, -5)),
                                               eng::ScaleTo::create(0.25f, 1.0f), nullptr);
        node->runAction(eng::RepeatForever::create(sequence));
    }
    if (director->getRunningScene())
        director->replaceScene(scene);
    else
        director->runWithScene(scene);
    director->mainLoop(1.0f / 60);
    director->mainLoop(1.0f / 60);
    return scene;
}

// Seconds per node, from the time of one iteration.
benchmark::Counter perNode(int nodes)
{
    return benchmark::Counter(double(nodes), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

void BM_EngineFrameSequences(benchmark::State& state)
{
    const int nodes = int(state.range(0));
    startEngine();
    eng::Director* director = eng::Director::getInstance();
    long callbacks = 0;
    runBusyScene(nodes, &callbacks);

    for (auto _ : state)
        director->mainLoop(1.0f / 60);

    state.counters["per_node"] = perNode(nodes);
    state.counters["callbacks"] = double(callbacks);
    director->reset();
}

void BM_EngineTeardownSequences(benchmark::State& state)
{
    const int nodes = int(state.range(0));
    startEngine();
    eng::Director* director = eng::Director::getInstance();
    long callbacks = 0;
    for (auto _ : state) {
        state.PauseTiming();
        runBusyScene(nodes, &callbacks);
        eng::Scene* empty = eng::Scene::create();
        director->replaceScene(empty);
        // Paused, the frame does nothing but the scene change: the old scene exits, is cleaned up, freed.
        director->pause();
        state.ResumeTiming();
        director->mainLoop(1.0f / 60);
        state.PauseTiming();
        director->resume();
        state.ResumeTiming();
    }
    state.counters["per_node"] = perNode(nodes);
    director->reset();
}

} // namespace

BENCHMARK(BM_EngineFrameSequences)->Arg(100)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMicrosecond);
// Fixed counts: building each scene is not timed, and would otherwise be run for as long as the timed part.
BENCHMARK(BM_EngineTeardownSequences)->Arg(100)->Iterations(2000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_EngineTeardownSequences)->Arg(1000)->Iterations(200)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_EngineTeardownSequences)->Arg(10000)->Iterations(20)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_EngineTeardownSequences)->Arg(100000)->Iterations(3)->Unit(benchmark::kMicrosecond);
