// The action manager: order, tags, counts, pausing, and call-backs that stop actions or remove their node.
#include "ActionTestSupport.h"

#include "platform/engine/CallFunc.h"
#include "platform/engine/CallFuncN.h"
#include "platform/engine/DelayTime.h"
#include "platform/engine/MoveBy.h"
#include "platform/engine/RemoveSelf.h"
#include "platform/engine/Repeat.h"
#include "platform/engine/RepeatForever.h"
#include "platform/engine/Sequence.h"

using namespace eng;
using namespace actions_test;

namespace {

// A node that reports its destruction.
class WatchedNode : public Node {
public:
    static WatchedNode* create(bool* destroyed)
    {
        auto* node = new WatchedNode();
        node->destroyed_ = destroyed;
        node->init();
        node->autorelease();
        return node;
    }
    ~WatchedNode() override { *destroyed_ = true; }

private:
    bool* destroyed_ = nullptr;
};

class ManagerTest : public ActionsTest {
protected:
    CallFunc* note(const std::string& event) { return CallFunc::create([this, event] { log_.push_back(event); }); }
};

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
    EXPECT_EQ(DelayTime::create(1)->getTag(), Action::INVALID_TAG);
    EXPECT_EQ(node->getNumberOfRunningActions(), 3u);
    EXPECT_EQ(node->getActionByTag(5), first);
    EXPECT_EQ(node->getActionByTag(9), nullptr);

    node->stopActionByTag(5); // the first match only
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
    frames(5);
    EXPECT_NE(node->getActionByTag(3), nullptr);
    frames(1);
    EXPECT_EQ(node->getActionByTag(3), nullptr);
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
}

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
    const Vec2 stoppedAt = node->getPosition();
    frames(1);
    EXPECT_EQ(log_.back(), "run from the call-back");
    frames(6);
    EXPECT_EQ(log_, (EventLog{"stop all", "same step", "run from the call-back", "later frame"}));
    EXPECT_EQ(node->getPosition(), stoppedAt) << "the removed moves do not run";
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
    EXPECT_FLOAT_EQ(other->getPositionX(), 13 * 1.0f) << "other nodes keep their actions";
}

TEST_F(ManagerTest, CallBackStoppingItsOwnSequenceByTagEndsIt)
{
    Node* node = addNode();
    Action* seq = node->runAction(Sequence::create(
        CallFunc::create([&] { node->stopActionByTag(4); }), note("same step"), DelayTime::create(0.1f),
        note("never"), nullptr));
    seq->setTag(4);
    frames(10);
    EXPECT_EQ(log_, (EventLog{"same step"})) << "the step finishes, later steps never come";
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
}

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
    frames(3);
    EXPECT_EQ(log_, (EventLog{"alive in the step", "same node"}));
    frames(2);
    EXPECT_TRUE(destroyed);
}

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
    manager()->addAction(delay, node, false); // already running here
    EXPECT_EQ(node->getNumberOfRunningActions(), 1u);
    manager()->removeAction(nullptr);
    manager()->removeAllActionsFromTarget(nullptr);
    frames(1);
}

TEST_F(ManagerTest, SameActionObjectCanRunAgainAfterItEnded)
{
    Node* node = addNode();
    RefPtr<Action> move = MoveBy::create(0.1f, Vec2(10, 0));
    node->runAction(move);
    frames(6);
    EXPECT_EQ(node->getPositionX(), 10);
    node->runAction(move);
    frames(6);
    EXPECT_EQ(node->getPositionX(), 20);
}

} // namespace
