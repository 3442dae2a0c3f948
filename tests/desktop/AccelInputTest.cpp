// Accelerometer input on the desktop: the script's `accel` line and the window's held arrow keys.
#include "desktop/ProgramRunner.h"
#include "desktop/ScriptParser.h"
#include "desktop/WindowInput.h"
#include "testing/HarnessFixture.h"

#include "platform/host/Device.h"

#include <SDL.h>
#include <gtest/gtest.h>

namespace {

using harness_fixture::state;
using Kind = ScriptCommand::Kind;

TEST(AccelScript, ReadsAReadingWithAnOptionalLength)
{
    struct Case {
        const char* line;
        double x, y, z;
        bool hasSeconds;
        double seconds;
        long long frames;
    };
    // Lengths turn into frames at 60 a second: 0.5 gives 30 and 2 gives 120. A missing length and
    // a length of 0 both give one frame, and hasSeconds tells them apart.
    const Case kCases[] = {
        {"accel 2.5 0 0", 2.5, 0, 0, false, 0, 1},
        {"accel -0.1 0.1 -1 0.5", -0.1, 0.1, -1, true, 0.5, 30},
        {"accel 0 -3 0 0", 0, -3, 0, true, 0, 1},
        {"  accel +1 2 3 2  # tilt", 1, 2, 3, true, 2, 120},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.line);
        const ScriptParseResult r = parseScript(c.line);
        ASSERT_TRUE(r.ok()) << r.error->message;
        // Stops the test before commands[0] is read from an empty list.
        ASSERT_EQ(r.commands.size(), 1u);
        const ScriptCommand& cmd = r.commands[0];
        EXPECT_EQ(cmd.kind, Kind::Accel);
        EXPECT_DOUBLE_EQ(cmd.x1, c.x);
        EXPECT_DOUBLE_EQ(cmd.y1, c.y);
        EXPECT_DOUBLE_EQ(cmd.z, c.z);
        EXPECT_EQ(cmd.hasSeconds, c.hasSeconds);
        EXPECT_DOUBLE_EQ(cmd.seconds, c.seconds);
        EXPECT_EQ(framesOf(cmd), c.frames);
    }
}

TEST(AccelScript, BadLinesAreReportedWithTheirNumberAndWhatIsWrong)
{
    struct Case {
        const char* script;
        int line;
        const char* contains;
    };
    const Case kCases[] = {
        {"accel", 1, "accel needs X Y Z"},
        {"wait 1\naccel 1 2", 2, "accel needs X Y Z"},
        {"accel 1 2 3 4 5", 1, "accel needs X Y Z"},
        {"accel left 0 0", 1, "x \"left\" is not a number"},
        {"accel 0 nan 0", 1, "y \"nan\" is not a number"},
        {"accel 0 0 1g", 1, "z \"1g\" is not a number"},
        {"accel 0 0 0 -1", 1, "negative"},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.script);
        const ScriptParseResult r = parseScript(c.script);
        // Must be an ASSERT, because the checks after it dereference the error.
        ASSERT_FALSE(r.ok());
        EXPECT_EQ(r.error->line, c.line);
        EXPECT_NE(r.error->message.find(c.contains), std::string::npos) << r.error->message;
    }
}

// The event starts zeroed, so the type and the key are the only things that handle() can go by.
SDL_Event key(Uint32 type, SDL_Keycode sym)
{
    SDL_Event e{};
    e.type = type;
    e.key.keysym.sym = sym;
    return e;
}

class WindowTilt : public ::testing::Test {
protected:
    // Runs after the members are built, so the harness already exists when the accelerometer is
    // switched on.
    void SetUp() override { eng::Device::setAccelerometerEnabled(true); }

    void send(Uint32 type, SDL_Keycode sym)
    {
        // A key event has no position, so the mapping from window to view can return its input
        // unchanged.
        input_.handle(key(type, sym), view(), [](float x, float y) { return eng::Vec2(x, y); });
    }
    static eng::GLView* view() { return eng::Director::getInstance()->getOpenGLView(); }
    // Runs one frame after queueing the tilt, as the window loop does, and returns the readings it gave.
    std::vector<harness_fixture::Seen> frame()
    {
        // Cleared first so that just this frame's readings are returned. The tilt has to be queued
        // before the step, which delivers it.
        state().seen.clear();
        input_.queueTilt(view());
        harness_.step(1);
        return state().seen;
    }

    eng::Harness harness_{harness_fixture::fixtureConfig()};
    WindowInput input_{768, 1024};
};

TEST_F(WindowTilt, HeldArrowKeysGiveOneReadingPerFrame)
{
    EXPECT_TRUE(frame().empty()) << "no key held, no reading";

    struct Case {
        const char* what;
        std::vector<SDL_Keycode> held;
        float x, y;
    };
    // Opposite keys cancel to 0 but still give a reading, unlike no key at all, which gives none.
    const Case kCases[] = {
        {"left", {SDLK_LEFT}, -0.1f, 0},
        {"right", {SDLK_RIGHT}, 0.1f, 0},
        {"up", {SDLK_UP}, 0, 0.1f},
        {"right and up", {SDLK_RIGHT, SDLK_UP}, 0.1f, 0.1f},
        {"left and right", {SDLK_LEFT, SDLK_RIGHT}, 0, 0},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.what);
        for (SDL_Keycode k : c.held)
            send(SDL_KEYDOWN, k);
        // One key-down is sent, yet each of the three frames gives a reading: the tilt follows the
        // held state, not the events.
        for (int i = 0; i < 3; ++i) {
            const auto seen = frame();
            ASSERT_EQ(seen.size(), 1u);
            EXPECT_FLOAT_EQ(seen[0].x, c.x);
            EXPECT_FLOAT_EQ(seen[0].y, c.y);
        }
        // input_ keeps its held keys from case to case, so a key left down would tilt the next one
        // too.
        for (SDL_Keycode k : c.held)
            send(SDL_KEYUP, k);
        EXPECT_TRUE(frame().empty()) << "released, no reading";
    }

    send(SDL_KEYDOWN, SDLK_DOWN);
    EXPECT_TRUE(frame().empty()) << "down is no tilt";
}

} // namespace
