// Motion streaks: recording starts at the first setPosition, point spacing, fading, capacity, colour, reset,
// and the ribbon on screen.
#include "DrawingFixture.h"

#include "platform/engine/MotionStreak.h"

namespace {

using namespace drawingtest;
using namespace eng;

// Moves a streak one step per frame and looks at the points it keeps, the vertices built from them
// and the ribbon drawn. start() puts a streak into a running scene; after that setPosition() only
// places the head, and a point is recorded when a frame runs. Tests therefore pair each move with
// frames(1), and time is counted in frames of 1/60 second.
class MotionStreakTest : public DrawingTest {
protected:
    MotionStreak* start(float fade, float minSeg, float stroke)
    {
        MotionStreak* streak = MotionStreak::create(fade, minSeg, stroke, Color3B::WHITE, "stripe.png");
        EXPECT_NE(streak, nullptr);
        Scene* scene = Scene::create();
        scene->addChild(streak);
        director()->runWithScene(scene);
        frames(1);
        return streak;
    }
};

TEST_F(MotionStreakTest, RecordsNothingBeforeTheFirstMoveAndStaysAtTheOrigin)
{
    MotionStreak* streak = start(0.25f, 0, 5);
    // 0.25 s at 60 frames a second is 15 points, plus 2 spare: 17.
    EXPECT_EQ(streak->getMaxPoints(), std::size_t(0.25f * 60) + 2);
    frames(5);
    EXPECT_EQ(streak->getPointCount(), 0u);
    streak->setPosition(Vec2(100, 200));
    // The qualified call reads the base class position; the streak's own getPosition() answers
    // with the head.
    EXPECT_EQ(streak->Node::getPosition(), Vec2::ZERO) << "the node itself does not move";
    EXPECT_EQ(streak->getPosition(), Vec2(100, 200));
    frames(1);
    EXPECT_EQ(streak->getPointCount(), 1u);
    // Without its texture no streak is made at all.
    EXPECT_EQ(MotionStreak::create(0.25f, 0, 5, Color3B::WHITE, "missing.png"), nullptr);
}

TEST_F(MotionStreakTest, KeepsPointsApartByTheMinimumSegment)
{
    struct Case {
        const char* what;
        // Compared with the last two points, not just the last: in the final case (1, 1) is about
        // 11 from (12, 0) but only 1.4 from (0, 0), so it is skipped.
        float minSeg;
        std::vector<Vec2> heads; // one per frame
        std::size_t points;
    } const cases[] = {
        {"no minimum: one point per frame", 0, {{0, 0}, {1, 0}, {2, 0}, {3, 0}}, 4},
        {"closer than the minimum is skipped", 10, {{0, 0}, {5, 0}, {9, 0}, {12, 0}}, 2},
        {"a head standing still adds nothing", 10, {{0, 0}, {0, 0}, {0, 0}}, 1},
        {"-1 means stroke / 5 (here 2)", -1, {{0, 0}, {1.5f, 0}, {3, 0}}, 2},
        {"far from the last but near the one before is skipped", 10, {{0, 0}, {12, 0}, {1, 1}}, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A fade of 10 seconds keeps points from expiring during the few frames of a case, so the
        // count shows spacing alone.
        MotionStreak* streak = start(10, c.minSeg, 10);
        for (const Vec2& h : c.heads) {
            streak->setPosition(h);
            frames(1);
        }
        EXPECT_EQ(streak->getPointCount(), c.points);
        // Drops the running scene so that the next start() begins from a clean director.
        director()->reset();
    }
}

TEST_F(MotionStreakTest, PointsFadeOverTheFadeTimeAndCapacityCaps)
{
    MotionStreak* streak = start(0.25f, 1, 5); // 15 frames of life, room for 17
    for (int i = 0; i < 40; ++i) {
        // Steps of 3 exceed the minimum segment of 1, so each frame adds a point, and 40 frames
        // run well past the 15 a point lives.
        streak->setPosition(Vec2(float(i * 3), 0));
        frames(1);
        ASSERT_LE(streak->getPointCount(), streak->getMaxPoints());
    }
    // Points older than 15 frames are gone (the one at exactly 15 frames may keep a float's crumb of life);
    // lives step down by 1/15 a frame from the newest.
    EXPECT_LE(streak->getPointCount(), 16u);
    EXPECT_GE(streak->getPointCount(), 15u);
    const std::size_t n = streak->getPointCount();
    // Points are stored oldest first, so n - 1 is the newest.
    EXPECT_FLOAT_EQ(streak->getPointLife(n - 1), 1.0f);
    EXPECT_NEAR(streak->getPointLife(n - 2), 1.0f - 1.0f / 15, 1e-5);
    std::vector<V2F_C4B_T2F> v;
    streak->buildVertices(v);
    // Two vertices per point, one for each edge of the ribbon, with u 0 and 1 across the texture.
    ASSERT_EQ(v.size(), 2 * n);
    EXPECT_EQ(v.back().color.a, 255);
    // The last two vertices belong to the newest point, so size - 3 is the second vertex of the
    // one before it: 14/15 · 255 = 238.
    EXPECT_EQ(v[v.size() - 3].color.a, uint8_t(std::lround((1.0f - 1.0f / 15) * 255)));
    EXPECT_EQ(v[0].u, 0.0f);
    EXPECT_EQ(v[1].u, 1.0f);

    // The last moved point dies after about 15 frames; the still head then records one new point,
    // which is still alive at frame 20.
    for (int i = 0; i < 20; ++i)
        frames(1);
    EXPECT_EQ(streak->getPointCount(), 1u) << "all faded; a still head adds nothing but a first point";
    streak->reset();
    EXPECT_EQ(streak->getPointCount(), 0u);
}

TEST_F(MotionStreakTest, TintRecoloursAndTheRibbonIsDrawnAlongThePath)
{
    // A fade of 2 s is 120 frames, so after 11 frames the ribbon has hardly faded.
    MotionStreak* streak = start(2, 0, 8);
    for (int i = 0; i <= 10; ++i) {
        streak->setPosition(Vec2(8 + float(i) * 4.8f, 32));
        frames(1);
    }
    // Called after the points were recorded in white, so it has to recolour those already stored.
    streak->tintWithColor(Color3B(255, 0, 0));
    RefPtr<Image> image = draw(director()->getRunningScene(), 64, 64);
    // The path runs from x 8 to 56 at y 32, and a stroke of 8 covers y 28 to 36: (50, 31) is
    // inside, while (30, 40) is 4 past the edge. The tolerance of 30 allows for the slight fade.
    EXPECT_TRUE(near(pixel(*image, 50, 31), {255, 0, 0, 255}, 30)) << "on the ribbon, near its head";
    EXPECT_TRUE(near(pixel(*image, 30, 10), {0, 0, 0, 255})) << "off the ribbon";
    EXPECT_TRUE(near(pixel(*image, 30, 40), {0, 0, 0, 255})) << "beyond the stroke";
}

} // namespace
