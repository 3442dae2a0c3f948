// Moves stack (each applies only its own change since its last step) and land exactly on their end.
#include "ActionTestSupport.h"

#include "platform/engine/BezierBy.h"
#include "platform/engine/BezierTo.h"
#include "platform/engine/EaseBackOut.h"
#include "platform/engine/JumpBy.h"
#include "platform/engine/JumpTo.h"
#include "platform/engine/MoveBy.h"
#include "platform/engine/MoveTo.h"
#include "platform/engine/Place.h"
#include "platform/engine/Repeat.h"
#include "platform/engine/Sequence.h"

#include <functional>

using namespace eng;
using namespace actions_test;

namespace {

class MoveTest : public ActionsTest {};

TEST_F(MoveTest, MoveToLandsExactlyOnItsTarget)
{
    struct LandCase {
        const char* what;
        Vec2 start, end;
        float duration;
    };
    // Values whose float differences do not add back exactly: start + (end - start) != end in float.
    const LandCase cases[] = {
        {"awkward fractions", Vec2(0.1f, 0.7f), Vec2(0.3f, 123.456f), 0.3f},
        {"large to small", Vec2(1e6f + 0.5f, -3.3f), Vec2(0.001f, 1e-3f), 0.5f},
        {"negative coordinates", Vec2(-17.17f, -0.333f), Vec2(-384.1f, 1023.9f), 1.1f},
        {"odd frame count", Vec2(12.34f, 56.78f), Vec2(98.76f, 54.32f), 0.2333f},
        {"zero length", Vec2(1.1f, 2.2f), Vec2(3.3f, 4.4f), 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Node* node = addNode();
        // The start has to be set before runAction, because that is when the move captures it.
        node->setPosition(c.start);
        node->runAction(MoveTo::create(c.duration, c.end));
        // The longest case takes 1.1 s, or 66 frames, so 80 cover them all. 0.2333 s is a shade
        // under 14 frames and ends on the fourteenth.
        frames(80);
        EXPECT_EQ(node->getPosition(), c.end);
    }
}

TEST_F(MoveTest, EveryMoveKindEndsExactly)
{
    struct EndCase {
        const char* what;
        // Called inside the loop, so each case gets a new action just before it is run.
        std::function<Action*()> make;
        Vec2 end; // from start (10.1, 20.2)
    };
    // The third point is where the curve ends. BezierTo reads the points as positions, while
    // BezierBy reads them as offsets from the start, hence the two expected ends below.
    BezierConfig absolute{Vec2(50, 300), Vec2(200, -40.5f), Vec2(333.3f, 44.4f)};
    BezierConfig relative{Vec2(0, 100), Vec2(100, 100), Vec2(0.3f, -0.7f)};
    // The ends of the relative moves are written as float sums because 10.1f + 0.3f need not equal
    // the literal 10.4f. The overshooting ease passes its target on the way and must still finish
    // on it.
    const EndCase cases[] = {
        {"MoveBy", [] { return MoveBy::create(0.5f, Vec2(0.3f, -0.7f)); }, Vec2(10.1f + 0.3f, 20.2f - 0.7f)},
        {"JumpBy", [] { return JumpBy::create(0.5f, Vec2(0.3f, -0.7f), 80, 3); }, Vec2(10.1f + 0.3f, 20.2f - 0.7f)},
        {"JumpTo", [] { return JumpTo::create(0.5f, Vec2(333.3f, 44.4f), 80, 2); }, Vec2(333.3f, 44.4f)},
        {"BezierTo", [&] { return BezierTo::create(0.5f, absolute); }, Vec2(333.3f, 44.4f)},
        {"BezierBy", [&] { return BezierBy::create(0.5f, relative); }, Vec2(10.1f + 0.3f, 20.2f - 0.7f)},
        {"MoveTo under an overshooting ease", [] { return EaseBackOut::create(MoveTo::create(0.5f, Vec2(333.3f, 44.4f))); },
         Vec2(333.3f, 44.4f)},
        {"MoveTo inside a sequence", [] { return Sequence::create(MoveTo::create(0.25f, Vec2(1, 1)),
                                                                 MoveTo::create(0.25f, Vec2(333.3f, 44.4f)), nullptr); },
         Vec2(333.3f, 44.4f)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Node* node = addNode();
        node->setPosition(10.1f, 20.2f);
        node->runAction(c.make());
        frames(40);
        EXPECT_EQ(node->getPosition(), c.end);
    }
}

// Both actions start from (0, 0) and run in the same frames. Two MoveTo therefore contribute (100,
// 0) and (0, 100) and end at (100, 100); if each wrote an absolute position, the one stepped last
// would win.
TEST_F(MoveTest, MovesSideBySideAddUp)
{
    struct StackCase {
        const char* what;
        std::function<Action*()> first, second;
        Vec2 end; // from (0, 0)
    };
    const StackCase cases[] = {
        {"two MoveBy", [] { return MoveBy::create(1, Vec2(100, 0)); }, [] { return MoveBy::create(0.5f, Vec2(0, 50)); },
         Vec2(100, 50)},
        {"MoveTo and MoveBy", [] { return MoveTo::create(1, Vec2(100, 100)); },
         [] { return MoveBy::create(0.5f, Vec2(30, -20)); }, Vec2(130, 80)},
        {"two MoveTo add their changes", [] { return MoveTo::create(1, Vec2(100, 0)); },
         [] { return MoveTo::create(1, Vec2(0, 100)); }, Vec2(100, 100)},
        {"JumpBy and MoveBy", [] { return JumpBy::create(1, Vec2(60, 0), 40, 2); },
         [] { return MoveBy::create(1, Vec2(0, 90)); }, Vec2(60, 90)},
        {"BezierBy and MoveBy", [] { return BezierBy::create(1, {Vec2(0, 50), Vec2(50, 50), Vec2(50, 0)}); },
         [] { return MoveBy::create(0.75f, Vec2(-10, -10)); }, Vec2(40, -10)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Node* node = addNode();
        node->runAction(c.first());
        node->runAction(c.second());
        frames(70);
        // A tolerance is needed here, since the end is a float sum of many small changes from two
        // actions.
        EXPECT_NEAR(node->getPositionX(), c.end.x, 1e-3f);
        EXPECT_NEAR(node->getPositionY(), c.end.y, 1e-3f);
    }
}

TEST_F(MoveTest, MoveTakesOverAPositionSetMeanwhile)
{
    Node* node = addNode();
    node->runAction(MoveBy::create(1, Vec2(60, 0)));
    frames(30);
    // At half time the node stands near (30, 0) and is put at (30, 500). The move adds just its
    // remaining 30 units, so the shift of 500 survives to the end.
    node->setPosition(node->getPosition() + Vec2(0, 500)); // e.g. a game handler nudging the node
    frames(30);
    EXPECT_NEAR(node->getPositionX(), 60, 1e-4f);
    EXPECT_NEAR(node->getPositionY(), 500, 1e-4f);
}

// 1.2 s is 72 frames, so i == 35 is the 36th frame, exactly half way. With a single jump and no
// offset the node is at its full height of 200 there and back at the origin at the end.
TEST_F(MoveTest, JumpPeaksAtItsHeight)
{
    Node* node = addNode();
    node->runAction(JumpBy::create(1.2f, Vec2(0, 0), 200, 1));
    float highest = 0;
    for (int i = 0; i < 72; ++i) {
        frames(1);
        highest = std::max(highest, node->getPositionY());
        if (i == 35) {
            EXPECT_NEAR(node->getPositionY(), 200, 1e-3f) << "half way up";
        }
    }
    EXPECT_NEAR(highest, 200, 1e-3f);
    EXPECT_EQ(node->getPosition(), Vec2(0, 0));
    // A negative number of jumps makes create() return null instead of an action.
    EXPECT_EQ(JumpBy::create(1, Vec2(), 10, -1), nullptr);
}

// A round is 15 frames: the move reaches x = 10, then Place sets (0, 5) in the same step. Frame 20
// is 5 of 15 frames into round two, so x is 10 / 3; a start value kept from round one would lose
// the y of 5.
TEST_F(MoveTest, RepeatedMoveByRecapturesEachRound)
{
    Node* node = addNode();
    node->runAction(Repeat::create(Sequence::create(MoveBy::create(0.25f, Vec2(10, 0)), Place::create(Vec2(0, 5)),
                                                    nullptr), 3));
    frames(20); // a third into the second round: the move starts again from where Place put the node
    EXPECT_NEAR(node->getPositionY(), 5, 1e-6f);
    EXPECT_NEAR(node->getPositionX(), 10.0f / 3, 1e-4f);
    // 45 frames in all are three full rounds, and the last thing to run is Place.
    frames(25);
    EXPECT_EQ(node->getPosition(), Vec2(0, 5));
}

TEST_F(MoveTest, ReversedMovesGoBack)
{
    Node* node = addNode();
    node->setPosition(5, 5);
    auto* by = MoveBy::create(0.2f, Vec2(30, -10));
    auto* jump = JumpBy::create(0.2f, Vec2(7, 3), 20, 2);
    auto* curve = BezierBy::create(0.2f, {Vec2(0, 40), Vec2(40, 40), Vec2(40, 0)});
    // Six parts of 0.2 s make 72 frames. Each move is followed by its own reverse, so every pair
    // cancels out and the node returns to (5, 5) within float rounding.
    node->runAction(Sequence::create(by, by->reverse(), jump, jump->reverse(), curve, curve->reverse(), nullptr));
    frames(72);
    EXPECT_NEAR(node->getPositionX(), 5, 1e-4f);
    EXPECT_NEAR(node->getPositionY(), 5, 1e-4f);
    // Moves to a fixed position have no offset that could be negated, so their reverse() gives
    // null and callers have to check for it.
    EXPECT_EQ(MoveTo::create(1, Vec2())->reverse(), nullptr);
    EXPECT_EQ(JumpTo::create(1, Vec2(), 1, 1)->reverse(), nullptr);
    EXPECT_EQ(BezierTo::create(1, {})->reverse(), nullptr);
}

} // namespace
