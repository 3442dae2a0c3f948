#pragma once
// The window of `tobble`: a 768×1024 frame in an SDL window scaled to fit the screen. After each frame of
// the harness it turns the window's events into the game's input (WindowInput); then, unless the frame
// pacer asks for another logic step first to keep game time with wall time (FramePacer, at most
// kMaxStepsPerDraw steps a drawn frame), it draws the running scene and, while the host listens, the
// microphone marker, shows the frame and waits until the next step is due (never while behind). A script
// run keeps its exact frames: the pacer only decides which of them are drawn. Game thread only.
#include "desktop/FramePacer.h"
#include "desktop/WindowInput.h"

#include <cstdint>
#include <memory>
#include <string>

namespace eng {
class Harness;
}
class DesktopHost;

class WindowLoop {
public:
    // Logic steps run at most between two drawn frames.
    static constexpr int kMaxStepsPerDraw = 4;

    // Opens the window (scaled down to fit the screen's usable area) and installs its GL context in the
    // renderer; nullptr with `reason` set when there is no display, no GLES 2, or SDL chose its invisible
    // "offscreen" or "dummy" video driver without SDL_VIDEODRIVER asking for it.
    static std::unique_ptr<WindowLoop> create(const DesktopHost& host, std::string& reason);
    // Drops the renderer's context with the window.
    ~WindowLoop();
    WindowLoop(const WindowLoop&) = delete;
    WindowLoop& operator=(const WindowLoop&) = delete;

    // Handles the window's events, draws and shows the frame, and paces to the director's frame interval.
    void afterFrame(eng::Harness& harness);
    // True once the window was closed or Q pressed.
    bool quitRequested() const { return quit_; }
    // What the run's pacing came to, e.g. "window: 1200 frames drawn in 20.00 s (60.0 a second), 1200
    // steps, game time 20.00 s, 0.01 s behind wall time, 0 slowdowns".
    std::string summary() const;

private:
    explicit WindowLoop(const DesktopHost& host);
    void handleEvents(eng::Harness& harness);
    void present(eng::Harness& harness);
    void wait(double seconds);
    double now() const;

    const DesktopHost& host_;
    WindowInput input_;
    bool quit_ = false;
    bool minimised_ = false;
    FramePacer pacer_;
};
