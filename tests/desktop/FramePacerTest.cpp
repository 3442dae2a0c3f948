// The window's pacing against a simulated clock: a draw that costs more than a step is made up for by
// several steps per drawn frame, so game time stays with wall time; past the catch-up cap the game slows
// down instead of spiralling; and it never waits while behind.
#include "desktop/FramePacer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace {

constexpr double kStep = 1.0 / 60;
constexpr int kCap = 4;

struct PacedRun {
    double worstDrift = 0;      // largest |wall - game| seen at a draw, seconds
    int mostStepsPerDraw = 0;
    double waitedWhileBehind = 0;
    double finalDrift = 0;
    long long draws = 0;
};

// Runs the window loop's shape for `seconds` of wall time: each step costs `stepCost`, each draw `drawCost`.
PacedRun simulate(double stepCost, double drawCost, double seconds)
{
    FramePacer pacer(kStep, kCap);
    PacedRun run;
    double now = 100;   // any steady clock
    int stepsThisDraw = 0;
    while (pacer.wallSeconds(now) < seconds) {
        now += stepCost;
        ++stepsThisDraw;
        if (!pacer.stepEnded(now))
            continue;
        run.mostStepsPerDraw = std::max(run.mostStepsPerDraw, stepsThisDraw);
        stepsThisDraw = 0;
        run.worstDrift = std::max(run.worstDrift, std::abs(pacer.wallSeconds(now) - pacer.gameSeconds()));
        now += drawCost;
        const double wait = pacer.waitAfterDraw(now);
        if (pacer.wallSeconds(now) >= pacer.gameSeconds() + kStep - 1e-9)   // a whole step behind
            run.waitedWhileBehind += wait;
        now += wait;
    }
    run.finalDrift = pacer.wallSeconds(now) - pacer.gameSeconds();
    run.draws = pacer.draws();
    return run;
}

TEST(FramePacer, GameTimeKeepsWithWallTimeWhenFramesAreFastOrSlow)
{
    struct Case {
        const char* what;
        double drawCost;
        int stepsPerDraw;   // at most
    };
    const Case kCases[] = {
        {"fast machine: one step a frame", 0.002, 1},
        {"18 frames a second", 1.0 / 18, 4},
        {"40 ms frames", 0.040, 3},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.what);
        const PacedRun run = simulate(0.0005, c.drawCost, 10);
        EXPECT_LE(run.worstDrift, kStep + 1e-9);
        EXPECT_LE(std::abs(run.finalDrift), kStep + c.drawCost);
        EXPECT_LE(run.mostStepsPerDraw, c.stepsPerDraw);
        EXPECT_EQ(run.waitedWhileBehind, 0);
    }
}

TEST(FramePacer, PastTheCapTheGameSlowsDownWithoutSpiralling)
{
    // Each frame costs 200 ms: twelve steps would be due, four run.
    FramePacer pacer(kStep, kCap);
    double now = 0;
    for (int frame = 0; frame < 50; ++frame) {
        int steps = 0;
        do {
            now += 0.001;
            ++steps;
        } while (!pacer.stepEnded(now));
        EXPECT_LE(steps, kCap);
        now += 0.2;
        EXPECT_EQ(pacer.waitAfterDraw(now), 0);
    }
    EXPECT_GT(pacer.slowdowns(), 40);
    // The game runs at about a third of wall speed: the drift is what was let go of, not a growing queue.
    EXPECT_NEAR(pacer.gameSeconds(), 50 * kCap * kStep, 5 * kStep);
}

TEST(FramePacer, AheadOfWallTimeItWaitsExactlyUntilTheNextStepIsDue)
{
    FramePacer pacer(kStep, kCap);
    ASSERT_TRUE(pacer.stepEnded(10.0));        // the clock starts: game time equals wall time
    EXPECT_NEAR(pacer.waitAfterDraw(10.004), kStep - 0.004, 1e-12);
    ASSERT_TRUE(pacer.stepEnded(10.0 + kStep));
    EXPECT_NEAR(pacer.waitAfterDraw(10.0 + kStep + 0.001), kStep - 0.001, 1e-12);
    EXPECT_EQ(pacer.waitAfterDraw(10.0 + 2 * kStep), 0) << "due now";
}

} // namespace
