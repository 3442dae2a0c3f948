#include "desktop/WindowLoop.h"

#include "desktop/DesktopHost.h"
#include "desktop/MicrophoneMarker.h"
#include "platform/engine/Director.h"
#include "platform/render/Renderer.h"
#include "platform/render/SdlWindowContext.h"
#include "platform/testing/Harness.h"

#include <SDL.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

constexpr int kFrameWidth = 768;
constexpr int kFrameHeight = 1024;

// Whether SDL_VIDEODRIVER names `driver` (it may list several, separated by commas).
bool videoDriverAskedFor(const std::string& driver)
{
    const char* asked = std::getenv("SDL_VIDEODRIVER");
    if (!asked)
        return false;
    std::string list = asked;
    for (char& c : list)
        c = char(std::tolower(static_cast<unsigned char>(c)));
    std::size_t start = 0;
    while (start <= list.size()) {
        const std::size_t comma = std::min(list.find(',', start), list.size());
        if (list.substr(start, comma - start) == driver)
            return true;
        start = comma + 1;
    }
    return false;
}

// Whether libwayland can even look for a compositor: its socket lies in XDG_RUNTIME_DIR unless
// WAYLAND_DISPLAY is an absolute path or WAYLAND_SOCKET hands over a connected one. Without any of them
// probing SDL's wayland driver finds nothing and only makes libwayland print an error line.
bool waylandReachable()
{
    const char* display = std::getenv("WAYLAND_DISPLAY");
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    return std::getenv("WAYLAND_SOCKET") || (display && display[0] == '/') || (runtime && runtime[0] == '/');
}

// SDL's video drivers in its own order, leaving out the wayland driver when it cannot reach a compositor;
// a driver asked for through SDL_VIDEODRIVER is left to SDL.
void chooseVideoDrivers()
{
    if (std::getenv("SDL_VIDEODRIVER") || waylandReachable())
        return;
    std::string drivers;
    for (int i = 0; i < SDL_GetNumVideoDrivers(); ++i) {
        const std::string name = SDL_GetVideoDriver(i);
        if (name != "wayland")
            drivers += (drivers.empty() ? "" : ",") + name;
    }
    SDL_SetHint(SDL_HINT_VIDEODRIVER, drivers.c_str());
}

// The largest size of the frame's aspect that fits the usable screen area, never larger than the frame;
// false with `reason` when SDL has no video driver that shows a window.
bool fitToScreen(int& width, int& height, std::string& reason)
{
    width = kFrameWidth;
    height = kFrameHeight;
    SDL_SetHint(SDL_HINT_VIDEO_X11_FORCE_EGL, "1");
    chooseVideoDrivers();
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        reason = std::string("no video: ") + SDL_GetError();
        return false;
    }
    // Without a display SDL falls back to drivers that draw where nobody sees it.
    const char* driverName = SDL_GetCurrentVideoDriver();
    const std::string driver = driverName ? driverName : "";
    if ((driver == "offscreen" || driver == "dummy") && !videoDriverAskedFor(driver)) {
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        reason = "no display: SDL found only its invisible \"" + driver + "\" video driver";
        return false;
    }
    SDL_Rect usable;
    if (SDL_GetDisplayUsableBounds(0, &usable) == 0 && usable.w > 0 && usable.h > 0) {
        // Leave room for the window's title bar.
        const double scale = std::min({1.0, double(usable.w) / kFrameWidth, double(usable.h - 40) / kFrameHeight});
        if (scale > 0.1) {
            width = int(std::lround(kFrameWidth * scale));
            height = int(std::lround(kFrameHeight * scale));
        }
    }
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return true;
}

eng::SdlWindowContext* windowContext()
{
    return static_cast<eng::SdlWindowContext*>(eng::Renderer::getInstance()->getContext());
}

} // namespace

WindowLoop::WindowLoop(const DesktopHost& host)
    : host_(host), input_(kFrameWidth, kFrameHeight), pacer_(eng::Harness::kFrameSeconds, kMaxStepsPerDraw)
{
}

std::unique_ptr<WindowLoop> WindowLoop::create(const DesktopHost& host, std::string& reason)
{
    int width = kFrameWidth, height = kFrameHeight;
    if (!fitToScreen(width, height, reason))
        return nullptr;
    auto context = eng::SdlWindowContext::create("Tobble", width, height, kFrameWidth, kFrameHeight);
    if (!context) {
        reason = std::string("no window with GLES 2: ") + SDL_GetError();
        return nullptr;
    }
    eng::Renderer::getInstance()->setContext(std::move(context));
    return std::unique_ptr<WindowLoop>(new WindowLoop(host));
}

WindowLoop::~WindowLoop()
{
    eng::Renderer::getInstance()->shutdown();
}

void WindowLoop::afterFrame(eng::Harness& harness)
{
    handleEvents(harness);
    // One reading a logic step while an arrow key is held.
    input_.queueTilt(eng::Director::getInstance()->getOpenGLView());
    if (!pacer_.stepEnded(now()))
        return;
    if (!minimised_)
        present(harness);
    wait(pacer_.waitAfterDraw(now()));
}

std::string WindowLoop::summary() const
{
    const double wall = pacer_.wallSeconds(now());
    char text[256];
    std::snprintf(text, sizeof text,
                  "window: %lld frames drawn in %.2f s (%.1f a second), %lld steps, game time %.2f s, %.2f s "
                  "behind wall time, %lld slowdowns",
                  pacer_.draws(), wall, wall > 0 ? double(pacer_.draws()) / wall : 0.0, pacer_.steps(),
                  pacer_.gameSeconds(), wall - pacer_.gameSeconds(), pacer_.slowdowns());
    return text;
}

void WindowLoop::handleEvents(eng::Harness& harness)
{
    eng::GLView* view = eng::Director::getInstance()->getOpenGLView();
    eng::SdlWindowContext* context = windowContext();
    const WindowInput::ToFrame toFrame = [context](float x, float y) { return context->windowToFrame(x, y); };
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        const WindowInput::Result result = input_.handle(event, view, toFrame);
        switch (result.action) {
        case WindowInput::Action::None: break;
        case WindowInput::Action::Quit: quit_ = true; break;
        case WindowInput::Action::Background:
            minimised_ = true;
            harness.background();
            break;
        case WindowInput::Action::Foreground:
            minimised_ = false;
            harness.foreground();
            break;
        case WindowInput::Action::EntryPoint: harness.callEntryPoint(result.entryPoint); break;
        }
    }
}

void WindowLoop::present(eng::Harness& harness)
{
    const bool listening = host_.isListening();
    harness.renderFrame([listening](eng::Renderer& renderer) {
        if (listening)
            drawMicrophoneMarker(renderer);
    });
    eng::Renderer::getInstance()->present();
}

double WindowLoop::now() const
{
    return double(SDL_GetPerformanceCounter()) / double(SDL_GetPerformanceFrequency());
}

void WindowLoop::wait(double seconds)
{
    // Whole milliseconds, rounded down: waking a little early costs nothing, late costs a frame. With vsync
    // the swap has already waited for most of it.
    const auto ms = uint32_t(seconds * 1000);
    if (ms > 0)
        SDL_Delay(ms);
}
