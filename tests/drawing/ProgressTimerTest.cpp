// Progress timers: defaults, clamping, the visible part of a bar and of a radial sweep, colour forwarding,
// and the progress actions.
#include "DrawingFixture.h"

#include "platform/engine/ProgressFromTo.h"
#include "platform/engine/ProgressTimer.h"
#include "platform/engine/ProgressTo.h"
#include "platform/engine/Sprite.h"

#include <algorithm>

namespace {

using namespace drawingtest;
using namespace eng;

// Supplies a timer around a plain picture. Tests of bar and radial geometry build their own
// timers, because they need a different sprite or scale.
class ProgressTimerTest : public DrawingTest {
protected:
    // Despite its name this leaves the type at the default, RADIAL; a test that wants a bar sets
    // the type itself. The check is an EXPECT because gtest's ASSERT macros return without a value
    // and do not compile in a function that returns a pointer.
    ProgressTimer* makeBar(const char* image = "white.png")
    {
        ProgressTimer* timer = ProgressTimer::create(Sprite::create(image));
        EXPECT_NE(timer, nullptr);
        return timer;
    }
};

// The bounding box of the drawn triangles, in the timer's space.
Rect extent(const ProgressTimer* timer)
{
    // Measures the geometry itself, without drawing. Timers that produce no vertices, such as one
    // at 0 %, give Rect::ZERO.
    std::vector<V2F_C4B_T2F> v;
    std::vector<uint16_t> idx;
    timer->buildGeometry(v, idx);
    if (v.empty())
        return Rect::ZERO;
    // Starts from the first vertex and not from 0, otherwise a box away from the origin, like the
    // top-down one at y = 35, would be stretched down to it.
    float x0 = v[0].x, x1 = v[0].x, y0 = v[0].y, y1 = v[0].y;
    for (const auto& p : v) {
        x0 = std::min(x0, p.x), x1 = std::max(x1, p.x);
        y0 = std::min(y0, p.y), y1 = std::max(y1, p.y);
    }
    return Rect(x0, y0, x1 - x0, y1 - y0);
}

TEST_F(ProgressTimerTest, DefaultsAndClamping)
{
    ProgressTimer* timer = makeBar();
    EXPECT_EQ(timer->getType(), ProgressTimer::Type::RADIAL);
    EXPECT_EQ(timer->getPercentage(), 0);
    EXPECT_EQ(timer->getMidpoint(), Vec2(0.5f, 0.5f));
    EXPECT_EQ(timer->getBarChangeRate(), Vec2(1, 1));
    EXPECT_EQ(timer->getAnchorPoint(), Vec2(0.5f, 0.5f));
    EXPECT_EQ(timer->getContentSize(), Size(16, 16));
    EXPECT_EQ(ProgressTimer::create(nullptr), nullptr);
    EXPECT_EQ(extent(timer), Rect::ZERO) << "0 % shows nothing";

    struct Case {
        float set, get;
    } const cases[] = {{-5, 0}, {0, 0}, {30, 30}, {100, 100}, {150, 100}};
    for (const Case& c : cases) {
        timer->setPercentage(c.set);
        EXPECT_EQ(timer->getPercentage(), c.get) << "set " << c.set;
    }
    // Each component is limited to 0..1 separately: -1 becomes 0 and 2 becomes 1.
    timer->setMidpoint(Vec2(-1, 2));
    EXPECT_EQ(timer->getMidpoint(), Vec2(0, 1));
}

TEST_F(ProgressTimerTest, BarShowsTheIntervalAroundItsMidpoint)
{
    // A 100×50 sprite: the visible box in the timer's space.
    struct Case {
        const char* what;
        Vec2 midpoint, rate;
        float percent;
        Rect want;
    } const cases[] = {
        {"bottom-up fill at 30 %", {0, 0}, {0, 1}, 30, {0, 0, 100, 15}},
        {"left to right at 30 %", {0, 0.5f}, {1, 0}, 30, {0, 0, 30, 50}},
        {"top-down at 30 %", {0.5f, 1}, {0, 1}, 30, {0, 35, 100, 15}},
        {"from the centre out at 30 %", {0.5f, 0.5f}, {1, 0}, 30, {35, 0, 30, 50}},
        {"both axes from the centre at 50 %", {0.5f, 0.5f}, {1, 1}, 50, {25, 12.5f, 50, 25}},
        {"near the right edge shifts back inside", {0.9f, 0}, {1, 0}, 40, {60, 0, 40, 50}},
        {"full", {0, 0}, {0, 1}, 100, {0, 0, 100, 50}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Sprite* sprite = Sprite::create("white.png");
        // The rect is set before the timer is made, so the timer wraps a sprite that is already
        // 100×50. Unequal sides make a mix-up of width and height visible.
        sprite->setTextureRect(Rect(0, 0, 100, 50));
        ProgressTimer* timer = ProgressTimer::create(sprite);
        timer->setType(ProgressTimer::Type::BAR);
        timer->setMidpoint(c.midpoint);
        timer->setBarChangeRate(c.rate);
        timer->setPercentage(c.percent);
        const Rect got = extent(timer);
        EXPECT_NEAR(got.origin.x, c.want.origin.x, 1e-3);
        EXPECT_NEAR(got.origin.y, c.want.origin.y, 1e-3);
        EXPECT_NEAR(got.size.width, c.want.size.width, 1e-3);
        EXPECT_NEAR(got.size.height, c.want.size.height, 1e-3);
    }
}

TEST_F(ProgressTimerTest, RadialSweepsClockwiseFromTwelveOClock)
{
    // A 64×64 white timer centred in a 64×64 black picture; probes in each quadrant (top-left origin).
    struct Case {
        const char* what;
        float percent;
        bool reverse;
        bool topRight, bottomRight, bottomLeft, topLeft;
    } const cases[] = {
        {"25 %: the top-right quarter", 25, false, true, false, false, false},
        {"50 %: the right half", 50, false, true, true, false, false},
        {"75 %: all but the top-left", 75, false, true, true, true, false},
        {"100 %: everything", 100, false, true, true, true, true},
        {"25 % reversed: the top-left quarter", 25, true, false, false, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Node* root = Node::create();
        Sprite* sprite = Sprite::create("white.png");
        ProgressTimer* timer = ProgressTimer::create(sprite);
        // The 16×16 picture times 4 fills the 64×64 target exactly. The type is not set, since
        // radial is the default.
        timer->setScale(4);
        timer->setPosition(Vec2(32, 32));
        timer->setReverseDirection(c.reverse);
        timer->setPercentage(c.percent);
        root->addChild(timer);
        RefPtr<Image> image = draw(root, 64, 64);
        // White on black leaves two possible values well apart, so a threshold is enough. Every
        // probe is at least 12 pixels away from both centre lines, where the edges of the 25, 50
        // and 75 % sweeps lie, and smoothing there cannot change the result.
        auto lit = [&](int x, int y) { return pixel(*image, x, y).r > 128; };
        EXPECT_EQ(lit(44, 12), c.topRight);
        EXPECT_EQ(lit(44, 52), c.bottomRight);
        EXPECT_EQ(lit(12, 52), c.bottomLeft);
        EXPECT_EQ(lit(12, 12), c.topLeft);
    }
}

TEST_F(ProgressTimerTest, ColourAndOpacityReachTheSpriteAndTheScreen)
{
    Node* root = Node::create();
    ProgressTimer* timer = makeBar();
    timer->setType(ProgressTimer::Type::BAR);
    timer->setPercentage(100);
    timer->setPosition(Vec2(8, 8));
    timer->setColor(Color3B(185, 230, 44));
    timer->setOpacity(255);
    root->addChild(timer);
    // The sprite must hold the colour itself, because the caller sets it on the timer only. The
    // picture is white, so the tint arrives on screen unchanged.
    EXPECT_EQ(timer->getSprite()->getColor(), Color3B(185, 230, 44));
    EXPECT_TRUE(near(pixel(*draw(root, 16, 16), 8, 8), {185, 230, 44, 255}));
    timer->setOpacity(0);
    EXPECT_EQ(timer->getSprite()->getOpacity(), 0);
    // At opacity 0 the black background shows through; its own alpha stays 255.
    EXPECT_TRUE(near(pixel(*draw(root, 16, 16), 8, 8), {0, 0, 0, 255}));
}

TEST_F(ProgressTimerTest, BarAndRadialAtThirtyPercentMatchGolden)
{
    Node* root = Node::create();
    // The picture is 32×32, so at scale 1.5 each timer covers 48 pixels: x 8 to 56 here and 72 to
    // 120 for the radial one, without overlap. The bar shows the lowest 30 %, the radial timer a
    // sweep of 0.3 × 360 = 108 degrees.
    ProgressTimer* bar = ProgressTimer::create(Sprite::create("quarters.png"));
    bar->setType(ProgressTimer::Type::BAR);
    bar->setMidpoint(Vec2(0, 0));
    bar->setBarChangeRate(Vec2(0, 1));
    bar->setPercentage(30);
    bar->setScale(1.5f);
    bar->setPosition(Vec2(32, 32));
    root->addChild(bar);
    ProgressTimer* radial = ProgressTimer::create(Sprite::create("quarters.png"));
    radial->setPercentage(30);
    radial->setScale(1.5f);
    radial->setPosition(Vec2(96, 32));
    root->addChild(radial);
    EXPECT_TRUE(matchesGolden(*draw(root, 128, 64), "progress"));
}

TEST_F(ProgressTimerTest, ProgressActionsRunThePercentage)
{
    Scene* scene = Scene::create();
    ProgressTimer* timer = makeBar();
    scene->addChild(timer);
    director()->runWithScene(scene);
    // Lets the scene enter before any action starts, so that the frames counted below belong to
    // the actions.
    frames(1);

    timer->setPercentage(95);
    timer->runAction(ProgressTo::create(0.5f, 105)); // 30 frames; the timer stops at 100
    frames(15);
    // This value tells where the limit applies: if the target had been cut to 100 beforehand, the
    // halfway point would be 97.5.
    EXPECT_NEAR(timer->getPercentage(), 100, 1e-4) << "halfway: 95 + 5 = 100";
    frames(15);
    EXPECT_EQ(timer->getPercentage(), 100);

    // The earlier action has used up its 30 frames, so it no longer writes the percentage set
    // here.
    timer->setPercentage(40);
    timer->runAction(ProgressTo::create(0.5f, 60));
    frames(15);
    EXPECT_NEAR(timer->getPercentage(), 50, 1e-3) << "ProgressTo starts from the value at its start";
    frames(15);
    EXPECT_FLOAT_EQ(timer->getPercentage(), 60);

    // 0.25 seconds are 15 frames. The start is given, so the 60 left by the previous action plays
    // no part.
    timer->runAction(ProgressFromTo::create(0.25f, 10, 30));
    frames(15);
    EXPECT_FLOAT_EQ(timer->getPercentage(), 30);
    ProgressFromTo* back = ProgressFromTo::create(0.25f, 10, 30)->reverse();
    timer->runAction(back);
    frames(15);
    EXPECT_FLOAT_EQ(timer->getPercentage(), 10) << "reverse runs from 30 back to 10";
    // A ProgressTo learns its starting value when it starts, so beforehand there is nothing to run
    // back to. A clone needs only the duration and the target.
    EXPECT_EQ(ProgressTo::create(1, 50)->reverse(), nullptr);
    EXPECT_NE(ProgressTo::create(1, 50)->clone(), nullptr);
}

} // namespace
