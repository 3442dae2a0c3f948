#include "desktop/WindowLoop.h"

#include "desktop/DesktopHost.h"
#include "desktop/MicrophoneMarker.h"
#include "platform/engine/Director.h"
#include "platform/render/Renderer.h"
#include "platform/render/SdlWindowContext.h"
#include "platform/testing/Harness.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

namespace {

constexpr int kFrameWidth = 768;
constexpr int kFrameHeight = 1024;

// The largest size of the frame's aspect that fits the usable screen area, never larger than the frame.
void fitToScreen(int& width, int& height)
{
    width = kFrameWidth;
    height = kFrameHeight;
    SDL_SetHint(SDL_HINT_VIDEO_X11_FORCE_EGL, "1");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
        return;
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
}

eng::SdlWindowContext* windowContext()
{
    return static_cast<eng::SdlWindowContext*>(eng::Renderer::getInstance()->getContext());
}

} // namespace

WindowLoop::WindowLoop(const DesktopHost& host) : host_(host), input_(kFrameWidth, kFrameHeight) {}

std::unique_ptr<WindowLoop> WindowLoop::create(const DesktopHost& host)
{
    int width = kFrameWidth, height = kFrameHeight;
    fitToScreen(width, height);
    auto context = eng::SdlWindowContext::create("Tobble", width, height, kFrameWidth, kFrameHeight);
    if (!context)
        return nullptr;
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
    input_.queueTilt(eng::Director::getInstance()->getOpenGLView());
    if (!minimised_)
        present(harness);
    pace();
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

void WindowLoop::pace()
{
    const uint64_t frequency = SDL_GetPerformanceFrequency();
    const uint64_t interval = uint64_t(double(frequency) * eng::Director::getInstance()->getAnimationInterval());
    const uint64_t now = SDL_GetPerformanceCounter();
    if (nextFrameAt_ == 0 || now > nextFrameAt_ + 4 * interval)
        nextFrameAt_ = now; // the first frame, or far behind: do not rush to catch up
    nextFrameAt_ += interval;
    if (now < nextFrameAt_)
        SDL_Delay(uint32_t((nextFrameAt_ - now) * 1000 / frequency));
}
