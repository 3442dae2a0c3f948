#pragma once
#include "platform/base/Rect.h"

namespace eng {

// Where GL calls go: an OpenGL ES 2 context plus the frame it draws into. Every backend draws a frame into
// an offscreen framebuffer of the design size (768×1024 by default); `present` puts that frame on screen
// (a window scales it to fit, letterboxed) or does nothing (headless). One context per process, owned by
// the Renderer; render (game) thread only.
class GLContext {
public:
    virtual ~GLContext() = default;

    // Makes the context current on the calling thread; false when that fails.
    virtual bool makeCurrent() = 0;
    // The GL name of the framebuffer that holds the frame (never 0 for the backends here).
    virtual unsigned getFrameFramebuffer() const = 0;
    // The frame's size in pixels.
    virtual int getFrameWidth() const = 0;
    virtual int getFrameHeight() const = 0;
    // Shows the finished frame: a window draws it scaled to fit and swaps; headless does nothing.
    virtual void present() = 0;
    // The part of the window, in window pixels (origin top-left), where the frame is shown; the whole frame
    // for headless. Used to map window points to design units.
    virtual Rect getViewportInWindow() const = 0;
    // True for a context that shows the frame in a window.
    virtual bool isWindowed() const = 0;
};

} // namespace eng
