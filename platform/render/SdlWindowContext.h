#pragma once
#include "platform/render/GLContext.h"
#include "platform/render/OffscreenFrame.h"

#include <memory>
#include <string>

struct SDL_Window;

namespace eng {

// An SDL2 window with an OpenGL ES 2 context (through EGL on X11). The frame is drawn offscreen at the
// design size and `present` scales it to fit the window, keeping its aspect (black bars), then swaps.
// Render (game) thread only.
class SdlWindowContext : public GLContext {
public:
    // Initialises SDL video (with the X11 EGL hint set first), opens a resizable window of `windowWidth`×
    // `windowHeight` titled `title` and a GLES 2 context; the frame is `frameWidth`×`frameHeight`.
    // nullptr and one log line with SDL's error when any step fails.
    static std::unique_ptr<SdlWindowContext> create(const std::string& title, int windowWidth, int windowHeight,
                                                    int frameWidth = 768, int frameHeight = 1024);
    ~SdlWindowContext() override;

    bool makeCurrent() override;
    unsigned getFrameFramebuffer() const override { return frame_.framebuffer; }
    int getFrameWidth() const override { return frameWidth_; }
    int getFrameHeight() const override { return frameHeight_; }
    void present() override;
    Rect getViewportInWindow() const override;
    bool isWindowed() const override { return true; }

    // Maps a point in window pixels (origin top-left) to frame units (origin bottom-left, y up).
    Vec2 windowToFrame(float x, float y) const;
    SDL_Window* getWindow() const { return window_; }

private:
    SdlWindowContext() = default;
    bool init(const std::string& title, int windowWidth, int windowHeight, int frameWidth, int frameHeight);
    bool buildBlitProgram();

    SDL_Window* window_ = nullptr;
    void* glContext_ = nullptr; // SDL_GLContext
    OffscreenFrame frame_;
    unsigned blitProgram_ = 0;
    int frameWidth_ = 0, frameHeight_ = 0;
};

} // namespace eng
