// Sequence, Spawn, Repeat, RepeatForever, ReverseTime: the order in which children are started, updated
// and stopped, also when one frame spans several children.
#include "ActionTestSupport.h"

#include "platform/engine/CallFunc.h"
#include "platform/engine/DelayTime.h"
#include "platform/engine/MoveBy.h"
#include "platform/engine/MoveTo.h"
#include "platform/engine/Repeat.h"
#include "platform/engine/RepeatForever.h"
#include "platform/engine/ReverseTime.h"
#include "platform/engine/Sequence.h"
#include "platform/engine/Spawn.h"

using namespace eng;
using namespace actions_test;

namespace {

// Runs container actions over probes, which log their start, updates and stop, and over callbacks
// that add a plain entry, then compares the shared log with the expected order. The sizes of the
// steps are chosen so that children end inside a step, exactly on one, or several in the same one.
// Where the order of calls is not the point, the tests look at node positions, durations or the
// null results of the factories instead. The log is in the order of the calls, so tests clear it
// between phases to look at one phase alone.
class ContainerTest : public ActionsTest {
protected:
    Probe* probe(const std::string& name, float duration) { return Probe::create(name, duration, &log_); }
    // The callback writes to the fixture's log through this, so it may run only while the fixture
    // exists; the base TearDown resets the director before that ends.
    CallFunc* note(const std::string& event) { return CallFunc::create([this, event] { log_.push_back(event); }); }
};

TEST_F(ContainerTest, SequenceFrameSpanningSeveralChildrenRunsEachOnceInOrder)
{
    Node* node = addNode();
    node->runAction(Sequence::create(probe("a", 0.01f), probe("b", 0), note("call"), probe("c", 0.02f),
                                     probe("d", 0.5f), nullptr));
    // The children end at 0.01, 0.01 and 0.03 s, so one step of 0.1 s passes them all and leaves d
    // at 0.07 of its 0.5 s. A child that is passed over still gets its final update with 1 before
    // its stop, even b with no duration.
    frames(1, 0.1f);
    EXPECT_EQ(log_, (EventLog{"a:start", "a:1", "a:stop", "b:start", "b:1", "b:stop", "call", "c:start", "c:1",
                              "c:stop", "d:start", "d:~"}));
    log_.clear();
    frames(1, 1.0f);
    EXPECT_EQ(log_, (EventLog{"d:1", "d:stop"}));
}

TEST_F(ContainerTest, SequenceStartsEachChildWhenItIsReached)
{
    Node* node = addNode();
    node->runAction(Sequence::create(probe("a", 0.05f), probe("b", 0.05f), nullptr));
    EXPECT_EQ(log_, (EventLog{"a:start"})) << "the first child starts with the sequence, the second waits";
    frames(3);
    // The seventh entry is b's first update, made in the same step with whatever time is left
    // over. That is about 0 and may round either way, so the comparison below leaves it out.
    ASSERT_EQ(log_.size(), 7u);
    EXPECT_EQ(EventLog(log_.begin(), log_.begin() + 6), (EventLog{"a:start", "a:~", "a:~", "a:1", "a:stop", "b:start"}))
        << "a ends exactly on its third frame, and b starts in the same step";
    frames(3);
    EXPECT_EQ(log_.back(), "b:stop");
    EXPECT_EQ(countOf(log_, "b:1"), 1);
    EXPECT_EQ(countOf(log_, "b:start"), 1);
}

TEST_F(ContainerTest, CallBackAfterADelayFiresOnTheStepThatReachesIt)
{
    Node* node = addNode();
    int frame = 0;
    std::vector<int> firedOn;
    auto at = [&] { return CallFunc::create([&] { firedOn.push_back(frame); }); };
    node->runAction(Sequence::create(at(), DelayTime::create(0.3f), at(), DelayTime::create(0.2f), at(), at(), nullptr));
    // The loop variable is the one the callbacks record, so firedOn holds step numbers counted
    // from 1. A callback run by runAction itself would have recorded 0.
    for (frame = 1; frame <= 40; ++frame)
        frames(1);
    // The delays end at 0.3 s (step 18) and 0.5 s (step 30). The two callbacks at the end have no
    // time between them and share step 30, and the ten steps after it add nothing.
    EXPECT_EQ(firedOn, (std::vector<int>{1, 18, 30, 30}));
}

TEST_F(ContainerTest, LongSequencesNeedNoRecursion)
{
    for (int count : {1, 2, 200, 5000}) {
        SCOPED_TRACE(count);
        Node* node = addNode();
        std::vector<FiniteTimeAction*> steps;
        std::vector<int> order;
        for (int i = 0; i < count; ++i) {
            steps.push_back(CallFunc::create([&order, i] { order.push_back(i); }));
            // A delay follows every second callback, so the longest list mixes instant and timed
            // children: 2500 delays of 0.001 s make 2.5 s, which the single step of 10 s below
            // covers.
            if (i % 2)
                steps.push_back(DelayTime::create(0.001f));
        }
        node->runAction(Sequence::create(steps));
        frames(1, 10.0f);
        ASSERT_EQ(order.size(), static_cast<std::size_t>(count));
        for (int i = 0; i < count; ++i)
            ASSERT_EQ(order[i], i);
        // The sequence must be over here, because its callbacks refer to order, which ends with
        // this round of the loop.
        EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
    }
}

TEST_F(ContainerTest, SequenceFactories)
{
    std::vector<MoveBy*> moves{MoveBy::create(0.1f, Vec2(1, 0)), MoveBy::create(0.2f, Vec2(2, 0))};
    Sequence* fromRange = Sequence::create(moves);
    ASSERT_NE(fromRange, nullptr);
    EXPECT_EQ(fromRange->getActionCount(), 2u);
    EXPECT_FLOAT_EQ(fromRange->getDuration(), 0.3f);
    // In the argument list a null marks the end, so what follows it is dropped. In a vector, as
    // tested below, a null entry makes the whole creation fail.
    EXPECT_EQ(Sequence::create(MoveBy::create(1, Vec2()), nullptr, MoveBy::create(1, Vec2()), nullptr)->getActionCount(),
              1u) << "the list ends at the first nullptr";
    EXPECT_EQ(Sequence::create(nullptr), nullptr);
    EXPECT_EQ(Sequence::create(std::vector<FiniteTimeAction*>{}), nullptr);
    EXPECT_EQ(Sequence::create(std::vector<FiniteTimeAction*>{DelayTime::create(1), nullptr}), nullptr);
    EXPECT_EQ(Sequence::createWithTwoActions(DelayTime::create(1), DelayTime::create(2))->getDuration(), 3);
    EXPECT_EQ(Sequence::createWithTwoActions(DelayTime::create(1), nullptr), nullptr);
}

TEST_F(ContainerTest, SequenceCloneAndReverse)
{
    Node* node = addNode();
    auto* seq = Sequence::create(MoveBy::create(0.1f, Vec2(10, 0)), MoveBy::create(0.1f, Vec2(0, 20)), nullptr);
    // The original is never run; its copy and its reverse run one after the other, so the node
    // should travel out and back to where it began.
    node->runAction(Sequence::create(seq->clone(), seq->reverse(), nullptr));
    auto expectAt = [&](Vec2 p, const char* what) {
        EXPECT_NEAR(node->getPositionX(), p.x, 1e-4f) << what;
        EXPECT_NEAR(node->getPositionY(), p.y, 1e-4f) << what;
    };
    frames(6);
    expectAt(Vec2(10, 0), "the copy's first move");
    frames(6);
    expectAt(Vec2(10, 20), "the copy's second move");
    frames(6);
    // The reverse undoes (0, 20) first, which leads from (10, 20) to (10, 0) and not to (0, 20).
    expectAt(Vec2(10, 0), "reversed: the last child's reverse runs first");
    frames(6);
    EXPECT_EQ(node->getPosition(), Vec2(0, 0));
    // MoveTo has no reverse, and one child without a reverse leaves the whole sequence without
    // one.
    EXPECT_EQ(Sequence::create(MoveTo::create(1, Vec2()), nullptr)->reverse(), nullptr);
}

TEST_F(ContainerTest, SpawnRunsChildrenSideBySide)
{
    Node* node = addNode();
    node->runAction(Spawn::create(probe("long", 0.5f), probe("short", 0.1f), note("call"), nullptr));
    EXPECT_EQ(log_, (EventLog{"long:start", "short:start"})) << "every child starts with the spawn";
    frames(1);
    // The callback has no duration and so fires in the first step, in its place among the
    // children.
    EXPECT_EQ(log_, (EventLog{"long:start", "short:start", "long:~", "short:~", "call"}));
    log_.clear();
    // Six steps in all reach 0.1 s, the end of the short child, while the long one is still
    // running.
    frames(5);
    EXPECT_EQ(log_.back(), "short:stop") << "the shorter child ends at its own end";
    EXPECT_EQ(countOf(log_, "short:1"), 1);
    log_.clear();
    frames(24);
    EXPECT_EQ(log_.back(), "long:stop");
    EXPECT_EQ(countOf(log_, "long:1"), 1);
    // Children that have ended are left alone: no further update and no second call while the long
    // one goes on.
    EXPECT_EQ(countOf(log_, "short:~") + countOf(log_, "short:1") + countOf(log_, "call"), 0);
    EXPECT_FLOAT_EQ(Spawn::create(DelayTime::create(0.2f), DelayTime::create(0.7f), nullptr)->getDuration(), 0.7f);
    EXPECT_EQ(Spawn::create(nullptr), nullptr);
}

TEST_F(ContainerTest, RepeatRunsRoundsAndRecapturesStartValues)
{
    Node* node = addNode();
    node->runAction(Repeat::create(Sequence::create(MoveBy::create(0.1f, Vec2(10, 0)), note("round"), nullptr), 3));
    frames(6);
    EXPECT_EQ(log_, (EventLog{"round"}));
    EXPECT_NEAR(node->getPositionX(), 10, 1e-4f);
    frames(3);
    // Nine steps are one and a half rounds: 10 from the first and half of 10 from the second.
    // MoveBy took its start position anew at 10; with the old one the node would be at 5.
    EXPECT_NEAR(node->getPositionX(), 15, 1e-4f);
    frames(9);
    EXPECT_EQ(log_.size(), 3u);
    EXPECT_NEAR(node->getPositionX(), 30, 1e-4f);
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
}

TEST_F(ContainerTest, RepeatFrameSpanningSeveralRoundsRunsEveryRound)
{
    Node* node = addNode();
    node->runAction(Repeat::create(Sequence::create(probe("p", 0.01f), nullptr), 4));
    // 0.025 s is two and a half rounds of 0.01 s, so two rounds end and the third starts within a
    // single step.
    frames(1, 0.025f);
    EXPECT_EQ(countOf(log_, "p:1"), 2);
    EXPECT_EQ(countOf(log_, "p:stop"), 2);
    EXPECT_EQ(countOf(log_, "p:start"), 3) << "the third round has begun";
    // This step goes far past the end at 0.04 s, yet the count stops at four rounds.
    frames(1, 1);
    EXPECT_EQ(countOf(log_, "p:1"), 4);
    EXPECT_EQ(countOf(log_, "p:stop"), 4);
    EXPECT_EQ(countOf(log_, "p:start"), 4);
}

TEST_F(ContainerTest, RepeatWithTheLargestCountDoesNotOverflow)
{
    Node* node = addNode();
    // The count is the largest 32-bit unsigned value, where adding one round would wrap to 0. The
    // reference keeps the action at hand for the questions after the run.
    RefPtr<Repeat> repeat = Repeat::create(Sequence::create(DelayTime::create(0.1f), note("round"), nullptr), 4294967295u);
    // The tolerance is relative because the total is about 4.3e8 s, where neighbouring float
    // values lie 32 s apart.
    EXPECT_NEAR(repeat->getDuration(), 0.1 * 4294967295.0, 0.1 * 4294967295.0 * 1e-6);
    node->runAction(repeat);
    for (int second = 1; second <= 60; ++second) {
        frames(60);
        // Sixty steps are 1 s, or ten rounds of 0.1 s. Checking after every second catches a slow
        // drift that a total at the end might hide.
        ASSERT_EQ(log_.size(), 10u * second) << "rounds stay on their frames";
    }
    EXPECT_EQ(repeat->getCompletedRounds(), 600u);
    EXPECT_FALSE(repeat->isDone());
    EXPECT_EQ(node->getNumberOfRunningActions(), 1u);
}

TEST_F(ContainerTest, RepeatForeverCarriesTheOvershootIntoTheNextRound)
{
    Node* node = addNode();
    // Rounds of 0.07 s do not fit whole frames; without carrying the rest over they would drift.
    node->runAction(RepeatForever::create(Sequence::create(DelayTime::create(0.07f), note("round"), nullptr)));
    frames(600); // 10 s
    // A round is 4.2 steps long. If each began afresh on a whole step it would take 5, and 600
    // steps would give 120 rounds instead of 142.
    EXPECT_EQ(log_.size(), 142u); // floor(10 / 0.07)
    EXPECT_EQ(node->getNumberOfRunningActions(), 1u);
    EXPECT_FALSE(RepeatForever::create(DelayTime::create(1))->isDone());
    EXPECT_EQ(RepeatForever::create(nullptr), nullptr);
}

TEST_F(ContainerTest, ReverseTimePlaysBackwards)
{
    Node* node = addNode();
    node->runAction(ReverseTime::create(MoveBy::create(0.5f, Vec2(100, 0))));
    frames(1);
    // The inner move is given 1 - t. The first of 30 steps has t = 1/30, so the node jumps from 0
    // to about 96.7 and then travels back to its start.
    EXPECT_NEAR(node->getPositionX(), 100 * (1 - 1.0f / 30), 1e-3f);
    frames(29);
    EXPECT_NEAR(node->getPositionX(), 0, 1e-4f);
}

} // namespace
