/*
 * Turns SDL events into touches, back key presses and tilt for the game's view, and into actions
 * the caller has to carry out. handle takes one event at a time and remembers between calls
 * whether a touch is open, the window is minimised and which arrow keys are down. queueTilt later
 * reads those arrow flags, so a held key keeps tilting though it sends no further events.
 */
#include "desktop/WindowInput.h"

#include "platform/engine/EventKeyboard.h"
#include "platform/engine/GLView.h"

#include <SDL.h>

#include <algorithm>

const char* WindowInput::entryPointForKey(char key)
{
    switch (key) {
    case '1': return "TalkingEventStartTalking";
    case '2': return "TalkingEventPlayTalking";
    case '3': return "TalkingEventPlayEndedTalking";
    case '4': return "TalkingEventEndTalking";
    default: return nullptr;
    }
}

WindowInput::Result WindowInput::handle(const SDL_Event& event, eng::GLView* view, const ToFrame& toFrame)
{
    Result result;
    switch (event.type) {
    case SDL_QUIT:
        result.action = Action::Quit;
        break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEMOTION:
    case SDL_MOUSEBUTTONUP: {
        // Motion events keep their position in another member of the SDL_Event union than button
        // events, so the type decides which one is read.
        const bool isButton = event.type != SDL_MOUSEMOTION;
        if (!view || (isButton && event.button.button != SDL_BUTTON_LEFT))
            break;
        const float wx = float(isButton ? event.button.x : event.motion.x);
        const float wy = float(isButton ? event.button.y : event.motion.y);
        eng::Vec2 p = toFrame(wx, wy);
        // Tested before clamping, since afterwards every point would be inside. With a frame 768
        // wide, a press at x 800 is ignored, but a drag that reaches 800 moves the touch to 768.
        const bool inside = p.x >= 0 && p.y >= 0 && p.x <= frameWidth_ && p.y <= frameHeight_;
        // A finger cannot leave the screen: a drag past the frame's edge stays on it.
        p.x = std::clamp(p.x, 0.0f, frameWidth_);
        p.y = std::clamp(p.y, 0.0f, frameHeight_);
        // mouseDown_ pairs the calls: moves and lifts are passed on only after an accepted press,
        // and a second press can't begin finger 0 twice.
        if (event.type == SDL_MOUSEBUTTONDOWN && inside && !mouseDown_) {
            mouseDown_ = true;
            view->handleTouchesBegin(0, p.x, p.y);
        } else if (event.type == SDL_MOUSEMOTION && mouseDown_) {
            view->handleTouchesMove(0, p.x, p.y);
        } else if (event.type == SDL_MOUSEBUTTONUP && mouseDown_) {
            mouseDown_ = false;
            view->handleTouchesEnd(0, p.x, p.y);
        }
        break;
    }
    case SDL_KEYDOWN:
    case SDL_KEYUP: {
        const bool down = event.type == SDL_KEYDOWN;
        const SDL_Keycode key = event.key.keysym.sym;
        // Auto-repeat would queue the back key or send an entry point over and over while the key
        // is held.
        if (event.key.repeat)
            break;
        if (key == SDLK_LEFT) {
            leftHeld_ = down;
        } else if (key == SDLK_RIGHT) {
            rightHeld_ = down;
        } else if (key == SDLK_UP) {
            upHeld_ = down;
        } else if (key == SDLK_ESCAPE || key == SDLK_AC_BACK) {
            if (view)
                view->queueKey(eng::EventKeyboard::KeyCode::KEY_BACK, down);
        } else if (down && key == SDLK_q) {
            result.action = Action::Quit;
        } else if (down && key >= SDLK_1 && key <= SDLK_4) {
            result.action = Action::EntryPoint;
            // The offset from SDLK_1 gives the digit: SDLK_3 is 2 further on, so '3' and
            // TalkingEventPlayEndedTalking. The range check above keeps the result from being
            // nullptr.
            result.entryPoint = entryPointForKey(char('1' + (key - SDLK_1)));
        }
        break;
    }
    case SDL_WINDOWEVENT:
        // SDL also reports a restore when a maximised window returns to its normal size; the flag
        // lets Foreground through only after a Background, and each just once.
        if (event.window.event == SDL_WINDOWEVENT_MINIMIZED && !minimised_) {
            minimised_ = true;
            result.action = Action::Background;
        } else if (event.window.event == SDL_WINDOWEVENT_RESTORED && minimised_) {
            minimised_ = false;
            result.action = Action::Foreground;
        }
        break;
    default:
        break;
    }
    return result;
}

void WindowInput::queueTilt(eng::GLView* view) const
{
    if (!view || !(leftHeld_ || rightHeld_ || upHeld_))
        return;
    // Left and Right together cancel to x 0, yet a reading is still queued.
    const double x = (rightHeld_ ? 0.1 : 0.0) - (leftHeld_ ? 0.1 : 0.0);
    view->queueAcceleration(x, upHeld_ ? 0.1 : 0.0, 0);
}
