#pragma once
// The window of `tobble`: a 768×1024 frame in an SDL window scaled to fit the screen. After each frame of
// the harness it turns the window's events into the game's input (WindowInput), draws the running scene
// and, while the host listens, the microphone marker, shows the frame and waits for the next frame
// interval. Game thread only.
#include "desktop/WindowInput.h"

#include <cstdint>
#include <memory>

namespace eng {
class Harness;
}
class DesktopHost;

class WindowLoop {
public:
    // Opens the window (scaled down to fit the screen's usable area) and installs its GL context in the
    // renderer; nullptr and one log line when there is no display or no GLES 2.
    static std::unique_ptr<WindowLoop> create(const DesktopHost& host);
    // Drops the renderer's context with the window.
    ~WindowLoop();
    WindowLoop(const WindowLoop&) = delete;
    WindowLoop& operator=(const WindowLoop&) = delete;

    // Handles the window's events, draws and shows the frame, and paces to the director's frame interval.
    void afterFrame(eng::Harness& harness);
    // True once the window was closed or Q pressed.
    bool quitRequested() const { return quit_; }

private:
    explicit WindowLoop(const DesktopHost& host);
    void handleEvents(eng::Harness& harness);
    void present(eng::Harness& harness);
    void pace();

    const DesktopHost& host_;
    WindowInput input_;
    bool quit_ = false;
    bool minimised_ = false;
    uint64_t nextFrameAt_ = 0;   // performance-counter ticks
};
