// One engine frame (input, action pass, updates, timers, scene change check, pool drain) with 2,000 nodes,
// each running its own endless sequence of moves, scales, rotations and a call-back.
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

void BM_EngineFrame2000Sequences(benchmark::State& state)
{
    eng::Director* director = eng::Director::getInstance();
    director->reset();
    eng::GLView* view = eng::GLView::create("bench");
    view->setDesignResolutionSize(768, 1024, eng::ResolutionPolicy::EXACT_FIT);
    director->setOpenGLView(view);
    eng::Scene* scene = eng::Scene::create();
    director->runWithScene(scene);
    director->mainLoop(1.0f / 60);

    const int nodes = int(state.range(0));
    long callbacks = 0;
    for (int i = 0; i < nodes; ++i) {
        eng::Node* node = eng::Node::create();
        node->setPosition(float(i % 768), float(i % 1024));
        scene->addChild(node, i % 7);
        auto* sequence = eng::Sequence::create(eng::MoveBy::create(0.5f, eng::Vec2(10, 5)),
                                               eng::ScaleTo::create(0.25f, 1.2f),
                                               eng::RotateBy::create(0.25f, 45),
                                               eng::DelayTime::create(0.1f),
                                               eng::CallFunc::create([&callbacks] { ++callbacks; }),
                                               eng::MoveBy::create(0.5f, eng::Vec2(-10, -5)),
                                               eng::ScaleTo::create(0.25f, 1.0f), nullptr);
        node->runAction(eng::RepeatForever::create(sequence));
    }
    director->mainLoop(1.0f / 60);

    for (auto _ : state)
        director->mainLoop(1.0f / 60);

    state.counters["callbacks"] = double(callbacks);
    director->reset();
}

} // namespace

BENCHMARK(BM_EngineFrame2000Sequences)->Arg(2000)->Unit(benchmark::kMicrosecond);
