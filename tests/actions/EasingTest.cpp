// The ease curves at points where their value is known in closed form, their end points, how an ease
// drives its inner action, and what each ease reverses to.
#include "ActionTestSupport.h"

#include "platform/engine/DelayTime.h"
#include "platform/engine/EaseBackIn.h"
#include "platform/engine/EaseBackInOut.h"
#include "platform/engine/EaseBackOut.h"
#include "platform/engine/EaseBounceIn.h"
#include "platform/engine/EaseBounceOut.h"
#include "platform/engine/EaseElasticIn.h"
#include "platform/engine/EaseElasticInOut.h"
#include "platform/engine/EaseElasticOut.h"
#include "platform/engine/EaseExponentialIn.h"
#include "platform/engine/EaseExponentialOut.h"
#include "platform/engine/EaseIn.h"
#include "platform/engine/EaseInOut.h"
#include "platform/engine/EaseOut.h"
#include "platform/engine/EaseSineIn.h"
#include "platform/engine/EaseSineInOut.h"
#include "platform/engine/EaseSineOut.h"
#include "platform/engine/Easing.h"
#include "platform/engine/MoveBy.h"
#include "platform/engine/MoveTo.h"

#include <functional>
#include <typeinfo>

using namespace eng;
using namespace actions_test;

namespace {

using Curve = std::function<float(float)>;

// Checks the ease curves twice over: first as plain functions, at points worked out by hand and at
// both ends, then as actions that bend the time of an inner action on a node in a running scene.
// The function checks go through tables, where a row carries a label that SCOPED_TRACE adds to a
// failure. The action checks cover overshoot, the last value given to the inner action, its start
// and stop, and the type and parameters that reverse returns.
struct CurvePoint {
    const char* what;
    Curve f;
    float t;
    float expected;
};

const CurvePoint kCurvePoints[] = {
    {"EaseIn rate 2 squares", [](float t) { return easing::rateIn(t, 2); }, 0.5f, 0.25f},
    {"EaseIn rate 3 cubes", [](float t) { return easing::rateIn(t, 3); }, 0.5f, 0.125f},
    {"EaseOut rate 2 is the square root", [](float t) { return easing::rateOut(t, 2); }, 0.25f, 0.5f},
    {"EaseInOut first half", [](float t) { return easing::rateInOut(t, 2); }, 0.25f, 0.125f},
    {"EaseInOut middle", [](float t) { return easing::rateInOut(t, 2); }, 0.5f, 0.5f},
    {"EaseInOut second half mirrors", [](float t) { return easing::rateInOut(t, 2); }, 0.75f, 0.875f},
    {"SineIn at half", easing::sineIn, 0.5f, 0.29289322f},
    {"SineOut at half", easing::sineOut, 0.5f, 0.70710678f},
    {"SineInOut at a quarter", easing::sineInOut, 0.25f, 0.14644661f},
    {"SineInOut middle", easing::sineInOut, 0.5f, 0.5f},
    {"ExponentialIn starts at 0", easing::exponentialIn, 0, 0},
    {"ExponentialIn at half", easing::exponentialIn, 0.5f, 0.03025f},
    {"ExponentialIn ends short of 1", easing::exponentialIn, 1, 0.999f},
    {"ExponentialOut at half", easing::exponentialOut, 0.5f, 0.96875f},
    {"BackIn dips below 0", easing::backIn, 0.5f, -0.0876975f},
    {"BackOut overshoots 1", easing::backOut, 0.5f, 1.0876975f},
    {"BackInOut dips in the first half", easing::backInOut, 0.25f, -0.0996818f},
    {"BackInOut middle", easing::backInOut, 0.5f, 0.5f},
    {"BackInOut overshoots in the second half", easing::backInOut, 0.75f, 1.0996818f},
    {"ElasticIn period 0.3 at half", [](float t) { return easing::elasticIn(t, 0.3f); }, 0.5f, -0.015625f},
    {"ElasticOut period 0.3 at half", [](float t) { return easing::elasticOut(t, 0.3f); }, 0.5f, 1.015625f},
    {"ElasticInOut first half", [](float t) { return easing::elasticInOut(t, 0.3f); }, 0.25f, -0.0078125f},
    {"ElasticInOut second half", [](float t) { return easing::elasticInOut(t, 0.3f); }, 0.75f, 1.0078125f},
    {"BounceOut first arc", easing::bounceOut, 0.2f, 0.3025f},
    {"BounceOut second arc", easing::bounceOut, 0.5f, 0.765625f},
    {"BounceIn mirrors BounceOut", easing::bounceIn, 0.5f, 0.234375f},
};

TEST(Easing, CurvesAtKnownPoints)
{
    for (const auto& c : kCurvePoints) {
        SCOPED_TRACE(c.what);
        // The tolerance leaves room for float rounding but is tight enough to tell ExponentialIn's
        // 0 at the start from the bare formula, which would give about -0.00002.
        EXPECT_NEAR(c.f(c.t), c.expected, 2e-6f);
    }
}

TEST(Easing, EveryCurveRunsFromZeroToOne)
{
    // ExponentialIn is absent because it ends at 0.999; the table above holds its ends. The rate
    // of 2.5 tries a power that is not whole, and the period of 0 must still give finite ends, as
    // a NaN fails EXPECT_NEAR.
    const std::pair<const char*, Curve> curves[] = {
        {"EaseIn", [](float t) { return easing::rateIn(t, 2.5f); }},
        {"EaseOut", [](float t) { return easing::rateOut(t, 2.5f); }},
        {"EaseInOut", [](float t) { return easing::rateInOut(t, 2.5f); }},
        {"SineIn", easing::sineIn},
        {"SineOut", easing::sineOut},
        {"SineInOut", easing::sineInOut},
        {"ExponentialOut", easing::exponentialOut},
        {"BackIn", easing::backIn},
        {"BackOut", easing::backOut},
        {"BackInOut", easing::backInOut},
        {"ElasticIn", [](float t) { return easing::elasticIn(t, 0.3f); }},
        {"ElasticOut", [](float t) { return easing::elasticOut(t, 0.3f); }},
        {"ElasticInOut", [](float t) { return easing::elasticInOut(t, 0.3f); }},
        {"ElasticInOut with period 0", [](float t) { return easing::elasticInOut(t, 0); }},
        {"BounceIn", easing::bounceIn},
        {"BounceOut", easing::bounceOut},
    };
    for (const auto& [name, f] : curves) {
        SCOPED_TRACE(name);
        EXPECT_NEAR(f(0), 0, 1e-6f);
        EXPECT_NEAR(f(1), 1, 1e-6f);
    }
}

// Adds nothing to the base; it gives the tests that need a running scene a suite name of their
// own, while the curve tests above do without an engine.
class EaseActionTest : public ActionsTest {};

TEST_F(EaseActionTest, InnerActionExtrapolatesWhenTheCurveOvershoots)
{
    Node* node = addNode();
    node->runAction(EaseBackOut::create(MoveTo::create(1, Vec2(100, 0))));
    frames(30); // t = 0.5: back-out gives 1.0877
    // The move is 100 long and is given 1.0876975, so it must go past its target to 108.77 instead
    // of stopping at 100.
    EXPECT_NEAR(node->getPositionX(), 108.77f, 0.01f);
    frames(30);
    // Compared without a tolerance: however far the curve swings out, the last update has to land
    // on the target itself.
    EXPECT_EQ(node->getPosition(), Vec2(100, 0));
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
}

TEST_F(EaseActionTest, ExponentialInEndsOnItsOwnLastValue)
{
    // Its curve ends at 0.999, and the last update is that value, not 1.
    Node* node = addNode();
    // The length of 1000 makes the missing 0.001 a whole unit: the node ends at 999, well clear of
    // the 1000 that a final update with 1 would give.
    node->runAction(EaseExponentialIn::create(MoveBy::create(0.5f, Vec2(1000, 0))));
    frames(30);
    EXPECT_NEAR(node->getPositionX(), 999, 1e-3f);
}

TEST_F(EaseActionTest, EaseStartsAndStopsItsInnerActionOnce)
{
    Node* node = addNode();
    node->runAction(EaseSineInOut::create(Probe::create("p", 0.1f, &log_)));
    // The action ends at step 6. The four steps after it would show a second final update or stop
    // in the counts.
    frames(10);
    EXPECT_EQ(countOf(log_, "p:start"), 1);
    EXPECT_EQ(countOf(log_, "p:1"), 1);
    EXPECT_EQ(countOf(log_, "p:stop"), 1);
    EXPECT_EQ(log_.back(), "p:stop");
}

TEST_F(EaseActionTest, ReverseKeepsOrSwapsTheCurve)
{
    struct ReverseCase {
        const char* what;
        ActionEase* ease;
        // A reference is enough, since type_info objects live until the program ends.
        const std::type_info& reversed;
    };
    // Makes a new move for every use, so no two eases share an inner action.
    auto move = [] { return MoveBy::create(1, Vec2(10, 0)); };
    const ReverseCase cases[] = {
        {"EaseIn stays EaseIn", EaseIn::create(move(), 2), typeid(EaseIn)},
        {"EaseOut stays EaseOut", EaseOut::create(move(), 2), typeid(EaseOut)},
        {"EaseInOut stays EaseInOut", EaseInOut::create(move(), 2), typeid(EaseInOut)},
        {"SineIn becomes SineOut", EaseSineIn::create(move()), typeid(EaseSineOut)},
        {"SineOut becomes SineIn", EaseSineOut::create(move()), typeid(EaseSineIn)},
        {"SineInOut stays", EaseSineInOut::create(move()), typeid(EaseSineInOut)},
        {"ExponentialIn becomes Out", EaseExponentialIn::create(move()), typeid(EaseExponentialOut)},
        {"ExponentialOut becomes In", EaseExponentialOut::create(move()), typeid(EaseExponentialIn)},
        {"BackIn becomes BackOut", EaseBackIn::create(move()), typeid(EaseBackOut)},
        {"BackOut becomes BackIn", EaseBackOut::create(move()), typeid(EaseBackIn)},
        {"BackInOut stays", EaseBackInOut::create(move()), typeid(EaseBackInOut)},
        {"ElasticIn becomes ElasticOut", EaseElasticIn::create(move(), 0.4f), typeid(EaseElasticOut)},
        {"ElasticOut becomes ElasticIn", EaseElasticOut::create(move(), 0.4f), typeid(EaseElasticIn)},
        {"ElasticInOut stays", EaseElasticInOut::create(move(), 0.4f), typeid(EaseElasticInOut)},
        {"BounceIn becomes BounceOut", EaseBounceIn::create(move()), typeid(EaseBounceOut)},
        {"BounceOut becomes BounceIn", EaseBounceOut::create(move()), typeid(EaseBounceIn)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ActionEase* reversed = c.ease->reverse();
        // Fatal on null, because typeid of a dereferenced null pointer throws std::bad_typeid.
        ASSERT_NE(reversed, nullptr);
        EXPECT_EQ(typeid(*reversed), c.reversed);
        // Bound to a name first so that typeid gets a plain object and no call inside its operand.
        // Through the reference it still reports the dynamic type, which shows that the inner
        // action stayed a MoveBy.
        const Action& inner = *reversed->getInnerAction();
        EXPECT_EQ(typeid(inner), typeid(MoveBy));
        EXPECT_EQ(reversed->getDuration(), 1);
    }
    // The type stays EaseIn, so the rate has to carry the change: 4 becomes 1/4, and t to the
    // power 1/4 undoes t to the power 4.
    auto* rate = static_cast<EaseRateAction*>(EaseIn::create(move(), 4)->reverse());
    EXPECT_FLOAT_EQ(rate->getRate(), 0.25f);
    // For the elastic eases the type changes instead, and the period is handed on as it is.
    auto* elastic = static_cast<EaseElastic*>(EaseElasticOut::create(move(), 0.4f)->reverse());
    EXPECT_FLOAT_EQ(elastic->getPeriod(), 0.4f);
    // An inner action without a reverse gives none.
    EXPECT_EQ(EaseSineIn::create(MoveTo::create(1, Vec2()))->reverse(), nullptr);
    EXPECT_EQ(EaseSineIn::create(nullptr), nullptr);
}

} // namespace
