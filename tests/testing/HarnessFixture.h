#pragma once
// A tiny application for driving the harness without the game: one scene with a layer that records every
// touch, key and accelerometer event with the frame it arrived in, a launch counter in the store, and a
// process-wide value that start-up sets and "reset game state" clears. Shared by tests/testing and
// tests/video.
#include "platform/base/Log.h"
#include "platform/engine/Acceleration.h"
#include "platform/engine/Application.h"
#include "platform/engine/Director.h"
#include "platform/engine/EventDispatcher.h"
#include "platform/engine/EventListenerAcceleration.h"
#include "platform/engine/EventListenerKeyboard.h"
#include "platform/engine/EventListenerTouchOneByOne.h"
#include "platform/engine/GLView.h"
#include "platform/engine/Layer.h"
#include "platform/engine/Scene.h"
#include "platform/host/HostCalls.h"
#include "platform/store/UserDefault.h"
#include "platform/testing/Harness.h"

#include <memory>
#include <string>
#include <vector>

namespace harness_fixture {

struct Seen {
    std::string what;   // "began", "moved", "ended", "key down", "key up", "accel"
    float x = 0, y = 0; // touch location, or acceleration x/y
    int id = 0;         // touch id, or the key code
    uint64_t frame = 0; // Director::getTotalFrames() when it arrived
};

// The fixture's process-wide state, as a game keeps its globals.
struct FixtureState {
    int launchedValue = 0;          // start-up sets 7; resetGameState clears it
    std::vector<Seen> seen;
    std::vector<std::string> lifecycle;
};

inline FixtureState& state()
{
    static FixtureState s;
    return s;
}

inline void resetFixtureState() { state() = FixtureState{}; }

class FixtureLayer : public eng::Layer {
public:
    ENG_CREATE_FUNC(FixtureLayer)

    bool init() override
    {
        if (!eng::Layer::init())
            return false;
        auto* touch = eng::EventListenerTouchOneByOne::create();
        touch->onTouchBegan = [](eng::Touch* t, eng::Event*) {
            record("began", t);
            return true;
        };
        touch->onTouchMoved = [](eng::Touch* t, eng::Event*) { record("moved", t); };
        touch->onTouchEnded = [](eng::Touch* t, eng::Event*) { record("ended", t); };
        getEventDispatcher()->addEventListenerWithSceneGraphPriority(touch, this);

        auto* keys = eng::EventListenerKeyboard::create();
        keys->onKeyPressed = [](eng::EventKeyboard::KeyCode k, eng::Event*) { recordKey("key down", k); };
        keys->onKeyReleased = [](eng::EventKeyboard::KeyCode k, eng::Event*) { recordKey("key up", k); };
        getEventDispatcher()->addEventListenerWithSceneGraphPriority(keys, this);

        auto* accel = eng::EventListenerAcceleration::create([](eng::Acceleration* a, eng::Event*) {
            state().seen.push_back({"accel", float(a->x), float(a->y), 0, frame()});
        });
        getEventDispatcher()->addEventListenerWithSceneGraphPriority(accel, this);
        return true;
    }

private:
    static uint64_t frame() { return eng::Director::getInstance()->getTotalFrames(); }
    static void record(const char* what, eng::Touch* t)
    {
        state().seen.push_back({what, t->getLocation().x, t->getLocation().y, t->getID(), frame()});
    }
    static void recordKey(const char* what, eng::EventKeyboard::KeyCode k)
    {
        state().seen.push_back({what, 0, 0, int(k), frame()});
    }
};

class FixtureApp : public eng::Application {
public:
    bool applicationDidFinishLaunching() override
    {
        eng::Director* director = eng::Director::getInstance();
        director->getOpenGLView()->setDesignResolutionSize(768, 1024, eng::ResolutionPolicy::EXACT_FIT);
        eng::UserDefault* store = eng::UserDefault::getInstance();
        store->setIntegerForKey("launches", store->getIntegerForKey("launches") + 1);
        store->flush();
        state().launchedValue = 7;
        eng::log("fixture launched");
        eng::HostCalls::getInstance()->callStaticVoidMethod("org/fixture/Host", "hello", "(Ljava/lang/String;)V",
                                                            "1");
        eng::Scene* scene = eng::Scene::create();
        scene->addChild(FixtureLayer::create());
        director->runWithScene(scene);
        return true;
    }
    void applicationDidEnterBackground() override { state().lifecycle.push_back("background"); }
    void applicationWillEnterForeground() override { state().lifecycle.push_back("foreground"); }
};

// A harness configuration for the fixture; tests change fields before making the harness.
inline eng::HarnessConfig fixtureConfig()
{
    eng::HarnessConfig config;
    config.makeApplication = [] { return std::make_unique<FixtureApp>(); };
    config.resetGameState = [] { resetFixtureState(); };
    return config;
}

} // namespace harness_fixture
