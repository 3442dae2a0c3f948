#pragma once

namespace eng {

// The frame a context draws the design space into: an RGBA colour texture and a framebuffer that renders
// to it, on the current GL context. Both contexts draw offscreen (the window scales the frame to fit).
struct OffscreenFrame {
    unsigned texture = 0;
    unsigned framebuffer = 0;

    // Makes a `width`×`height` frame with linear or nearest filtering; false (and one log line naming
    // `owner`) when the framebuffer is incomplete. Needs a current context.
    bool create(int width, int height, bool linear, const char* owner);
    // Deletes the GL objects (the context that made them must be current); safe to call twice.
    void destroy();
};

} // namespace eng
