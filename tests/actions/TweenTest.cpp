// Rotation, scale, opacity, colour, blinking and the instant actions, at chosen points of their run.
#include "ActionTestSupport.h"

#include "platform/engine/Blink.h"
#include "platform/engine/CallFunc.h"
#include "platform/engine/CallFuncN.h"
#include "platform/engine/EaseBackOut.h"
#include "platform/engine/FadeIn.h"
#include "platform/engine/FadeOut.h"
#include "platform/engine/FadeTo.h"
#include "platform/engine/Hide.h"
#include "platform/engine/Place.h"
#include "platform/engine/RepeatForever.h"
#include "platform/engine/RotateBy.h"
#include "platform/engine/RotateTo.h"
#include "platform/engine/ScaleBy.h"
#include "platform/engine/ScaleTo.h"
#include "platform/engine/Sequence.h"
#include "platform/engine/Show.h"
#include "platform/engine/TintTo.h"
#include "platform/engine/ToggleVisibility.h"

#include <functional>
#include <typeinfo>

using namespace eng;
using namespace actions_test;

namespace {

// Runs actions on freshly added nodes in fixed steps of 1/60 s and checks the node's properties at
// chosen frames, so 60 frames complete a 1 s action. Most tests follow one path: set the node's
// starting state, hand it an action, step with frames(), then read the node. The larger groups are
// tables whose rows give the start, the action and the expected readings. A midway reading checks
// the interpolation, and a reading at the end checks that the action lands on its target.
class TweenTest : public ActionsTest {};

// The turn is the target minus the start, both taken within one turn, then moved by 360 when it is
// longer than half a turn. From 350 to 10 the difference of -340 becomes +20, so the node passes
// 360 and ends at 370, not at 10. The end value is therefore not wrapped back. A difference of
// exactly -180 also becomes +180.
TEST_F(TweenTest, RotateToTakesTheShortWay)
{
    struct TurnCase {
        const char* what;
        float start, target;
        float middle, end; // rotation after half the time and at the end
    };
    const TurnCase cases[] = {
        {"plain", 0, 90, 45, 90},
        {"across 0 clockwise", 350, 10, 360, 370},
        {"across 0 anticlockwise", 10, 350, 0, -10},
        {"start beyond a turn is reduced", 725, 0, 2.5f, 0},
        {"negative start keeps its sign", -30, 300, -45, -60},
        {"half a turn goes clockwise", 0, 180, 90, 180},
        {"minus half a turn also goes clockwise", 0, -180, 90, 180},
        {"target beyond a turn", 0, 450, 45, 90},
    };
    // A new node for each row keeps the rotation left by one case from becoming the start of the
    // next.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Node* node = addNode();
        node->setRotation(c.start);
        node->runAction(RotateTo::create(1, c.target));
        frames(30);
        EXPECT_NEAR(node->getRotation(), c.middle, 1e-3f);
        frames(30);
        // The two skews are read separately because an action on the whole rotation must leave
        // both axes at the same angle.
        EXPECT_NEAR(node->getRotationSkewX(), c.end, 1e-4f);
        EXPECT_NEAR(node->getRotationSkewY(), c.end, 1e-4f);
    }
}

// Each row is read twice: at a quarter, where a linear action has covered 25 % of its way, and at
// the end. ScaleTo from 2 to 0.2 shows 2 - 1.8 × 0.25 = 1.55, while ScaleBy 1.5 on a scale of 2
// heads for 3 and shows 2.25.
TEST_F(TweenTest, TimedPropertyActions)
{
    struct TweenCase {
        const char* what;
        std::function<void(Node*)> setUp;
        // A factory and not a finished action, so the action is created inside the loop, just
        // before the node runs it.
        std::function<Action*()> make;
        std::function<float(Node*)> read;
        float atQuarter, atEnd; // after 15 and 60 frames of a 1 s action
    };
    auto none = [](Node*) {};
    auto rotation = [](Node* n) { return n->getRotation(); };
    auto scaleX = [](Node* n) { return n->getScaleX(); };
    auto scaleY = [](Node* n) { return n->getScaleY(); };
    // Opacity and colour are whole bytes, widened to float so that one reader type serves all
    // rows. Fractions are cut off, not rounded: a fade from 255 to 0 is at 191.25 after a quarter
    // and reads 191, and one from 101 is at 75.75 and reads 75.
    auto opacity = [](Node* n) { return float(n->getOpacity()); };
    auto red = [](Node* n) { return float(n->getColor().r); };
    auto blue = [](Node* n) { return float(n->getColor().b); };
    const TweenCase cases[] = {
        {"RotateBy does not wrap", [](Node* n) { n->setRotation(300); }, [] { return RotateBy::create(1, 400); },
         rotation, 400, 700},
        {"RotateBy per axis", none, [] { return RotateBy::create(1, 40, -80); },
         [](Node* n) { return n->getRotationSkewY(); }, -20, -80},
        {"ScaleTo uniform", [](Node* n) { n->setScale(2); }, [] { return ScaleTo::create(1, 0.2f); }, scaleY, 1.55f, 0.2f},
        {"ScaleTo per axis", none, [] { return ScaleTo::create(1, 3, 0.5f); }, scaleX, 1.5f, 3},
        {"ScaleBy multiplies the start", [](Node* n) { n->setScale(2); }, [] { return ScaleBy::create(1, 1.5f); },
         scaleX, 2.25f, 3},
        {"ScaleBy per axis", [](Node* n) { n->setScale(2); }, [] { return ScaleBy::create(1, 1, 0.5f); }, scaleY, 1.75f, 1},
        {"ScaleTo under an ease ends exactly", none, [] { return EaseBackOut::create(ScaleTo::create(1, 0.7f)); },
         scaleX, 0.75478f, 0.7f},
        {"FadeTo truncates", none, [] { return FadeTo::create(1, 0); }, opacity, 191, 0},
        {"FadeOut from the current opacity", [](Node* n) { n->setOpacity(101); }, [] { return FadeOut::create(1); },
         opacity, 75, 0},
        {"FadeIn", [](Node* n) { n->setOpacity(0); }, [] { return FadeIn::create(1); }, opacity, 63, 255},
        {"TintTo red channel", none, [] { return TintTo::create(1, 0, 128, 255); }, red, 191, 0},
        {"TintTo blue channel", [](Node* n) { n->setColor(Color3B(0, 0, 10)); },
         [] { return TintTo::create(1, Color3B(0, 0, 250)); }, blue, 70, 250},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Node* node = addNode();
        // The start must be set before the action runs, since the "from the current" and
        // "multiplies" rows depend on the value the action finds.
        c.setUp(node);
        node->runAction(c.make());
        frames(15);
        EXPECT_NEAR(c.read(node), c.atQuarter, 1e-3f);
        frames(45);
        // Compared exactly, unlike the quarter: the last step has to land on the target without
        // rounding left over, also under an ease.
        EXPECT_EQ(c.read(node), c.atEnd);
        // A finished action has to be gone from the node by the same frame that completes it.
        EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
    }
}

// At 42 of 60 frames the ease gives about 1.08, so the raw value is near 275. Stored in a byte
// without a clamp it would wrap round to about 19, and a nearly opaque node would flash almost
// transparent.
TEST_F(TweenTest, ByteValuesStayInRangeWhenAnEaseOvershoots)
{
    Node* node = addNode();
    node->setOpacity(0);
    node->setColor(Color3B(0, 0, 0));
    node->runAction(EaseBackOut::create(FadeTo::create(1, 255)));
    node->runAction(EaseBackOut::create(TintTo::create(1, 255, 0, 0)));
    frames(42); // back-out is about 1.08 here
    EXPECT_EQ(node->getOpacity(), 255);
    EXPECT_EQ(node->getColor(), Color3B(255, 0, 0));
}

TEST_F(TweenTest, BlinkHidesTheFirstHalfOfEachSlice)
{
    Node* node = addNode();
    node->runAction(Blink::create(1, 2)); // slices of 30 frames
    std::string seen;
    for (int frame = 1; frame <= 60; ++frame) {
        frames(1);
        // Samples frames 5, 20, 35 and 50, one in each half slice and well away from the switches
        // near 15, 30 and 45, so a frame of difference at a switch does not matter.
        if (frame % 15 == 5)
            seen += node->isVisible() ? 'v' : '-';
    }
    EXPECT_EQ(seen, "-v-v");
    EXPECT_TRUE(node->isVisible()) << "restored at the end";
    // Zero blinks would leave no slice length to divide the time by, so creation is expected to
    // give null.
    EXPECT_EQ(Blink::create(1, 0), nullptr);
}

TEST_F(TweenTest, InstantActionsApplyOnTheirFirstStep)
{
    Node* node = addNode();
    Node* seenTarget = nullptr;
    int calls = 0;
    node->runAction(Sequence::create(Place::create(Vec2(7, 8)), Hide::create(), nullptr));
    node->runAction(CallFuncN::create([&](Node* n) { seenTarget = n; }));
    node->runAction(CallFunc::create([&] { ++calls; }));
    // Running an action changes nothing by itself; the node is still visible until the first frame
    // is stepped.
    EXPECT_TRUE(node->isVisible());
    frames(1);
    EXPECT_EQ(node->getPosition(), Vec2(7, 8));
    EXPECT_FALSE(node->isVisible());
    EXPECT_EQ(seenTarget, node);
    EXPECT_EQ(calls, 1);
    node->runAction(Show::create());
    frames(1);
    EXPECT_TRUE(node->isVisible());
    // An odd number of toggles makes the result tell: the node is visible here, so three toggles
    // end hidden, and all three must run within the single frame that follows.
    node->runAction(Sequence::create(ToggleVisibility::create(), ToggleVisibility::create(), ToggleVisibility::create(),
                                     nullptr));
    frames(1);
    EXPECT_FALSE(node->isVisible());
    frames(5);
    // Further frames must not call the function again.
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
    EXPECT_EQ(CallFunc::create(nullptr), nullptr);
}

TEST_F(TweenTest, InstantReverses)
{
    // typeid on the dereferenced pointer gives the class of the object itself, whatever pointer
    // type reverse() is declared to return.
    EXPECT_EQ(typeid(*Show::create()->reverse()), typeid(Hide));
    EXPECT_EQ(typeid(*Hide::create()->reverse()), typeid(Show));
    EXPECT_EQ(typeid(*ToggleVisibility::create()->reverse()), typeid(ToggleVisibility));
    EXPECT_EQ(typeid(*FadeIn::create(1)->reverse()), typeid(FadeOut));
    EXPECT_EQ(typeid(*FadeOut::create(1)->reverse()), typeid(FadeIn));
    // FadeTo has an absolute target and knows no start to return to, so its reverse is null; code
    // that reverses an arbitrary action has to allow for that.
    EXPECT_EQ(FadeTo::create(1, 3)->reverse(), nullptr);
    EXPECT_FLOAT_EQ(static_cast<RotateBy*>(RotateBy::create(1, 30)->reverse())->getDuration(), 1);
}

TEST_F(TweenTest, ScaleByReverseUndoesIt)
{
    Node* node = addNode();
    node->setScale(1.2f);
    auto* grow = ScaleBy::create(0.2f, 2, 4);
    // The reverse is made before either action has run, so it can depend on the factors alone: 1.2
    // × 2 = 2.4 and 1.2 × 4 = 4.8, then back by 1/2 and 1/4. Unequal factors show up swapped axes.
    node->runAction(Sequence::create(grow, grow->reverse(), nullptr));
    frames(12);
    EXPECT_NEAR(node->getScaleX(), 2.4f, 1e-5f);
    EXPECT_NEAR(node->getScaleY(), 4.8f, 1e-5f);
    frames(12);
    EXPECT_NEAR(node->getScaleX(), 1.2f, 1e-5f);
    EXPECT_NEAR(node->getScaleY(), 1.2f, 1e-5f);
}

TEST_F(TweenTest, PulseRepeatedForeverKeepsItsShape)
{
    // The selection pulse: scale to 0.9 and back to 1 in 0.15 s steps, forever.
    Node* node = addNode();
    // Each step is 9 frames, so a round is 18 and the 20 rounds cover 6 s. Time lost or gained
    // where a step or round hands over to the next would add up and move the turning points off
    // frames 9 and 18.
    node->runAction(RepeatForever::create(Sequence::create(ScaleTo::create(0.15f, 0.9f), ScaleTo::create(0.15f, 1),
                                                           nullptr)));
    for (int round = 0; round < 20; ++round) {
        frames(9);
        EXPECT_NEAR(node->getScale(), 0.9f, 1e-5f);
        frames(9);
        EXPECT_NEAR(node->getScale(), 1, 1e-5f);
    }
}

} // namespace
