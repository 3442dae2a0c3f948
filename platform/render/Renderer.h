#pragma once
// The one renderer of the process: batches textured triangles into GL draws.
//
// Sections: context (which GL, created lazily headless), frames and render targets, drawing, read-back,
// helpers for callers that build quads.
//
// Space: every vertex handed over is already in the current target's space: for the frame, design units
// (0..768 × 0..1024, y up); for a render target, its pixels (0..w × 0..h, y up). The renderer applies only the
// orthographic projection of that space. Texture coordinates have v = 0 at the image's top row.
//
// Blending: each draw carries its BlendFunc (default straight alpha SRC_ALPHA/ONE_MINUS_SRC_ALPHA; callers
// pass ONE/ONE_MINUS_SRC_ALPHA for a premultiplied texture). Consecutive draws with the same texture, blend
// function and program (state) join one batch; anything else flushes first.
//
// Headless: nothing touches GL until something asks for pixels (a frame begun for a screenshot, a render
// target pushed, a program compiled). Drawing calls made outside a frame or a target are dropped.
// All members: render (game) thread only.
#include "platform/base/AffineTransform.h"
#include "platform/base/Color.h"
#include "platform/base/Rect.h"
#include "platform/base/RefPtr.h"
#include "platform/render/BlendFunc.h"
#include "platform/render/GLContext.h"
#include "platform/render/Vertex.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

namespace eng {

class GLProgram;
class GLProgramState;
class Image;
class RenderTarget;
class Texture2D;

class Renderer {
public:
    static Renderer* getInstance();

    // ---- context
    // Installs the context (a window's); call before the first draw. Replacing a context that was used drops
    // every GL object the engine holds (textures re-upload, programs must be built again).
    void setContext(std::unique_ptr<GLContext> context);
    // The context in use (nullptr until one is installed or created).
    GLContext* getContext() const { return context_.get(); }
    // Makes a context current, creating the headless one when none is installed; false (logged once) when no
    // GL can be had. The first call also raises the allocator's trim threshold (see Renderer.cpp).
    bool ensureContext();
    // Drops the context and every GL object (end of process or a test's reset); textures keep their pictures.
    void shutdown();
    // Counts contexts: GL names made under an older generation belong to a context that is gone, so textures,
    // targets and programs check it and make their objects again. Starts at 1.
    static unsigned getContextGeneration();

    // ---- frames and targets
    // Starts a frame: binds the context's frame, clears it to `clear`. False when there is no GL.
    bool beginFrame(const Color4F& clear = Color4F(0, 0, 0, 1));
    // Flushes the frame's pending draws and closes the frame (its pixels stay readable with readPixels).
    void endFrame();
    // Shows the frame (window backends).
    void present();
    // Draws into `target` from now on (until popRenderTarget); with `clear` its content is replaced by
    // `clearColor`, else kept. Flushes pending draws first. False when there is no GL.
    bool pushRenderTarget(RenderTarget* target, bool clear = false, const Color4F& clearColor = Color4F(0, 0, 0, 0));
    // Flushes and returns to the previous target (the frame, or nothing).
    void popRenderTarget();
    // Clears the current target.
    void clear(const Color4F& color);
    // True while a frame or a render target is bound (drawing calls are kept).
    bool isDrawing() const { return !targets_.empty(); }
    // Width and height of the current target (0 when none).
    int getTargetWidth() const;
    int getTargetHeight() const;
    // True when all `count` vertices lie beyond one same edge of the current target: such a shape would
    // show nothing, and is not drawn (nor its texture decoded or uploaded for it).
    bool missesTarget(const V2F_C4B_T2F* vertices, std::size_t count) const;

    // ---- drawing
    // One textured quad. `texture` nullptr draws the colour alone (a white texel). `state` nullptr uses the
    // default sprite program.
    void drawQuad(Texture2D* texture, const V2F_C4B_T2F_Quad& quad, const BlendFunc& blend = BlendFunc(),
                  GLProgramState* state = nullptr);
    // Indexed triangles (3 indices each, into `vertices`).
    void drawTriangles(Texture2D* texture, const V2F_C4B_T2F* vertices, std::size_t vertexCount,
                       const uint16_t* indices, std::size_t indexCount, const BlendFunc& blend = BlendFunc(),
                       GLProgramState* state = nullptr);
    // Sends the pending batch to GL.
    void flush();

    // ---- read-back
    // The pixels of the current target, top row first (GL returns the bottom row first; this flips them).
    // Flushes first. With nothing bound, the last finished frame; nullptr when there is none.
    RefPtr<Image> readPixels();
    // The pixels of `target`, top row first (binds it for the read, flushing pending draws first).
    RefPtr<Image> readPixels(RenderTarget* target);

    // ---- helpers
    // The quad of the local rectangle `rect` under `transform`, with texture coordinates (u0, v0) at the
    // rectangle's top-left and (u1, v1) at its bottom-right, all four vertices in `color`.
    static V2F_C4B_T2F_Quad makeQuad(const AffineTransform& transform, const Rect& rect, float u0, float v0, float u1,
                                     float v1, const Color4B& color);
    // A white 1×1 texture (for untextured colour).
    Texture2D* getWhiteTexture();

    // ---- statistics since the last beginFrame or resetStats (for tests and benchmarks)
    struct Stats {
        unsigned drawCalls = 0;
        unsigned triangles = 0;
    };
    const Stats& getStats() const { return stats_; }
    void resetStats() { stats_ = Stats(); }

    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

private:
    Renderer();
    ~Renderer();

    struct Target {
        unsigned fbo = 0;
        int width = 0, height = 0;
    };
    void bindTarget(const Target& t);
    void setupBatchState(Texture2D* texture, const BlendFunc& blend, GLProgramState* state);
    bool initGLObjects();

    std::unique_ptr<GLContext> context_;
    bool contextFailed_ = false;
    bool glReady_ = false;
    bool frameDrawn_ = false;
    std::vector<Target> targets_;
    float projection_[16] = {};

    // The batch being built.
    std::vector<V2F_C4B_T2F> vertices_;
    std::vector<uint16_t> indices_;
    Texture2D* batchTexture_ = nullptr;
    BlendFunc batchBlend_;
    GLProgramState* batchState_ = nullptr;
    // Objects the batch points at stay alive until it is flushed.
    RefPtr<Texture2D> batchTextureHold_;
    RefPtr<GLProgramState> batchStateHold_;

    RefPtr<Texture2D> white_;
    Stats stats_;
};

} // namespace eng
