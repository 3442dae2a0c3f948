#pragma once
#include "platform/render/GLContext.h"
#include "platform/render/OffscreenFrame.h"

#include <memory>

namespace eng {

// A headless OpenGL ES 2 context: EGL's surfaceless platform (Mesa), no display and no window. The frame is
// an offscreen framebuffer. Render (game) thread only.
class EglHeadlessContext : public GLContext {
public:
    // Opens the surfaceless display, makes a GLES 2 context and a `width`×`height` frame; nullptr and one log
    // line naming the failing step when EGL cannot give one.
    static std::unique_ptr<EglHeadlessContext> create(int width = 768, int height = 1024);
    ~EglHeadlessContext() override;

    bool makeCurrent() override;
    unsigned getFrameFramebuffer() const override { return frame_.framebuffer; }
    int getFrameWidth() const override { return width_; }
    int getFrameHeight() const override { return height_; }
    void present() override {}
    Rect getViewportInWindow() const override { return Rect(0, 0, float(width_), float(height_)); }
    bool isWindowed() const override { return false; }

private:
    EglHeadlessContext() = default;
    bool init(int width, int height);

    void* display_ = nullptr; // EGLDisplay
    void* context_ = nullptr; // EGLContext
    OffscreenFrame frame_;
    int width_ = 0, height_ = 0;
};

} // namespace eng
