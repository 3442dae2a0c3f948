// The game started through gameHarnessConfig(), as the program and the screen tests start it: the first
// scene, the clock hook, the entry points and a relaunch on the same store.
#include "desktop/GameHooks.h"
#include "platform/engine/Scene.h"
#include "platform/store/UserDefault.h"

#include <gtest/gtest.h>

namespace {

// Launches on a fixed clock and reads what the start left in the store, then moves the clock and
// launches again in the same harness to see that the new time is stored.
TEST(GameHooks, TheGameStartsOnItsTitleScreenWithTheConfiguredClock)
{
    eng::HarnessConfig config = gameHarnessConfig();
    config.clock = "2024-06-07 10:42";
    eng::Harness h(config);
    ASSERT_TRUE(h.launched());
    EXPECT_EQ(h.runningSceneName(), "MainScreen");
    eng::UserDefault* store = eng::UserDefault::getInstance();
    // The launch stores parts of the clock as integers: from "2024-06-07 10:42" the day 7, the
    // hour 10 and the minute 42.
    EXPECT_EQ(store->getIntegerForKey("LastDate"), 7);
    EXPECT_EQ(store->getIntegerForKey("LastHour"), 10);
    EXPECT_EQ(store->getIntegerForKey("LastMinute"), 42);

    // The clock is moved before the relaunch because the checks below expect the new launch to
    // store 11 and 5. They read through the pointer taken earlier, so the store object has to
    // outlive a relaunch.
    ASSERT_TRUE(h.setClock("2024-06-07 11:05"));
    ASSERT_TRUE(h.relaunch());
    EXPECT_EQ(store->getIntegerForKey("LastHour"), 11);
    EXPECT_EQ(store->getIntegerForKey("LastMinute"), 5);
    EXPECT_TRUE(store->getBoolForKey("isAppLaunchOnce"));
}

TEST(GameHooks, EveryEntryPointIsKnownToTheGameAndCallableFromAHostThread)
{
    eng::Harness h(gameHarnessConfig());
    for (const EntryPointSpec& spec : kGameEntryPoints) {
        SCOPED_TRACE(std::string(spec.name));
        EXPECT_TRUE(h.callEntryPointFromThread(std::string(spec.name), spec.takesArgument ? "50" : ""));
    }
    // An unknown name has to give false, otherwise the true results in the loop would prove
    // nothing.
    EXPECT_FALSE(h.callEntryPoint("NoSuchEntryPoint"));
    EXPECT_TRUE(eng::UserDefault::getInstance()->getBoolForKey("TalkingEventStartTalking"));
    h.step(2); // ScaleMyView's work runs on the game thread
}

TEST(GameHooks, InTheBackgroundNothingRunsButAnEntryPointActsAtOnce)
{
    eng::Harness h(gameHarnessConfig());
    h.step(2);
    eng::Scene* scene = h.runningScene();
    ASSERT_NE(scene, nullptr);
    const float scaleBefore = scene->getScaleY();

    h.background();
    h.callEntryPointFromThread("ScaleMyView", "50");
    h.step(1);
    EXPECT_TRUE(h.logContains("50 View Scale"));
    // The argument "50" ends up as the ratio 0.51, already stored after one step in the
    // background.
    EXPECT_FLOAT_EQ(eng::UserDefault::getInstance()->getFloatForKey("Scale_Ratio"), 0.51f);
    h.step(60);
    EXPECT_FLOAT_EQ(scene->getScaleY(), 1.0f) << "the scale action waits while the game is paused";
    EXPECT_NE(scaleBefore, 0.51f);

    h.foreground();
    // Sixty steps in the foreground are enough for the held-back scale action to finish at the
    // stored ratio.
    h.step(60);
    EXPECT_NEAR(scene->getScaleY(), 0.51f, 1e-4);
}

} // namespace
