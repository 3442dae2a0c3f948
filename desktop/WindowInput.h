#pragma once
// The window's events as the game's input: the left mouse button is finger 0 (pressed inside the frame,
// moved while held, lifted anywhere; points in design units, clamped to the frame), Escape (and the
// Android back key) is the back key, pressed and released; keys 1 to 4 send the host's talking events;
// Q and closing the window quit; minimising and restoring the window are the background and foreground;
// held arrow keys tilt the device (queueTilt).
// Touches and keys go into the view's queue; what the caller must do comes back as an action.
// Game thread only.
#include "platform/base/Vec2.h"

#include <functional>
#include <string>

union SDL_Event;

namespace eng {
class GLView;
}

class WindowInput {
public:
    enum class Action { None, Quit, Background, Foreground, EntryPoint };
    struct Result {
        Action action = Action::None;
        std::string entryPoint;   // for Action::EntryPoint
    };
    // Maps a window point (pixels, origin top-left) to frame units (origin bottom-left).
    using ToFrame = std::function<eng::Vec2(float x, float y)>;

    // `frameWidth` × `frameHeight`: the frame the design area fills.
    WindowInput(float frameWidth, float frameHeight) : frameWidth_(frameWidth), frameHeight_(frameHeight) {}

    // Handles one event; touches and keys are queued on `view` (nullptr: dropped).
    Result handle(const SDL_Event& event, eng::GLView* view, const ToFrame& toFrame);

    // The entry point key `key` ('1' to '4') sends, or nullptr:
    //   1 TalkingEventStartTalking, 2 TalkingEventPlayTalking, 3 TalkingEventPlayEndedTalking,
    //   4 TalkingEventEndTalking.
    static const char* entryPointForKey(char key);

    // One accelerometer reading for the arrow keys held now, queued on `view` (call once a frame): Left
    // x -0.1, Right x +0.1, Up y +0.1 (held together they add up), z 0. Nothing while none is held or
    // without a view.
    void queueTilt(eng::GLView* view) const;

private:
    float frameWidth_, frameHeight_;
    bool mouseDown_ = false;
    bool minimised_ = false;
    bool leftHeld_ = false, rightHeld_ = false, upHeld_ = false;
};
