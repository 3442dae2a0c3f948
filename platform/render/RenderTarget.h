#pragma once
#include "platform/base/Ref.h"
#include "platform/base/RefPtr.h"
#include "platform/render/Texture2D.h"

namespace eng {

// An offscreen picture the renderer can draw into: a GL framebuffer with a colour texture of `width`×`height`
// pixels, fully transparent at first. Drawn into with Renderer::pushRenderTarget. Its texture holds the
// picture bottom row first (GL order), so a sprite showing it is flipped vertically. Render thread only.
class RenderTarget : public Ref {
public:
    // A target of the given size (no GL work yet); nullptr for a size below 1. Autoreleased.
    static RenderTarget* create(int width, int height);
    ~RenderTarget() override;

    int getWidth() const { return width_; }
    int getHeight() const { return height_; }
    // The colour texture (drawable like any texture once something was drawn into the target).
    Texture2D* getTexture() const { return texture_.get(); }
    // The GL framebuffer name, made on first use; 0 when there is no GL context or the framebuffer is
    // incomplete (logged once).
    unsigned getFramebuffer();

private:
    RenderTarget() = default;
    bool init(int width, int height);

    RefPtr<Texture2D> texture_;
    unsigned fbo_ = 0;
    unsigned fboGeneration_ = 0;
    int width_ = 0, height_ = 0;
    bool failed_ = false;
};

} // namespace eng
