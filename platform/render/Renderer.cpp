/*
 * Collects triangles in client memory and turns them into GL draws on a stack of targets.
 * drawQuad() goes through drawTriangles(), which appends to the pending batch; flush() draws it
 * with the projection last set by bindTarget(). The top of targets_ decides where drawing goes,
 * and while the stack is empty draws are dropped. Switching, clearing or reading the current
 * target therefore flushes first, while that target is still bound.
 */
#include "platform/render/Renderer.h"

#include "platform/base/HeapSettings.h"
#include "platform/base/Log.h"
#include "platform/render/EglHeadlessContext.h"
#include "platform/render/GLProgram.h"
#include "platform/render/GLProgramCache.h"
#include "platform/render/GLProgramState.h"
#include "platform/render/Image.h"
#include "platform/render/RenderTarget.h"
#include "platform/render/Texture2D.h"

#include <GLES2/gl2.h>

#include <algorithm>
#include <cstring>

namespace eng {
namespace {

// uint16 indices address at most this many vertices per batch.
constexpr std::size_t kMaxBatchVertices = 65535;

// Column-major projection that maps x from 0..width and y from 0..height onto GL's -1..1. For
// width 768, x = 384 gives 384 * 2/768 - 1 = 0 and x = 768 gives 1.
void ortho(float out[16], float width, float height)
{
    std::memset(out, 0, sizeof(float) * 16);
    out[0] = 2.0f / width;
    out[5] = 2.0f / height;
    out[10] = -1.0f;
    out[12] = -1.0f;
    out[13] = -1.0f;
    out[15] = 1.0f;
}

// Starts above zero so that the initial fboGeneration_ of 0 in a RenderTarget matches no context.
unsigned g_contextGeneration = 1;

} // namespace

unsigned Renderer::getContextGeneration()
{
    return g_contextGeneration;
}

Renderer* Renderer::getInstance()
{
    // Never destroyed: GL objects of static textures may outlive any order of static destruction.
    static Renderer* instance = new Renderer();
    return instance;
}

Renderer::Renderer() = default;
Renderer::~Renderer() = default;

// A null context is accepted: the failure mark is cleared, so the next ensureContext() tries the
// headless one.
void Renderer::setContext(std::unique_ptr<GLContext> context)
{
    if (context_)
        shutdown();
    HeapSettings::apply();
    context_ = std::move(context);
    contextFailed_ = false;
    if (context_)
        context_->makeCurrent();
}

// A failed creation is remembered in contextFailed_ and not tried again until setContext() or
// shutdown() clears it, whereas a failed makeCurrent() leaves glReady_ false and is tried again on
// the next call.
bool Renderer::ensureContext()
{
    if (!context_ && !contextFailed_) {
        HeapSettings::apply();
        context_ = EglHeadlessContext::create();
        if (!context_) {
            contextFailed_ = true;
            logTagged(LogPriority::Warn, "render", "no GL context: nothing will be drawn");
        }
    }
    if (!context_)
        return false;
    if (!glReady_)
        glReady_ = initGLObjects();
    return glReady_;
}

bool Renderer::initGLObjects()
{
    return context_->makeCurrent();
}

void Renderer::shutdown()
{
    vertices_.clear();
    indices_.clear();
    batchTexture_ = nullptr;
    batchState_ = nullptr;
    batchTextureHold_.reset();
    batchStateHold_.reset();
    targets_.clear();
    if (context_) {
        context_->makeCurrent();
        // Textures keep their pictures and upload again on a later context; programs are rebuilt on lookup.
        Texture2D::releaseAllGLTextures();
        GLProgramCache::getInstance()->removeAll();
    }
    glReady_ = false;
    frameDrawn_ = false;
    // Raised only after the releases above, so that code comparing generations while it deletes
    // its GL names still finds them current.
    if (context_)
        ++g_contextGeneration;
    context_.reset();
    contextFailed_ = false;
}

bool Renderer::beginFrame(const Color4F& clearColor)
{
    if (!ensureContext())
        return false;
    // Draws left from before go to the target still bound; once targets_ is empty flush() would
    // discard them. Resetting the stats afterwards keeps them out of this frame's counts.
    flush();
    targets_.clear();
    stats_ = Stats();
    targets_.push_back({context_->getFrameFramebuffer(), context_->getFrameWidth(), context_->getFrameHeight()});
    bindTarget(targets_.back());
    clear(clearColor);
    return true;
}

void Renderer::endFrame()
{
    flush();
    targets_.clear();
    frameDrawn_ = true;
}

void Renderer::present()
{
    flush();
    if (context_)
        context_->present();
}

bool Renderer::pushRenderTarget(RenderTarget* target, bool clearIt, const Color4F& clearColor)
{
    if (!target || !ensureContext())
        return false;
    flush();
    const unsigned fbo = target->getFramebuffer();
    // Nothing has been pushed yet, so a caller that gets false must not call popRenderTarget(),
    // which would remove the target below.
    if (fbo == 0)
        return false;
    targets_.push_back({fbo, target->getWidth(), target->getHeight()});
    bindTarget(targets_.back());
    if (clearIt)
        clear(clearColor);
    return true;
}

void Renderer::popRenderTarget()
{
    if (targets_.empty())
        return;
    flush();
    targets_.pop_back();
    if (!targets_.empty())
        bindTarget(targets_.back());
}

// flush() reads projection_ at draw time, so vertices batched for the previous target must be
// flushed before this is called.
void Renderer::bindTarget(const Target& t)
{
    glBindFramebuffer(GL_FRAMEBUFFER, t.fbo);
    glViewport(0, 0, t.width, t.height);
    ortho(projection_, float(t.width), float(t.height));
}

void Renderer::clear(const Color4F& color)
{
    if (targets_.empty())
        return;
    flush();
    glClearColor(color.r, color.g, color.b, color.a);
    glClear(GL_COLOR_BUFFER_BIT);
}

int Renderer::getTargetWidth() const
{
    return targets_.empty() ? 0 : targets_.back().width;
}

int Renderer::getTargetHeight() const
{
    return targets_.empty() ? 0 : targets_.back().height;
}

// Each flag survives only if every vertex is beyond that one edge. On a target 100 wide, x values
// -10, -5 and 0 keep left true and the shape is skipped; -10 and 110 clear both left and right, as
// such a shape may cross the target.
bool Renderer::missesTarget(const V2F_C4B_T2F* vertices, std::size_t count) const
{
    if (targets_.empty() || count == 0)
        return false;
    const float width = float(targets_.back().width), height = float(targets_.back().height);
    bool left = true, right = true, below = true, above = true;
    for (std::size_t i = 0; i < count; ++i) {
        // A shape whose edge lies on the target's edge covers no pixel centre on the target.
        left = left && vertices[i].x <= 0;
        right = right && vertices[i].x >= width;
        below = below && vertices[i].y <= 0;
        above = above && vertices[i].y >= height;
    }
    return left || right || below || above;
}

void Renderer::setupBatchState(Texture2D* texture, const BlendFunc& blend, GLProgramState* state)
{
    // flush() draws with the batch fields, so it has to run before they take the new values.
    if (texture != batchTexture_ || blend != batchBlend_ || state != batchState_)
        flush();
    batchTexture_ = texture;
    batchTextureHold_ = texture;
    batchBlend_ = blend;
    batchState_ = state;
    batchStateHold_ = state;
}

void Renderer::drawQuad(Texture2D* texture, const V2F_C4B_T2F_Quad& quad, const BlendFunc& blend,
                        GLProgramState* state)
{
    static const uint16_t kQuadIndices[6] = {0, 1, 2, 1, 3, 2};
    const V2F_C4B_T2F corners[4] = {quad.bl, quad.br, quad.tl, quad.tr};
    drawTriangles(texture, corners, 4, kQuadIndices, 6, blend, state);
}

void Renderer::drawTriangles(Texture2D* texture, const V2F_C4B_T2F* vertices, std::size_t vertexCount,
                             const uint16_t* indices, std::size_t indexCount, const BlendFunc& blend,
                             GLProgramState* state)
{
    if (targets_.empty() || vertexCount == 0 || indexCount < 3 || vertexCount > kMaxBatchVertices ||
        missesTarget(vertices, vertexCount))
        return;
    if (!texture)
        texture = getWhiteTexture();
    setupBatchState(texture, blend, state);
    if (vertices_.size() + vertexCount > kMaxBatchVertices)
        flush();
    const auto base = uint16_t(vertices_.size());
    vertices_.insert(vertices_.end(), vertices, vertices + vertexCount);
    // Leftover indices that make no full triangle are cut off: 7 become 6. Each index is shifted
    // by the vertices already batched, so with 4 pending a local 3 becomes 7; one outside the
    // caller's array falls back to the caller's first vertex.
    const std::size_t whole = indexCount - indexCount % 3;
    for (std::size_t i = 0; i < whole; ++i)
        indices_.push_back(uint16_t(base + (indices[i] < vertexCount ? indices[i] : 0)));
}

void Renderer::flush()
{
    // With no target there is nowhere to draw and pending triangles are lost, which is why
    // endFrame() and popRenderTarget() flush before they shrink targets_.
    if (indices_.empty() || targets_.empty()) {
        vertices_.clear();
        indices_.clear();
        return;
    }
    GLProgram* program = nullptr;
    if (batchState_) {
        program = batchState_->getGLProgram();
        batchState_->apply();
    } else {
        program = GLProgramCache::getInstance()->getGLProgram(GLProgram::SHADER_NAME_POSITION_TEXTURE_COLOR_NO_MVP);
        if (program)
            program->use();
    }
    if (program) {
        program->setBuiltinUniforms(projection_);
        glActiveTexture(GL_TEXTURE0);
        glBindTexture(GL_TEXTURE_2D, batchTexture_ ? batchTexture_->getGLName() : 0);

        if (batchBlend_ == BlendFunc::DISABLE) {
            // Replacing the destination is what blending with (ONE, ZERO) gives, without reading it.
            glDisable(GL_BLEND);
        } else {
            glEnable(GL_BLEND);
            // Alpha gets its own factors so that blending onto an opaque target leaves it opaque:
            // source alpha 0.5 over 1 gives 0.5 + 1 * 0.5 = 1, where SRC_ALPHA would give 0.25 +
            // 0.5 = 0.75. With a zero destination factor nothing of the old pixel is kept.
            if (batchBlend_.dst == GL_ZERO)
                glBlendFunc(batchBlend_.src, batchBlend_.dst);
            else
                glBlendFuncSeparate(batchBlend_.src, batchBlend_.dst, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        }

        // Client-side arrays: the driver streams them into its own upload buffer, which costs far less than
        // re-specifying a buffer object for every small batch (measured on llvmpipe).
        glBindBuffer(GL_ARRAY_BUFFER, 0);
        // While a buffer is bound GL takes the pointers below as offsets into it, so both bindings
        // must be 0. The two vectors must stay unchanged until glDrawElements() has read them.
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, 0);
        const GLsizei stride = sizeof(V2F_C4B_T2F);
        const auto* base = reinterpret_cast<const uint8_t*>(vertices_.data());
        glEnableVertexAttribArray(GLProgram::VERTEX_ATTRIB_POSITION);
        glEnableVertexAttribArray(GLProgram::VERTEX_ATTRIB_COLOR);
        glEnableVertexAttribArray(GLProgram::VERTEX_ATTRIB_TEX_COORD);
        glVertexAttribPointer(GLProgram::VERTEX_ATTRIB_POSITION, 2, GL_FLOAT, GL_FALSE, stride,
                              base + offsetof(V2F_C4B_T2F, x));
        glVertexAttribPointer(GLProgram::VERTEX_ATTRIB_COLOR, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride,
                              base + offsetof(V2F_C4B_T2F, color));
        glVertexAttribPointer(GLProgram::VERTEX_ATTRIB_TEX_COORD, 2, GL_FLOAT, GL_FALSE, stride,
                              base + offsetof(V2F_C4B_T2F, u));
        glDrawElements(GL_TRIANGLES, GLsizei(indices_.size()), GL_UNSIGNED_SHORT, indices_.data());
        ++stats_.drawCalls;
        stats_.triangles += unsigned(indices_.size() / 3);
    }
    vertices_.clear();
    indices_.clear();
    batchTextureHold_.reset();
    batchStateHold_.reset();
    batchTexture_ = nullptr;
    batchState_ = nullptr;
}

RefPtr<Image> Renderer::readPixels()
{
    Target t;
    if (!targets_.empty()) {
        flush();
        t = targets_.back();
    } else if (frameDrawn_ && context_) {
        t = {context_->getFrameFramebuffer(), context_->getFrameWidth(), context_->getFrameHeight()};
        // Another framebuffer may be bound by now, for instance after a render target was read.
        // This one is left bound, as bindTarget() sets its own.
        glBindFramebuffer(GL_FRAMEBUFFER, t.fbo);
    } else {
        return nullptr;
    }
    // GL writes straight into the image's buffer, which is then turned upright in place: no second copy, and
    // nothing kept between reads (a buffer kept for them held a whole frame's pixels from the first
    // screenshot or shared picture to the end of the run).
    const std::size_t row = std::size_t(t.width) * 4;
    std::vector<uint8_t> pixels(row * std::size_t(t.height));
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, t.width, t.height, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    // Rows are swapped in pairs from the outside in: with height 5, rows 0 and 4, then 1 and 3,
    // while row 2 stays.
    for (int top = 0, bottom = t.height - 1; top < bottom; ++top, --bottom) {
        uint8_t* upper = pixels.data() + std::size_t(top) * row;
        std::swap_ranges(upper, upper + row, pixels.data() + std::size_t(bottom) * row);
    }
    RefPtr<Image> image(new Image());
    image->release();
    image->initWithRawData(std::move(pixels), t.width, t.height);
    return image;
}

RefPtr<Image> Renderer::readPixels(RenderTarget* target)
{
    // Pushing without clearing keeps the picture to be read; a null target or one without a
    // framebuffer ends here with the stack untouched.
    if (!pushRenderTarget(target, false))
        return nullptr;
    RefPtr<Image> image = readPixels();
    popRenderTarget();
    return image;
}

V2F_C4B_T2F_Quad Renderer::makeQuad(const AffineTransform& m, const Rect& r, float u0, float v0, float u1, float v1,
                                    const Color4B& color)
{
    auto at = [&](double x, double y, float u, float v) {
        V2F_C4B_T2F p;
        p.x = float(m.a * x + m.c * y + m.tx);
        p.y = float(m.b * x + m.d * y + m.ty);
        p.color = color;
        p.u = u;
        p.v = v;
        return p;
    };
    // y grows upward but v grows downward, so the bottom corners take v1 and the top ones v0. With
    // a = d = 1, b = c = 0, tx = 100 and ty = 50, a rectangle from (0, 0) to (10, 20) puts tr at
    // (110, 70) with (u1, v0).
    const double x0 = r.getMinX(), x1 = r.getMaxX(), y0 = r.getMinY(), y1 = r.getMaxY();
    V2F_C4B_T2F_Quad q;
    q.bl = at(x0, y0, u0, v1);
    q.br = at(x1, y0, u1, v1);
    q.tl = at(x0, y1, u0, v0);
    q.tr = at(x1, y1, u1, v0);
    return q;
}

Texture2D* Renderer::getWhiteTexture()
{
    // Made on first use and then kept, across shutdown() and context changes too.
    if (!white_) {
        static const uint8_t kWhite[4] = {255, 255, 255, 255};
        white_ = RefPtr<Texture2D>(new Texture2D());
        white_->release();
        white_->initWithData(kWhite, 1, 1);
        white_->setAliasTexParameters();
    }
    return white_.get();
}

} // namespace eng
