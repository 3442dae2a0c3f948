// stop() runs once at an action's natural end, whatever holds it; removing actions never calls it.
#include "ActionTestSupport.h"

#include "platform/engine/Blink.h"
#include "platform/engine/DelayTime.h"
#include "platform/engine/EaseSineOut.h"
#include "platform/engine/Repeat.h"
#include "platform/engine/RepeatForever.h"
#include "platform/engine/ReverseTime.h"
#include "platform/engine/Sequence.h"
#include "platform/engine/Spawn.h"
#include "platform/engine/TargetedAction.h"

#include <functional>

using namespace eng;
using namespace actions_test;

namespace {

class StopTest : public ActionsTest {};

TEST_F(StopTest, NaturalEndStopsOncePerRun)
{
    struct StopCase {
        const char* what;
        std::function<Action*(EventLog*)> make;
        int runs; // starts, full updates and stops the probe sees
    };
    // The probe writes its start, updates and stop to the log under its name; 0.1 s is the default
    // length, and the zero-length case passes 0.
    auto probe = [](EventLog* l, float d = 0.1f) { return Probe::create("p", d, l); };
    // The expected count follows the repetitions around the probe and not the depth of nesting: a
    // repeat of 2 around a sequence around a spawn still means two runs.
    const StopCase cases[] = {
        {"alone", [&](EventLog* l) { return probe(l); }, 1},
        {"first in a sequence", [&](EventLog* l) { return Sequence::create(probe(l), DelayTime::create(0.2f), nullptr); }, 1},
        {"last in a sequence", [&](EventLog* l) { return Sequence::create(DelayTime::create(0.2f), probe(l), nullptr); }, 1},
        {"only child of a sequence", [&](EventLog* l) { return Sequence::create(probe(l), nullptr); }, 1},
        {"shorter child of a spawn", [&](EventLog* l) { return Spawn::create(probe(l), DelayTime::create(0.5f), nullptr); }, 1},
        {"longest child of a spawn", [&](EventLog* l) { return Spawn::create(DelayTime::create(0.05f), probe(l), nullptr); }, 1},
        {"in a repeat", [&](EventLog* l) { return Repeat::create(probe(l), 3); }, 3},
        {"in a repeat of a sequence",
         [&](EventLog* l) { return Repeat::create(Sequence::create(DelayTime::create(0.05f), probe(l), nullptr), 2); }, 2},
        {"zero-length in a repeat", [&](EventLog* l) { return Repeat::create(probe(l, 0), 4); }, 4},
        {"in an ease", [&](EventLog* l) { return EaseSineOut::create(probe(l)); }, 1},
        {"in reverse time", [&](EventLog* l) { return ReverseTime::create(probe(l)); }, 1},
        {"in a spawn in a sequence in a repeat",
         [&](EventLog* l) { return Repeat::create(Sequence::create(Spawn::create(probe(l), DelayTime::create(0.2f), nullptr),
                                                                   DelayTime::create(0.1f), nullptr), 2); }, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        log_.clear();
        Node* node = addNode();
        node->runAction(c.make(&log_));
        // Two seconds are ample: the longest case is two rounds of 0.3 s, or 36 frames.
        frames(120);
        EXPECT_EQ(countOf(log_, "p:start"), c.runs);
        EXPECT_EQ(countOf(log_, "p:stop"), c.runs);
        // Played backwards, the probe's full update is update(0).
        const bool backwards = std::string(c.what) == "in reverse time";
        EXPECT_EQ(countOf(log_, backwards ? "p:0" : "p:1"), c.runs);
        ASSERT_FALSE(log_.empty());
        // No update may follow the stop, even where the container itself runs on after the probe
        // has ended.
        EXPECT_EQ(log_.back(), "p:stop");
        EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
    }
}

// The probe is the second half of each round, so it starts three frames into it and ends on the
// sixth. After 60 frames the tenth round has just ended and the probe of the next has not been
// reached, so starts and stops are both 10.
TEST_F(StopTest, RepeatForeverStopsEachFinishedRound)
{
    Node* node = addNode();
    node->runAction(RepeatForever::create(Sequence::create(DelayTime::create(0.05f), Probe::create("p", 0.05f, &log_), nullptr)));
    frames(60); // ten rounds of 0.1 s
    EXPECT_EQ(countOf(log_, "p:stop"), 10);
    EXPECT_EQ(countOf(log_, "p:start"), 10);
    EXPECT_EQ(node->getNumberOfRunningActions(), 1u);
}

// Containers pass stop() on to a child that is still running, so they have to remember having done
// so. Otherwise the second call would stop the child again and undo its work twice.
TEST_F(StopTest, StoppingAContainerTwiceStopsItsRunningChildOnce)
{
    struct TwiceCase {
        const char* what;
        std::function<ActionInterval*(EventLog*, Node*)> make;
    };
    auto p = [](EventLog* l) { return Probe::create("p", 0.1f, l); };
    const TwiceCase cases[] = {
        {"sequence", [&](EventLog* l, Node*) { return Sequence::create(p(l), DelayTime::create(1), nullptr); }},
        {"spawn, shorter child", [&](EventLog* l, Node*) { return Spawn::create(p(l), DelayTime::create(1), nullptr); }},
        {"spawn, longest child", [&](EventLog* l, Node*) { return Spawn::create(DelayTime::create(0.05f), p(l), nullptr); }},
        {"repeat", [&](EventLog* l, Node*) { return Repeat::create(p(l), 2); }},
        {"repeat forever", [&](EventLog* l, Node*) { return RepeatForever::create(p(l)); }},
        {"ease", [&](EventLog* l, Node*) { return EaseSineOut::create(p(l)); }},
        {"reverse time", [&](EventLog* l, Node*) { return ReverseTime::create(p(l)); }},
        {"targeted", [&](EventLog* l, Node* other) { return TargetedAction::create(other, p(l)); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        log_.clear();
        Node* node = addNode();
        // No manager is involved here, so the test holds the action itself. The extra node is used
        // by the targeted case alone.
        RefPtr<ActionInterval> action = c.make(&log_, addNode());
        action->startWithTarget(node);
        // 0.02 s is a fifth of the probe's 0.1 s, so the child has started but is not finished
        // when the stops arrive.
        action->step(0.02f);
        action->stop();
        action->stop();
        EXPECT_EQ(countOf(log_, "p:start"), 1);
        EXPECT_EQ(countOf(log_, "p:stop"), 1);
    }
}

TEST_F(StopTest, RemovalNeverCallsStop)
{
    struct RemovalCase {
        const char* what;
        // Gets the node and its first action; the removals that go by node or by tag ignore the
        // second argument.
        std::function<void(Node*, Action*)> remove;
        int laterStops; // stops of the second action, which some removals leave running
    };
    const RemovalCase cases[] = {
        {"stopAllActions", [](Node* n, Action*) { n->stopAllActions(); }, 0},
        {"stopAction", [](Node* n, Action* a) { n->stopAction(a); }, 2},
        {"stopActionByTag removes the first match", [](Node* n, Action*) { n->stopActionByTag(7); }, 2},
        {"stopAllActionsByTag", [](Node* n, Action*) { n->stopAllActionsByTag(7); }, 0},
        {"removeFromParent with cleanup", [](Node* n, Action*) { n->removeFromParentAndCleanup(true); }, 0},
        {"cleanup", [](Node* n, Action*) { n->cleanup(); }, 0},
        {"manager removeAllActions", [](Node*, Action*) { Director::getInstance()->getActionManager()->removeAllActions(); },
         0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        log_.clear();
        // Held by the test because one of the cases takes the node out of its parent, and the node
        // is still used afterwards.
        RefPtr<Node> node = addNode();
        Action* seq = node->runAction(Sequence::create(Probe::create("p", 0.5f, &log_), nullptr));
        seq->setTag(7);
        // Both actions carry tag 7. Removing the first match takes away `p` and leaves `q`, which
        // then stops once at the end of each of its two rounds.
        node->runAction(Repeat::create(Probe::create("q", 0.5f, &log_), 2))->setTag(7);
        frames(5);
        c.remove(node, seq);
        // Together with the first 5 frames this makes 65, enough for both 30-frame rounds of a
        // surviving `q`, so nothing of it leaks into the log of the next case.
        frames(60);
        EXPECT_EQ(countOf(log_, "p:stop"), 0);
        // One partial update for each of the 5 frames before the removal; a sixth would mean that
        // `p` was still being stepped.
        EXPECT_EQ(countOf(log_, "p:~"), 5) << "removed in the middle";
        EXPECT_EQ(countOf(log_, "q:stop"), c.laterStops);
    }
}

// Blink puts visibility back in stop(), which a removal skips. Code that removes a blink early
// must therefore set the node's visibility itself.
TEST_F(StopTest, BlinkRestoresVisibilityOnlyAtItsNaturalEnd)
{
    Node* ended = addNode();
    Node* removed = addNode();
    ended->runAction(Blink::create(1, 3));
    removed->runAction(Blink::create(1, 3));
    frames(5); // inside the first slice's hidden half
    EXPECT_FALSE(ended->isVisible());
    EXPECT_FALSE(removed->isVisible());
    removed->stopAllActions();
    frames(60);
    EXPECT_TRUE(ended->isVisible());
    EXPECT_FALSE(removed->isVisible());
}

TEST_F(StopTest, TargetedActionDrivesAndStopsTheOtherNode)
{
    Node* runner = addNode();
    Node* other = addNode();
    runner->runAction(Sequence::create(TargetedAction::create(other, Probe::create("p", 0.1f, &log_)), nullptr));
    frames(10);
    EXPECT_EQ(log_.front(), "p:start");
    EXPECT_EQ(log_.back(), "p:stop");
    EXPECT_EQ(countOf(log_, "p:stop"), 1);
    // The manager lists the action under `runner`, whose sequence drives the probe. Stopping the
    // actions of `other` would therefore not end it.
    EXPECT_EQ(other->getNumberOfRunningActions(), 0u);
}

} // namespace
