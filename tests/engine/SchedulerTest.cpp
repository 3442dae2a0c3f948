/*
 * Checks when timers, per-frame updates and actions fire, counted in frames of kFrame, 60 to the
 * second. SchedulerTest numbers the frames, callbacks note the number they see, and the tests
 * compare it with time * 60. Within a frame actions run first, then updates by priority, then
 * timers in scheduling order. The tests also fix what happens when a key is used again, when a
 * callback cancels, re-arms or destroys its own owner, and when the target is paused or not yet on
 * stage.
 */
#include "EngineFixture.h"

#include "platform/engine/CallFunc.h"
#include "platform/engine/DelayTime.h"
#include "platform/engine/Node.h"
#include "platform/engine/Scheduler.h"
#include "platform/engine/Sequence.h"

#include <functional>
#include <string>
#include <vector>

namespace {

using enginetest::EngineTest;
using enginetest::kFrame;

// Runs frames one at a time and numbers them from 1, so callbacks can note the frame they fire in.
class SchedulerTest : public EngineTest {
protected:
    // The number goes up before the frame runs, so a callback in the first frame reads 1. Tests
    // that start a second round set frame_ back to 0.
    void runFrames(int n)
    {
        for (int i = 0; i < n; ++i) {
            ++frame_;
            director()->mainLoop(kFrame);
        }
    }
    int frame_ = 0;
};

// One row of the timing table. repeat counts the calls after the first one, so 2 means three
// calls, and delay is the time to the first call, which a row with delay 0 takes from the
// interval.
struct TimerCase {
    const char* what;
    float interval;
    unsigned repeat;
    float delay;
    int framesToRun;
    std::vector<int> expectedFrames;
    float expectedArgument; // what the first call receives
};

TEST_F(SchedulerTest, TimersFireOnTheFramesTheirTimesAddUpTo)
{
    const unsigned forever = eng::Scheduler::REPEAT_FOREVER;
    // Frames are time * 60: a delay of 0.5 s and an interval of 0.25 s give 30 and 30 + 15 = 45.
    // Sums of a rounded 1/60 need not hit 0.3 or 0.8 exactly, so the rows also make sure that
    // rounding does not cost a frame. A timer with a time of its own receives that time, one
    // without receives the frame's.
    const TimerCase cases[] = {
        {"a 0.3 s one-shot fires on the 18th frame", 0, 0, 0.3f, 40, {18}, 0.3f},
        {"a 0 s one-shot fires on the next frame", 0, 0, 0, 5, {1}, kFrame},
        {"a 0.8 s one-shot fires on the 48th frame", 0, 0, 0.8f, 100, {48}, 0.8f},
        {"an every-frame timer fires each frame", 0, forever, 0, 4, {1, 2, 3, 4}, kFrame},
        {"a 0.1 s interval fires every 6 frames", 0.1f, forever, 0, 24, {6, 12, 18, 24}, 0.1f},
        {"a 0.4 s interval does not drift over 5 rounds", 0.4f, forever, 0, 121, {24, 48, 72, 96, 120}, 0.4f},
        {"repeat 2 means three calls", 0.1f, 2, 0, 60, {6, 12, 18}, 0.1f},
        {"a first delay, then the interval", 0.25f, 1, 0.5f, 90, {30, 45}, 0.5f},
        {"a delay with an every-frame interval calls once per frame after it", 0, 2, 0.05f, 10, {3, 4, 5}, 0.05f},
    };
    for (const TimerCase& c : cases) {
        SCOPED_TRACE(c.what);
        director()->reset();
        frame_ = 0;
        eng::Node* node = eng::Node::create();
        eng::RefPtr<eng::Node> keep(node);
        // The node is in no scene, so it is entered by hand; timers of a node that has not entered
        // stay paused.
        node->onEnter();
        std::vector<int> fired;
        std::vector<float> arguments;
        node->schedule(
            [&](float dt) {
                fired.push_back(frame_);
                arguments.push_back(dt);
            },
            c.interval, c.repeat, c.delay, "timer");
        runFrames(c.framesToRun);
        EXPECT_EQ(fired, c.expectedFrames);
        // An assertion rather than an expectation, because front() on an empty vector is
        // undefined.
        ASSERT_FALSE(arguments.empty());
        EXPECT_FLOAT_EQ(arguments.front(), c.expectedArgument);
        node->onExit();
        // The callback refers to vectors local to this round of the loop, so the timer has to go
        // before they do.
        node->cleanup();
    }
}

// A long frame makes several calls, each with the interval and not the frame time: 0.35 s gives
// three of 0.1 s, and the remaining 0.05 s is kept.
TEST_F(SchedulerTest, LongFrameCatchesUpWithTheNominalInterval)
{
    eng::Node* node = eng::Node::create();
    eng::RefPtr<eng::Node> keep(node);
    node->onEnter();
    std::vector<float> arguments;
    node->schedule([&](float dt) { arguments.push_back(dt); }, 0.1f, "tick");
    director()->mainLoop(0.35f);
    EXPECT_EQ(arguments, (std::vector<float>{0.1f, 0.1f, 0.1f}));
    director()->mainLoop(0.05f); // 0.05 left over + 0.05 = one more
    EXPECT_EQ(arguments.size(), 4u);
    node->cleanup();
}

// Asking again does not postpone a pending one-shot. It fires at 0.8 * 60 = 48, not at 30 + 48 =
// 78, which is what cancelling first gives in the second half.
TEST_F(SchedulerTest, OneShotAskedForAgainWhilePendingKeepsThePendingOne)
{
    eng::Scene* scene = startScene();
    std::vector<int> fired;
    auto arm = [&] { scene->scheduleOnce([&](float) { fired.push_back(frame_); }, 0.8f, "Check"); };
    arm();
    runFrames(30);
    EXPECT_TRUE(scene->isScheduled("Check"));
    arm(); // still pending: nothing changes
    runFrames(60);
    EXPECT_EQ(fired, std::vector<int>{48});
    EXPECT_FALSE(scene->isScheduled("Check"));

    // Cancelling first and arming again restarts the count (the multi-tap pattern).
    fired.clear();
    frame_ = 0;
    arm();
    runFrames(30);
    scene->unschedule("Check");
    arm();
    runFrames(100);
    EXPECT_EQ(fired, std::vector<int>{78});
}

// Unlike a pending one-shot asked for again, a repeating timer gives way to the new request under
// the same key, callback included.
TEST_F(SchedulerTest, AskingAgainForAKeyInUseReplacesTheTimer)
{
    eng::Scene* scene = startScene();
    std::vector<std::pair<std::string, int>> calls;
    auto note = [&](const char* who) { return [&calls, this, who](float) { calls.emplace_back(who, frame_); }; };

    // A repeating timer asked for as a one-shot: the new call-back, once, 0.5 s from now.
    scene->schedule(note("every frame"), "k");
    runFrames(2);
    scene->scheduleOnce(note("once"), 0.5f, "k");
    runFrames(60);
    // Asked for after frame 2, and 0.5 s are 30 frames, so the one-shot fires in frame 32.
    const std::vector<std::pair<std::string, int>> once{{"every frame", 1}, {"every frame", 2}, {"once", 32}};
    EXPECT_EQ(calls, once);
    EXPECT_FALSE(scene->isScheduled("k"));

    // A repeating timer asked for with another interval, repeat and delay: the elapsed time starts over.
    calls.clear();
    frame_ = 0;
    scene->schedule(note("slow"), 0.5f, "k");
    runFrames(20);
    scene->schedule(note("fast"), 0.1f, 1, 0.2f, "k");
    runFrames(60);
    // 20 frames have passed, the delay of 0.2 s adds 12 and the interval 6: 32 and 38. The slow
    // timer, due in frame 30, never fires.
    const std::vector<std::pair<std::string, int>> replaced{{"fast", 32}, {"fast", 38}};
    EXPECT_EQ(calls, replaced);
    EXPECT_FALSE(scene->isScheduled("k"));
}

// The key has to be free by the time the callback runs. If the one-shot still counted as pending,
// arming it again would be ignored and the list would end at 6.
TEST_F(SchedulerTest, OneShotArmingItselfAgainInItsCallBackFiresAgain)
{
    eng::Scene* scene = startScene();
    std::vector<int> fired;
    // A std::function, since the callback has to call arm again by name.
    std::function<void()> arm = [&] {
        scene->scheduleOnce(
            [&](float) {
                fired.push_back(frame_);
                if (fired.size() < 3)
                    arm();
            },
            0.1f, "again");
    };
    arm();
    runFrames(60);
    EXPECT_EQ(fired, (std::vector<int>{6, 12, 18}));
    EXPECT_FALSE(scene->isScheduled("again"));
}

// The third callback cancels the fifth, which is due in the same pass and belongs to another node.
// The pass has to notice this before it gets there.
TEST_F(SchedulerTest, SameFrameTimersFireInSchedulingOrderAndACancelledOneDoesNot)
{
    eng::Scene* scene = startScene();
    eng::Node* other = eng::Node::create();
    scene->addChild(other);
    std::vector<std::string> order;
    // Scheduling order interleaves two targets; the order of firing must follow it, not the targets.
    scene->scheduleOnce([&](float) { order.push_back("first"); }, 0.5f, "first");
    other->scheduleOnce([&](float) { order.push_back("second"); }, 0.5f, "second");
    scene->scheduleOnce(
        [&](float) {
            order.push_back("third");
            other->unschedule("fifth");
        },
        0.5f, "third");
    scene->scheduleOnce([&](float) { order.push_back("fourth"); }, 0.5f, "fourth");
    other->scheduleOnce([&](float) { order.push_back("fifth"); }, 0.5f, "fifth");
    runFrames(29);
    EXPECT_TRUE(order.empty());
    runFrames(1);
    EXPECT_EQ(order, (std::vector<std::string>{"first", "second", "third", "fourth"}));
}

// 0.3 s are 18 frames for both. The timer is second because actions run earlier in the frame.
TEST_F(SchedulerTest, ActionAndOneShotOfTheSameLengthEndInTheSameFrameActionFirst)
{
    eng::Scene* scene = startScene();
    std::vector<std::pair<std::string, int>> events;
    scene->runAction(eng::Sequence::create(eng::DelayTime::create(0.3f),
                                           eng::CallFunc::create([&] { events.emplace_back("action", frame_); }),
                                           nullptr));
    scene->scheduleOnce([&](float) { events.emplace_back("timer", frame_); }, 0.3f, "timer");
    runFrames(30);
    const std::vector<std::pair<std::string, int>> expected{{"action", 18}, {"timer", 18}};
    EXPECT_EQ(events, expected);
}

// Timers run after actions, so without this rule the new timer would already receive the time of
// frame 1 and fire in frame 18.
TEST_F(SchedulerTest, TimerArmedDuringThePassCountsFromTheNextPass)
{
    eng::Scene* scene = startScene();
    int firedAt = 0;
    // Armed from an action call-back in frame 1: the 18 frames are 2..19, like an action run there.
    scene->runAction(eng::CallFunc::create(
        [&] { scene->scheduleOnce([&](float) { firedAt = frame_; }, 0.3f, "late"); }));
    runFrames(30);
    EXPECT_EQ(firedAt, 19);
}

TEST_F(SchedulerTest, UpdatesRunByPriorityAfterActionsAndBeforeTimers)
{
    eng::Scene* scene = startScene();
    std::vector<std::string> order;
    struct Updater : eng::Node {
        std::vector<std::string>* log = nullptr;
        std::string name;
        void update(float) override { log->push_back(name); }
    };
    auto add = [&](const char* name, int priority) {
        auto* n = new Updater();
        n->autorelease();
        n->log = &order;
        n->name = name;
        scene->addChild(n);
        n->scheduleUpdateWithPriority(priority);
        return n;
    };
    // Scheduled first but expected last: the kind of entry decides, not the order of asking. The
    // two entries of priority 0 keep their order.
    scene->scheduleOnce([&](float) { order.push_back("timer"); }, 0, "timer");
    add("late", 1);
    add("zero-a", 0);
    add("early", -1);
    add("zero-b", 0);
    scene->runAction(eng::CallFunc::create([&] { order.push_back("action"); }));
    runFrames(1);
    EXPECT_EQ(order, (std::vector<std::string>{"action", "early", "zero-a", "zero-b", "late", "timer"}));

    // Scheduling the same priority again is ignored; another priority moves the entry.
    order.clear();
    // The children share one z, so they stand in the order they were added and index 1 is zero-a.
    // The cast relies on the scene holding nothing but Updaters here.
    auto* moved = static_cast<Updater*>(scene->getChildren()[1]); // zero-a
    moved->scheduleUpdateWithPriority(0);
    moved->scheduleUpdateWithPriority(2);
    runFrames(1);
    // With priority 2 zero-a now follows late, which has 1. The action and the one-shot timer
    // ended in the frame before.
    EXPECT_EQ(order, (std::vector<std::string>{"early", "zero-b", "late", "zero-a"}));
}

// The first timer has used 10 of its 30 frames when the pause begins, so it needs 20 more after
// frame 110. The one added during the pause starts at frame 110 and needs 6.
TEST_F(SchedulerTest, PausedTimersKeepTheirTimeAndLaterTimersStartPaused)
{
    eng::Scene* scene = startScene();
    int firedAt = 0, laterAt = 0;
    scene->scheduleOnce([&](float) { firedAt = frame_; }, 0.5f, "once");
    runFrames(10);
    scene->pause();
    scene->scheduleOnce([&](float) { laterAt = frame_; }, 0.1f, "later"); // joins the paused target
    runFrames(100);
    EXPECT_EQ(firedAt, 0);
    EXPECT_EQ(laterAt, 0);
    scene->resume();
    runFrames(30);
    EXPECT_EQ(firedAt, 130); // 10 frames before the pause + 20 after
    EXPECT_EQ(laterAt, 116);
}

// The scene enters at the end of frame 1, so the 18 frames of 0.3 s are 2 to 19. Time before
// entering does not count.
TEST_F(SchedulerTest, NodeNotYetRunningSchedulesPausedUntilItEnters)
{
    eng::Scene* scene = eng::Scene::create();
    int firedAt = 0;
    scene->scheduleOnce([&](float) { firedAt = frame_; }, 0.3f, "intro");
    director()->runWithScene(scene);
    runFrames(1); // the scene enters at the end of this frame
    runFrames(17);
    EXPECT_EQ(firedAt, 0);
    runFrames(1);
    EXPECT_EQ(firedAt, 19);
}

// Counts its ticks and cancels its own timer from inside the callback after stopAfter of them.
// With -1 it never does, because the count is at least 1 when compared.
class Ticker : public eng::Node {
public:
    ENG_CREATE_FUNC(Ticker)
    void tick(float dt)
    {
        ++ticks;
        lastDt = dt;
        if (ticks == stopAfter)
            unschedule(schedule_selector(Ticker::tick));
    }
    int ticks = 0;
    int stopAfter = -1;
    float lastDt = 0;
};

// The method itself is the key, so a second request finds the first timer and leaves one in place.
// At 0.2 s, 120 frames would allow 10 calls; stopping at 3 shows that the cancel from inside
// works.
TEST_F(SchedulerTest, SelectorTimersAreKeyedByTheirMethodAndMayCancelThemselves)
{
    eng::Scene* scene = startScene();
    Ticker* ticker = Ticker::create();
    scene->addChild(ticker);
    ticker->stopAfter = 3;
    ticker->schedule(schedule_selector(Ticker::tick), 0.1f);
    EXPECT_TRUE(ticker->isScheduled(schedule_selector(Ticker::tick)));
    ticker->schedule(schedule_selector(Ticker::tick), 0.2f); // same selector: only the interval changes
    EXPECT_EQ(director()->getScheduler()->getTimerCount(), 1u);
    runFrames(120);
    EXPECT_EQ(ticker->ticks, 3);
    EXPECT_FLOAT_EQ(ticker->lastDt, 0.2f);
    EXPECT_FALSE(ticker->isScheduled(schedule_selector(Ticker::tick)));

    ticker->ticks = 0;
    ticker->stopAfter = -1;
    // The key is free again after the self-cancel. 0.25 s are 15 frames, and the other 45 show
    // that a one-shot does not repeat.
    ticker->scheduleOnce(schedule_selector(Ticker::tick), 0.25f);
    runFrames(60);
    EXPECT_EQ(ticker->ticks, 1);
    EXPECT_FLOAT_EQ(ticker->lastDt, 0.25f);
}

// removeFromParent() cleans up as well, so neither the timer nor the update outlives the node's
// place in the tree.
TEST_F(SchedulerTest, RemovingANodeWithCleanupCancelsItsTimersAndUpdate)
{
    eng::Scene* scene = startScene();
    eng::Node* child = eng::Node::create();
    scene->addChild(child);
    int calls = 0;
    child->schedule([&](float) { ++calls; }, "every");
    child->scheduleUpdate();
    runFrames(2);
    EXPECT_EQ(calls, 2);
    child->removeFromParent();
    EXPECT_FALSE(director()->getScheduler()->hasUpdate(child));
    runFrames(2);
    EXPECT_EQ(calls, 2);
    EXPECT_EQ(director()->getScheduler()->getTimerCount(), 0u);
}

// The running callback belongs to a timer of the node it destroys. The scheduler has to keep that
// callback alive until it returns and must not go back to the node afterwards. One call in three
// frames shows that the timer went with the node.
TEST_F(SchedulerTest, TimerCallbackMayDestroyItsOwnNode)
{
    eng::Scene* scene = startScene();
    eng::Node* child = eng::Node::create();
    scene->addChild(child);
    int calls = 0;
    child->schedule(
        [&, child](float) {
            ++calls;
            child->removeFromParent(); // the last reference goes: the node is destroyed inside its timer
        },
        "suicide");
    runFrames(3);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(scene->getChildrenCount(), 0u);
}

} // namespace
