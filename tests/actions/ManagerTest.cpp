// The action manager: order, tags, counts, pausing, and call-backs that stop actions or remove their node.
#include "ActionTestSupport.h"

#include "platform/engine/CallFunc.h"
#include "platform/engine/CallFuncN.h"
#include "platform/engine/DelayTime.h"
#include "platform/engine/MoveBy.h"
#include "platform/engine/RemoveSelf.h"
#include "platform/engine/Repeat.h"
#include "platform/engine/RepeatForever.h"
#include "platform/engine/Scheduler.h"
#include "platform/engine/Sequence.h"

#include <functional>

using namespace eng;
using namespace actions_test;

namespace {

// A node that reports its destruction.
class WatchedNode : public Node {
public:
    // `destroyed` is handed over before init() and must stay valid for as long as the node lives.
    // The node comes back autoreleased, so it survives past the frame just if something retains
    // it, such as a parent or a running action.
    static WatchedNode* create(bool* destroyed)
    {
        auto* node = new WatchedNode();
        node->destroyed_ = destroyed;
        node->init();
        node->autorelease();
        return node;
    }
    // Writes through the pointer with no null check. The flags are locals of the tests, so a test
    // has to see its node die before it returns.
    ~WatchedNode() override { *destroyed_ = true; }

private:
    bool* destroyed_ = nullptr;
};

class ManagerTest : public ActionsTest {
protected:
    // The event text is copied into the call, so a temporary string will do; the log is reached
    // through the fixture, which has to outlive the action.
    CallFunc* note(const std::string& event) { return CallFunc::create([this, event] { log_.push_back(event); }); }
};

// `b` runs the first action, so its whole group is stepped before that of `a`, although `a` was
// created first. The interleaved runAction calls matter just within each node.
TEST_F(ManagerTest, StepsTargetsInOrderOfFirstActionAndActionsInOrderAdded)
{
    Node* a = addNode();
    Node* b = addNode();
    b->runAction(note("b1"));
    a->runAction(note("a1"));
    b->runAction(note("b2"));
    a->runAction(note("a2"));
    frames(1);
    EXPECT_EQ(log_, (EventLog{"b1", "b2", "a1", "a2"}));
}

TEST_F(ManagerTest, TagsCountsAndLookups)
{
    Node* node = addNode();
    Action* first = node->runAction(DelayTime::create(1));
    Action* second = node->runAction(DelayTime::create(1));
    Action* third = node->runAction(DelayTime::create(1));
    first->setTag(5);
    second->setTag(5);
    third->setTag(6);
    // A fresh action carries INVALID_TAG until setTag gives it another.
    EXPECT_EQ(DelayTime::create(1)->getTag(), Action::INVALID_TAG);
    EXPECT_EQ(node->getNumberOfRunningActions(), 3u);
    EXPECT_EQ(node->getActionByTag(5), first);
    EXPECT_EQ(node->getActionByTag(9), nullptr);

    node->stopActionByTag(5); // the first match only
    // With the first match gone, the same lookup now yields the next action that shares the tag.
    EXPECT_EQ(node->getActionByTag(5), second);
    EXPECT_EQ(node->getNumberOfRunningActions(), 2u);
    node->stopAllActionsByTag(5);
    EXPECT_EQ(node->getActionByTag(5), nullptr);
    EXPECT_EQ(node->getNumberOfRunningActions(), 1u);
    node->stopAction(third);
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
    node->stopAction(third); // no longer there: ignored
    frames(1);
}

TEST_F(ManagerTest, FinishedActionsAreGoneFromLookups)
{
    Node* node = addNode();
    node->runAction(DelayTime::create(0.1f))->setTag(3);
    // 0.1 s is six frames of 1/60 s: after five the action can still be looked up, and the sixth
    // ends and drops it.
    frames(5);
    EXPECT_NE(node->getActionByTag(3), nullptr);
    frames(1);
    EXPECT_EQ(node->getActionByTag(3), nullptr);
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
}

// Once the node has left the scene, its running action is what keeps it alive. Stopping that
// action lets go of the last reference, and the next frame shows the node destroyed, so `node`
// must not be used after that.
TEST_F(ManagerTest, RetainsTheNodeWhileItHasActions)
{
    bool destroyed = false;
    Node* node = WatchedNode::create(&destroyed);
    scene_->addChild(node);
    node->runAction(DelayTime::create(0.1f));
    node->removeFromParentAndCleanup(false); // actions survive without cleanup
    frames(3);
    EXPECT_FALSE(destroyed);
    EXPECT_EQ(node->getNumberOfRunningActions(), 1u);
    node->stopAllActions();
    frames(1);
    EXPECT_TRUE(destroyed);
}

// Stopping all actions from inside a step spares the sequence that is being stepped and removes
// its siblings. Six frames finish the 0.1 s delay; "same step" follows at once because calls take
// no time, while the second delay holds "later frame" back until frame 12.
TEST_F(ManagerTest, CallBackStoppingItsOwnNodesActionsKeepsItsOwnSequenceGoing)
{
    Node* node = addNode();
    Node* other = addNode();
    node->runAction(MoveBy::create(1, Vec2(60, 0)));
    node->runAction(RepeatForever::create(MoveBy::create(1, Vec2(0, 60))));
    other->runAction(MoveBy::create(1, Vec2(60, 0)));
    node->runAction(Sequence::create(
        DelayTime::create(0.1f),
        CallFunc::create([&] {
            log_.push_back("stop all");
            node->stopAllActions();
            node->runAction(note("run from the call-back"));
        }),
        note("same step"), DelayTime::create(0.1f), note("later frame"), nullptr));
    frames(6);
    EXPECT_EQ(log_, (EventLog{"stop all", "same step"}));
    EXPECT_EQ(node->getNumberOfRunningActions(), 2u) << "the running sequence and the new call";
    // Both moves were added before the sequence, so they have already had their sixth step when
    // the call-back removes them. From here the position must not change.
    const Vec2 stoppedAt = node->getPosition();
    frames(1);
    EXPECT_EQ(log_.back(), "run from the call-back");
    frames(6);
    EXPECT_EQ(log_, (EventLog{"stop all", "same step", "run from the call-back", "later frame"}));
    EXPECT_EQ(node->getPosition(), stoppedAt) << "the removed moves do not run";
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
    // 60 units in one second are 1 unit a frame, and 6 + 1 + 6 = 13 frames have run.
    EXPECT_FLOAT_EQ(other->getPositionX(), 13 * 1.0f) << "other nodes keep their actions";
}

// Unlike stopAllActions, a removal by tag does hit the sequence being stepped. The step in
// progress still runs on through the zero-length "same step", but the delay after it gets no
// further frame.
TEST_F(ManagerTest, CallBackStoppingItsOwnSequenceByTagEndsIt)
{
    Node* node = addNode();
    Action* seq = node->runAction(Sequence::create(
        CallFunc::create([&] { node->stopActionByTag(4); }), note("same step"), DelayTime::create(0.1f),
        note("never"), nullptr));
    // Tagging after runAction is early enough, since the call-back first runs in the next frame.
    seq->setTag(4);
    frames(10);
    EXPECT_EQ(log_, (EventLog{"same step"})) << "the step finishes, later steps never come";
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
}

// Removal with cleanup drops the scene's reference and the node's actions while one of those
// actions is still on the call stack. Node and sequence therefore have to be held until the step
// returns, or the rest of the call-back and the second call would touch freed memory.
TEST_F(ManagerTest, CallBackRemovingItsOwnNodeKeepsNodeAndActionAliveUntilTheStepReturns)
{
    bool destroyed = false;
    Node* node = WatchedNode::create(&destroyed);
    scene_->addChild(node);
    node->runAction(MoveBy::create(1, Vec2(60, 0)));
    node->runAction(Sequence::create(
        DelayTime::create(0.05f),
        CallFuncN::create([&](Node* self) {
            self->removeFromParentAndCleanup(true);
            log_.push_back(destroyed ? "destroyed in the step" : "alive in the step");
            self->setPosition(Vec2(1, 2)); // still a valid node
        }),
        CallFuncN::create([&](Node* self) { log_.push_back(self == node ? "same node" : "other node"); }), nullptr));
    // The 0.05 s delay ends on frame 3, and both calls run in that same step.
    frames(3);
    EXPECT_EQ(log_, (EventLog{"alive in the step", "same node"}));
    frames(2);
    EXPECT_TRUE(destroyed);
}

// The parent is read on frame 5, while the node still exists. Frame 6 ends the delay and takes the
// node out of the scene; one more frame sees it freed, so the last checks use the scene and the
// flag instead of `node`.
TEST_F(ManagerTest, RemoveSelfEndsASequence)
{
    bool destroyed = false;
    Node* node = WatchedNode::create(&destroyed);
    scene_->addChild(node);
    node->runAction(Sequence::create(DelayTime::create(0.1f), RemoveSelf::create(), nullptr));
    frames(5);
    EXPECT_EQ(node->getParent(), scene_.get());
    frames(1);
    EXPECT_EQ(scene_->getChildrenCount(), 0u);
    frames(1);
    EXPECT_TRUE(destroyed);
}

// `first` is stepped before `second` in the same pass, so the removal arrives before the call of
// `second` has had its turn. The pass has to cope with a later target losing its actions while it
// runs.
TEST_F(ManagerTest, CallBackRemovingAnotherNodesActionsSkipsThem)
{
    Node* first = addNode();
    Node* second = addNode();
    first->runAction(CallFunc::create([&] { second->stopAllActions(); }));
    second->runAction(note("second"));
    frames(2);
    EXPECT_TRUE(log_.empty());
}

TEST_F(ManagerTest, PausedTargetIsSkippedAndResumeCarriesOn)
{
    Node* node = addNode();
    // Each round lasts exactly one frame, so the log size counts the frames in which the node was
    // stepped: 2 before the pause, none during the 5 paused frames, then 3 more.
    node->runAction(Repeat::create(Sequence::create(DelayTime::create(kFrame), note("tick"), nullptr), 10));
    frames(2);
    manager()->pauseTarget(node);
    frames(5);
    EXPECT_EQ(log_.size(), 2u);
    manager()->resumeTarget(node);
    frames(3);
    EXPECT_EQ(log_.size(), 5u);
}

TEST_F(ManagerTest, BadArgumentsAreIgnored)
{
    Node* node = addNode();
    EXPECT_EQ(node->runAction(nullptr), nullptr);
    manager()->addAction(DelayTime::create(1), nullptr, false);
    Action* delay = node->runAction(DelayTime::create(1));
    // Adding an action that already runs on this node changes nothing, so it is neither listed nor
    // stepped twice.
    manager()->addAction(delay, node, false); // already running here
    EXPECT_EQ(node->getNumberOfRunningActions(), 1u);
    manager()->removeAction(nullptr);
    manager()->removeAllActionsFromTarget(nullptr);
    // A frame is run at the end so that an entry left behind by one of the ignored calls would
    // show up in the pass.
    frames(1);
}

TEST_F(ManagerTest, SameActionObjectCanRunAgainAfterItEnded)
{
    Node* node = addNode();
    // The manager lets go of an action when it ends, so the test holds its own reference to run it
    // again. The second run takes its start value afresh at 10, which is why it ends at 20.
    RefPtr<Action> move = MoveBy::create(0.1f, Vec2(10, 0));
    node->runAction(move);
    frames(6);
    EXPECT_EQ(node->getPositionX(), 10);
    node->runAction(move);
    frames(6);
    EXPECT_EQ(node->getPositionX(), 20);
}

TEST_F(ManagerTest, ActionStartedFromACallBackWaitsForTheNextFrameWhateverNodeItRunsOn)
{
    // `later` got its first action after `caller`, so its entry is stepped after the call-back in the
    // same pass: the new move must still wait for the next frame.
    Node* caller = addNode();
    Node* later = addNode();
    // Raised before each frames(1), so the call-backs record the number of the frame they run in.
    int frame = 0;
    std::vector<std::pair<std::string, int>> ends;
    caller->runAction(CallFunc::create([&] {
        later->runAction(MoveBy::create(0.1f, Vec2(60, 0)));
        later->runAction(Sequence::create(DelayTime::create(0.3f),
                                          CallFunc::create([&] { ends.emplace_back("action", frame); }), nullptr));
        later->scheduleOnce([&](float) { ends.emplace_back("timer", frame); }, 0.3f, "timer");
    }));
    // Ten seconds outlast the 32 frames of this test, so `later` is already known to the manager
    // when the call-back adds to it.
    later->runAction(DelayTime::create(10));
    ++frame;
    frames(1);
    EXPECT_FLOAT_EQ(later->getPositionX(), 0) << "not stepped in the frame it was run";
    ++frame;
    frames(1);
    EXPECT_FLOAT_EQ(later->getPositionX(), 10);
    for (int i = 0; i < 30; ++i) {
        ++frame;
        frames(1);
    }
    EXPECT_FLOAT_EQ(later->getPositionX(), 60);
    // Action and timer are both started in frame 1 and first counted in frame 2. 0.3 s is 18
    // frames, so both end on frame 19, the action ahead of the timer.
    const std::vector<std::pair<std::string, int>> expected{{"action", 19}, {"timer", 19}};
    EXPECT_EQ(ends, expected);
}

TEST_F(ManagerTest, NodeCleaningItselfUpFromACallBackEndsItsSequenceAndIsFreed)
{
    struct SelfRemovalCase {
        const char* what;
        // Takes the removing call-back and builds a new action around it, so the same case can be
        // run twice with different captures.
        std::function<Action*(std::function<void(Node*)>)> make;
    };
    auto move = [] { return MoveBy::create(0.1f, Vec2(60, 0)); };
    const SelfRemovalCase cases[] = {
        {"first step of a sequence",
         [&](auto remove) { return Sequence::create(CallFuncN::create(remove), move(), nullptr); }},
        {"middle step of a sequence",
         [&](auto remove) {
             return Sequence::create(DelayTime::create(0.05f), CallFuncN::create(remove), move(), nullptr);
         }},
        {"inside a repeat forever",
         [&](auto remove) {
             // The removal comes on frame 6, after the first move. If the loop went on, a later
             // round would raise `removals` above 1.
             return RepeatForever::create(Sequence::create(move(), CallFuncN::create(remove), move(), nullptr));
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Nobody else holds the node: it must go at the end of the frame after its step.
        bool destroyed = false;
        Node* node = WatchedNode::create(&destroyed);
        scene_->addChild(node);
        int removals = 0;
        node->runAction(c.make([&](Node* self) {
            ++removals;
            self->removeFromParentAndCleanup(true);
        }));
        frames(30);
        EXPECT_TRUE(destroyed);
        EXPECT_EQ(removals, 1);

        // Held by the test and added again: nothing old runs.
        removals = 0;
        // The reference keeps the node alive after its removal, so its action count and position
        // can still be read and it can go back into the scene.
        RefPtr<Node> held = addNode();
        held->runAction(c.make([&](Node* self) {
            ++removals;
            self->removeFromParentAndCleanup(true);
        }));
        frames(30);
        EXPECT_EQ(removals, 1);
        EXPECT_EQ(held->getNumberOfRunningActions(), 0u);
        const Vec2 left = held->getPosition();
        scene_->addChild(held);
        frames(30);
        EXPECT_EQ(held->getPosition(), left);
        EXPECT_EQ(removals, 1);
        // Takes the node out again so that the next case does not share the scene with it.
        held->removeFromParent();
    }
}

TEST_F(ManagerTest, ActionRestartedFromItsOwnLastCallBackRunsEveryRound)
{
    Node* node = addNode();
    int rounds = 0;
    // Declared ahead of the assignment because the call-back captures it by reference and uses it
    // later, once it is set.
    RefPtr<Action> seq;
    seq = Sequence::create(DelayTime::create(0.1f), CallFunc::create([&] {
                               ++rounds;
                               // An action that is still running on its node would be ignored if
                               // added again, so it has to be stopped before it can be restarted.
                               node->stopAction(seq);
                               node->runAction(seq);
                           }),
                           nullptr);
    node->runAction(seq);
    frames(61); // rounds end on frames 6, 12, ... 60: each restart is first stepped in the next frame
    EXPECT_EQ(rounds, 10);
    EXPECT_EQ(node->getNumberOfRunningActions(), 1u);
    // The call-back refers to `rounds` and `seq`, so the action is stopped before these locals go
    // away.
    node->stopAllActions();
    seq = nullptr;
}

// The call runs first and pauses its node in the middle of the pass, so the move must not even get
// the step of that frame. After the resume a single frame moves it by 60 / 60 = 1.
TEST_F(ManagerTest, PauseFromACallBackHoldsForTheNodesLaterActionsInThatFrame)
{
    Node* node = addNode();
    node->runAction(CallFunc::create([&] { node->pause(); }));
    node->runAction(MoveBy::create(1, Vec2(60, 0)));
    frames(3);
    EXPECT_FLOAT_EQ(node->getPositionX(), 0);
    node->resume();
    frames(1);
    EXPECT_FLOAT_EQ(node->getPositionX(), 1);
}

} // namespace
