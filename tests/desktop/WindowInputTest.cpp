// The window's events as game input: the mouse as finger 0 at the right design point, Escape as the back key,
// the talking keys, quitting and the lifecycle; and the microphone marker's pixels.
#include "desktop/MicrophoneMarker.h"
#include "desktop/WindowInput.h"
#include "testing/HarnessFixture.h"

#include "platform/render/Image.h"
#include "platform/render/Renderer.h"

#include <SDL.h>
#include <gtest/gtest.h>

namespace {

using harness_fixture::state;

// SDL_Event is a union in which motion and button events have different layouts, so the position
// must go into the member that `type` selects. `button` is ignored for a motion.
SDL_Event mouse(Uint32 type, int x, int y, Uint8 button = SDL_BUTTON_LEFT)
{
    SDL_Event e{};
    e.type = type;
    if (type == SDL_MOUSEMOTION) {
        e.motion.x = x;
        e.motion.y = y;
    } else {
        e.button.x = x;
        e.button.y = y;
        e.button.button = button;
    }
    return e;
}

// `repeat` marks the extra key-down events that SDL sends while a key is held.
SDL_Event key(Uint32 type, SDL_Keycode sym, bool repeat = false)
{
    SDL_Event e{};
    e.type = type;
    e.key.keysym.sym = sym;
    e.key.repeat = repeat;
    return e;
}

SDL_Event window(Uint8 what)
{
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = what;
    return e;
}

// Window pixels count down from the top and design units up from the bottom, hence the 1024 - y *
// 2. Window (202, 256) becomes ((202 - 10) * 2, 1024 - 512) = (384, 512). GoogleTest builds a new
// object for each test, so no held button or minimised state carries over in `input_`.
class WindowInputTest : public ::testing::Test {
protected:
    // A 384 × 512 window showing the 768 × 1024 frame at half size, 10 px from the left.
    static eng::Vec2 toFrame(float x, float y) { return eng::Vec2((x - 10) * 2, 1024 - y * 2); }

    WindowInput::Result send(const SDL_Event& e)
    {
        return input_.handle(e, eng::Director::getInstance()->getOpenGLView(), &WindowInputTest::toFrame);
    }

    eng::Harness harness_{harness_fixture::fixtureConfig()};
    WindowInput input_{768, 1024};
};

TEST_F(WindowInputTest, TheLeftButtonIsAFingerInDesignUnits)
{
    // Clearing first keeps anything recorded before these events out of the counts below.
    state().seen.clear();
    send(mouse(SDL_MOUSEBUTTONDOWN, 202, 256));   // design (384, 512)
    send(mouse(SDL_MOUSEMOTION, 12, 500));        // design (4, 24)
    // This maps to (980, 1104), outside the frame on both axes. A finger that is already down is
    // held to the edge and not dropped, so the game still gets its end.
    send(mouse(SDL_MOUSEMOTION, 500, -40));       // off the frame: held on its edge, (768, 1024)
    send(mouse(SDL_MOUSEBUTTONUP, 500, -40));
    harness_.step(1);
    // The loop below reads four entries, so a different count has to end the test here.
    ASSERT_EQ(state().seen.size(), 4u);
    const struct {
        const char* what;
        float x, y;
    } kWant[] = {{"began", 384, 512}, {"moved", 4, 24}, {"moved", 768, 1024}, {"ended", 768, 1024}};
    for (std::size_t i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(state().seen[i].what, kWant[i].what);
        EXPECT_FLOAT_EQ(state().seen[i].x, kWant[i].x);
        EXPECT_FLOAT_EQ(state().seen[i].y, kWant[i].y);
        EXPECT_EQ(state().seen[i].id, 0);
    }
}

TEST_F(WindowInputTest, PressesOutsideTheFrameOtherButtonsAndLooseMovesAreNoTouch)
{
    state().seen.clear();
    // Window x 2 maps to (2 - 10) * 2 = -16. A press off the frame is ignored, unlike a move of a
    // finger already down, which is held to the edge.
    send(mouse(SDL_MOUSEBUTTONDOWN, 2, 100));                    // left of the frame
    send(mouse(SDL_MOUSEBUTTONDOWN, 100, 100, SDL_BUTTON_RIGHT)); // not the finger
    send(mouse(SDL_MOUSEMOTION, 100, 100));                      // no button held
    // Neither press above put a finger down, so this release has no touch to end and must not
    // produce an "ended".
    send(mouse(SDL_MOUSEBUTTONUP, 100, 100));
    harness_.step(1);
    EXPECT_TRUE(state().seen.empty());
}

TEST_F(WindowInputTest, EscapeIsTheBackKeyPressedAndReleased)
{
    state().seen.clear();
    send(key(SDL_KEYDOWN, SDLK_ESCAPE));
    send(key(SDL_KEYDOWN, SDLK_ESCAPE, true)); // auto-repeat is not a second press
    send(key(SDL_KEYUP, SDLK_ESCAPE));
    harness_.step(1);
    // Three events go in and two come out, as the repeated key-down is dropped.
    ASSERT_EQ(state().seen.size(), 2u);
    EXPECT_EQ(state().seen[0].what, "key down");
    EXPECT_EQ(state().seen[1].what, "key up");
    EXPECT_EQ(state().seen[1].id, int(eng::EventKeyboard::KeyCode::KEY_BACK));
}

TEST_F(WindowInputTest, KeysAndWindowEventsBecomeActions)
{
    struct Case {
        const char* what;
        SDL_Event event;
        WindowInput::Action action;
        std::string entryPoint;
    };
    // All rows go through the same `input_`, so their order is part of the test. A restore means
    // nothing until a minimise has been seen, a second minimise in a row is ignored, and the last
    // restore brings the game back.
    const Case kCases[] = {
        {"key 1", key(SDL_KEYDOWN, SDLK_1), WindowInput::Action::EntryPoint, "TalkingEventStartTalking"},
        {"key 2", key(SDL_KEYDOWN, SDLK_2), WindowInput::Action::EntryPoint, "TalkingEventPlayTalking"},
        {"key 3", key(SDL_KEYDOWN, SDLK_3), WindowInput::Action::EntryPoint, "TalkingEventPlayEndedTalking"},
        {"key 4", key(SDL_KEYDOWN, SDLK_4), WindowInput::Action::EntryPoint, "TalkingEventEndTalking"},
        {"key 5 does nothing", key(SDL_KEYDOWN, SDLK_5), WindowInput::Action::None, ""},
        {"releasing 1 does nothing", key(SDL_KEYUP, SDLK_1), WindowInput::Action::None, ""},
        {"held 1 repeats nothing", key(SDL_KEYDOWN, SDLK_1, true), WindowInput::Action::None, ""},
        {"Q quits", key(SDL_KEYDOWN, SDLK_q), WindowInput::Action::Quit, ""},
        {"restore before minimise", window(SDL_WINDOWEVENT_RESTORED), WindowInput::Action::None, ""},
        {"minimise", window(SDL_WINDOWEVENT_MINIMIZED), WindowInput::Action::Background, ""},
        {"minimise again", window(SDL_WINDOWEVENT_MINIMIZED), WindowInput::Action::None, ""},
        {"restore", window(SDL_WINDOWEVENT_RESTORED), WindowInput::Action::Foreground, ""},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.what);
        const WindowInput::Result r = send(c.event);
        EXPECT_EQ(r.action, c.action);
        EXPECT_EQ(r.entryPoint, c.entryPoint);
    }
    // A request to close the window or program gives the same action as the Q key.
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    EXPECT_EQ(send(quit).action, WindowInput::Action::Quit);
}

TEST_F(WindowInputTest, MicrophoneMarkerIsARedBadgeInTheTopRightCorner)
{
    ASSERT_TRUE(harness_.renderFrame([](eng::Renderer& r) { drawMicrophoneMarker(r); }));
    eng::RefPtr<eng::Image> image = eng::Renderer::getInstance()->readPixels();
    ASSERT_TRUE(image);
    // The picture's rows run from the top while the marker's position is measured from the bottom,
    // so y is flipped: y 512 reads row 511.
    const auto at = [&](float x, float y) { return image->pixelRGBA(int(x), int(1023 - y)); };
    const float cx = kMicrophoneMarkerX, cy = kMicrophoneMarkerY, r = kMicrophoneMarkerRadius;
    // This point lies 4 units inside the badge's left edge, clear of the microphone in the middle.
    // The value is red, green, blue, alpha from the high byte down: 220, 30, 40 and fully opaque.
    EXPECT_EQ(at(cx - r + 4, cy), 0xDC1E28FFu) << "red badge";
    EXPECT_EQ(at(cx, cy + 5), 0xFFFFFFFFu) << "white microphone";
    // Three units beyond the left edge the picture is still opaque black, which bounds the badge's
    // size from outside.
    EXPECT_EQ(at(cx - r - 3, cy), 0x000000FFu) << "outside the badge";
    EXPECT_EQ(at(384, 512), 0x000000FFu) << "the scene is left alone";
}

} // namespace
