// When actions start, step and end: start values at runAction, first step in the next pass with that
// frame's whole dt, exact frame counts, actions run from call-backs, and zero-length steps.
#include "ActionTestSupport.h"

#include "platform/engine/CallFunc.h"
#include "platform/engine/DelayTime.h"
#include "platform/engine/EaseIn.h"
#include "platform/engine/FadeTo.h"
#include "platform/engine/MoveBy.h"
#include "platform/engine/MoveTo.h"
#include "platform/engine/Repeat.h"
#include "platform/engine/RepeatForever.h"
#include "platform/engine/Sequence.h"
#include "platform/engine/Spawn.h"

using namespace eng;
using namespace actions_test;

namespace {

class TimingTest : public ActionsTest {};

// Half of the fade from 100 to 200 gives 150 after 30 frames; a start taken at the first step
// would have been 0 and given 100. The opacity of 0 read before any frame shows that runAction
// itself writes nothing.
TEST_F(TimingTest, RunActionCapturesStartValuesAtOnceButDoesNotStep)
{
    Node* node = addNode();
    node->setOpacity(100);
    bool called = false;
    node->runAction(FadeTo::create(1, 200));
    node->runAction(CallFunc::create([&] { called = true; }));
    node->setOpacity(0); // changed after the start: the fade still runs from 100
    EXPECT_FALSE(called);
    EXPECT_EQ(node->getOpacity(), 0);
    frames(30);
    EXPECT_TRUE(called);
    EXPECT_EQ(node->getOpacity(), 150);
}

TEST_F(TimingTest, CompositeActionsStartTheirFirstChildrenAtRunAction)
{
    // Each composite runs a 0.1 s fade to 0 from 255; the opacity is set to 100 after runAction, before the
    // first frame. A child that took its start values at runAction has faded a sixth of the way from 255.
    struct CompositeCase {
        const char* what;
        // A plain function pointer is enough because these factories capture nothing. Their
        // explicit return type is needed so that each one converts to the same signature.
        FiniteTimeAction* (*make)();
        // Fractions are cut off: one sixth of the fade from 255 leaves 212.5, read as 212. With t
        // squared just 1/36 is gone, leaving 247.9, read as 247. A child starting late from 100
        // would show about 83.
        int after;
    };
    const CompositeCase cases[] = {
        {"a spawn's shorter child", [] () -> FiniteTimeAction* {
             return Spawn::create(FadeTo::create(0.1f, 0), DelayTime::create(0.2f), nullptr); }, 212},
        {"a spawn's longest child", [] () -> FiniteTimeAction* {
             return Spawn::create(FadeTo::create(0.1f, 0), DelayTime::create(0.05f), nullptr); }, 212},
        {"a sequence's first step", [] () -> FiniteTimeAction* {
             return Sequence::create(FadeTo::create(0.1f, 0), DelayTime::create(0.2f), nullptr); }, 212},
        {"a spawn as a sequence's first step", [] () -> FiniteTimeAction* {
             return Sequence::create(Spawn::create(FadeTo::create(0.1f, 0), DelayTime::create(0.2f), nullptr),
                                     DelayTime::create(0.1f), nullptr); }, 212},
        {"a repeat's inner action", [] () -> FiniteTimeAction* {
             return Repeat::create(FadeTo::create(0.1f, 0), 2); }, 212},
        {"an ease's inner action (t squared)", [] () -> FiniteTimeAction* {
             return EaseIn::create(FadeTo::create(0.1f, 0), 2); }, 247},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Node* node = addNode();
        node->setOpacity(255);
        node->runAction(c.make());
        node->setOpacity(100);
        frames(1);
        EXPECT_EQ(static_cast<int>(node->getOpacity()), c.after);
    }
    Node* node = addNode();
    node->setOpacity(255);
    node->runAction(RepeatForever::create(FadeTo::create(0.1f, 0)));
    node->setOpacity(100);
    frames(1);
    EXPECT_EQ(node->getOpacity(), 212) << "a repeat-forever's inner action";
}

// The first step is not spent on setting a time origin: a frame of 0.1 s at 600 units a second
// moves the node by 60 straight away.
TEST_F(TimingTest, FirstStepCountsTheWholeFrame)
{
    Node* node = addNode();
    node->runAction(MoveBy::create(1, Vec2(600, 0)));
    frames(1, 0.1f);
    EXPECT_FLOAT_EQ(node->getPositionX(), 60);
}

TEST_F(TimingTest, DurationEndsOnTheExactFrame)
{
    struct DurationCase {
        const char* what;
        float duration;
        int frames;
    };
    // For 241 frames the float duration is slightly above the sum of the frame times, so a plain
    // elapsed >= duration test would end one frame late.
    const DurationCase cases[] = {
        {"one frame", kFrame, 1},
        {"0.1 s", 0.1f, 6},
        {"0.3 s", 0.3f, 18},
        {"0.5 s", 0.5f, 30},
        {"0.7 s", 0.7f, 42},
        {"1 s", 1.0f, 60},
        {"2.2 s", 2.2f, 132},
        {"10 s", 10.0f, 600},
        {"241 frames: the float duration lies beyond the summed frame times", 241 / 60.0f, 241},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Node* node = addNode();
        // `endedOn` stays 0 until the call-back runs, which the loop below uses as its sign to go
        // on.
        int endedOn = 0, frame = 0;
        node->runAction(Sequence::create(DelayTime::create(c.duration), CallFunc::create([&] { endedOn = frame; }),
                                         nullptr));
        // Held by the test so that isDone() and `lastT` can still be read after the manager has
        // dropped the finished probe.
        RefPtr<Probe> alone = Probe::create("p", c.duration, &log_);
        node->runAction(alone);
        // Gives up five frames after the expected end, so an action that never finishes fails the
        // checks instead of hanging the test.
        while (endedOn == 0 && frame < c.frames + 5) {
            ++frame;
            frames(1);
            // Guards against ending early. With a duration of one frame this compares with 0 and
            // is skipped, as there is no earlier frame to look at.
            if (frame == c.frames - 1) {
                EXPECT_FALSE(alone->isDone());
            }
        }
        EXPECT_EQ(endedOn, c.frames);
        EXPECT_TRUE(alone->isDone());
        EXPECT_EQ(alone->lastT, 1);
        EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
    }
}

// 0.3 s is 18 frames for both. The order within that frame matters to code that mixes the two:
// actions are stepped before the timer fires.
TEST_F(TimingTest, ActionAndOneShotTimerOfTheSameLengthEndInTheSameFrameActionFirst)
{
    Node* node = addNode();
    std::vector<std::string> order;
    int frame = 0;
    node->runAction(Sequence::create(DelayTime::create(0.3f), CallFunc::create([&] {
        order.push_back("action@" + std::to_string(frame));
    }), nullptr));
    node->scheduleOnce([&](float) { order.push_back("timer@" + std::to_string(frame)); }, 0.3f, "once");
    // `frame` is the loop variable itself, so the call-backs see the number of the frame that is
    // running.
    for (frame = 1; frame <= 20; ++frame)
        frames(1);
    EXPECT_EQ(order, (std::vector<std::string>{"action@18", "timer@18"}));
}

TEST_F(TimingTest, ActionRunFromACallBackStepsFirstInTheNextFrameWithItsWholeDt)
{
    Node* node = addNode();
    Node* other = addNode();
    int frame = 0;
    int startedOn = 0;
    auto runMoves = [&] {
        startedOn = frame;
        node->runAction(MoveBy::create(1, Vec2(60, 0)));  // the node whose pass is running
        other->runAction(MoveBy::create(1, Vec2(60, 0))); // a node later in the same pass
    };
    // The delay of two frames ends on frame 2, and the call-back starts both moves within that
    // step.
    node->runAction(Sequence::create(DelayTime::create(2 * kFrame), CallFunc::create(runMoves), nullptr));
    for (frame = 1; frame <= 2; ++frame)
        frames(1);
    ASSERT_EQ(startedOn, 2);
    EXPECT_EQ(node->getPositionX(), 0);
    EXPECT_EQ(other->getPositionX(), 0);
    // A long frame of 0.25 s tells the cases apart: 60 units a second give 15 if the whole dt
    // counts. Time left over from the frame of the call-back would add to that, and a skipped
    // first step would leave 0.
    frames(1, 0.25f);
    EXPECT_FLOAT_EQ(node->getPositionX(), 15);
    EXPECT_FLOAT_EQ(other->getPositionX(), 15);
}

// Here the manager gets a new target while it is walking through its targets. The pass must
// neither break on the addition nor step the newcomer before the next frame.
TEST_F(TimingTest, NodeGainingItsFirstActionDuringThePassStepsNextFrame)
{
    Node* node = addNode();
    Node* late = addNode(); // no actions yet, so it joins the manager during the pass
    node->runAction(CallFunc::create([&] { late->runAction(MoveBy::create(1, Vec2(60, 0))); }));
    frames(1);
    EXPECT_EQ(late->getPositionX(), 0);
    frames(1);
    EXPECT_FLOAT_EQ(late->getPositionX(), 1);
}

// With no duration to divide by, the step goes straight to t = 1. The start is logged at
// runAction, then the update and the stop both come in the first frame, so even an instant MoveTo
// has no effect until then.
TEST_F(TimingTest, ZeroLengthIntervalGetsOneUpdateOfOneOnItsFirstStep)
{
    Node* node = addNode();
    node->runAction(Probe::create("z", 0, &log_));
    node->runAction(MoveTo::create(0, Vec2(5, 7)));
    EXPECT_EQ(log_, (EventLog{"z:start"}));
    frames(1);
    EXPECT_EQ(log_, (EventLog{"z:start", "z:1", "z:stop"}));
    EXPECT_EQ(node->getPosition(), Vec2(5, 7));
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
}

TEST_F(TimingTest, ZeroLengthStepOncePerRepetition)
{
    struct RepeatCase {
        const char* what;
        // Receives the log so that the probe is built after it has been cleared for the case.
        std::function<FiniteTimeAction*(EventLog*)> make;
        int updates; // update(1) calls of the zero-length step on the first frame
    };
    // Repetitions of zero length all fit into one step, so the counts multiply: a repeat of 3
    // inside a repeat of 4 gives 12 updates, and a two-step sequence repeated 3 times gives 6.
    const RepeatCase cases[] = {
        {"repeat 5", [](EventLog* l) { return Repeat::create(Probe::create("z", 0, l), 5); }, 5},
        {"repeat 1", [](EventLog* l) { return Repeat::create(Probe::create("z", 0, l), 1); }, 1},
        {"repeat of a two-step zero-length sequence",
         [](EventLog* l) { return Repeat::create(Sequence::create(Probe::create("z", 0, l), Probe::create("z", 0, l),
                                                                   nullptr), 3); }, 6},
        {"nested repeats", [](EventLog* l) { return Repeat::create(Repeat::create(Probe::create("z", 0, l), 3), 4); },
         12},
        {"zero-length step in a sequence after a repeat",
         [](EventLog* l) { return Sequence::create(Repeat::create(Probe::create("z", 0, l), 2),
                                                   Probe::create("z", 0, l), nullptr); }, 3},
        {"spawn of zero-length steps",
         [](EventLog* l) { return Spawn::create(Probe::create("z", 0, l), Probe::create("z", 0, l), nullptr); }, 2},
        {"zero-length step in a timed spawn",
         [](EventLog* l) { return Spawn::create(Probe::create("z", 0, l), DelayTime::create(1), nullptr); }, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        log_.clear();
        Node* node = addNode();
        node->runAction(c.make(&log_));
        frames(1);
        EXPECT_EQ(countOf(log_, "z:1"), c.updates);
        EXPECT_EQ(countOf(log_, "z:start"), c.updates);
        EXPECT_EQ(countOf(log_, "z:stop"), c.updates);
        // A zero-length step is never updated with 0 or with a fraction, not even beside a
        // one-second delay in a spawn.
        EXPECT_EQ(countOf(log_, "z:~") + countOf(log_, "z:0"), 0);
        // 70 frames run past the end of the one-second delay, so the finish of that spawn must not
        // update its short child again.
        frames(70);
        EXPECT_EQ(countOf(log_, "z:1"), c.updates) << "no further updates after the first frame";
    }
}

// A round that uses up no time would loop without end inside a single step, so the repeat allows
// one round a frame: 4 frames, 4 updates and 4 stops.
TEST_F(TimingTest, ZeroLengthStepRepeatedForeverRunsOncePerFrame)
{
    Node* node = addNode();
    node->runAction(RepeatForever::create(Probe::create("z", 0, &log_)));
    frames(4);
    EXPECT_EQ(countOf(log_, "z:1"), 4);
    EXPECT_EQ(countOf(log_, "z:stop"), 4);
}

// The 100 paused frames count for nothing. 10 frames before and 50 after make the 60 of a full
// second, so the move both arrives and ends.
TEST_F(TimingTest, PausedTargetKeepsItsElapsedTime)
{
    Node* node = addNode();
    node->runAction(MoveBy::create(1, Vec2(60, 0)));
    frames(10);
    node->pause();
    frames(100);
    EXPECT_FLOAT_EQ(node->getPositionX(), 10);
    node->resume();
    frames(50);
    EXPECT_FLOAT_EQ(node->getPositionX(), 60);
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
}

// runAction accepts a node outside the scene, but its action gains no time there. After entering,
// one frame gives 1 unit; had the 10 frames of waiting counted, it would be 11.
TEST_F(TimingTest, NodeOutsideTheRunningSceneWaitsUntilItEnters)
{
    RefPtr<Node> node = Node::create();
    node->runAction(MoveBy::create(1, Vec2(60, 0)));
    frames(10);
    EXPECT_EQ(node->getPositionX(), 0);
    scene_->addChild(node);
    frames(1);
    EXPECT_FLOAT_EQ(node->getPositionX(), 1);
}

} // namespace
