/*
 * Gives a picture drawn offscreen its texture at once and its GL framebuffer only when first asked
 * for. create() runs init(), and Renderer::pushRenderTarget later calls getFramebuffer(). The
 * framebuffer name is good only for the context generation it was made in, so both its reuse and
 * its deletion compare generations first.
 */
#include "platform/render/RenderTarget.h"

#include "platform/base/Log.h"
#include "platform/render/Renderer.h"

#include <GLES2/gl2.h>

#include <vector>

namespace eng {

RenderTarget* RenderTarget::create(int width, int height)
{
    auto* target = new RenderTarget();
    if (!target->init(width, height)) {
        delete target;
        return nullptr;
    }
    target->autorelease();
    return target;
}

RenderTarget::~RenderTarget()
{
    // In a newer context the same number could name another framebuffer, so a name from an older
    // generation is not deleted.
    if (fbo_ != 0 && fboGeneration_ == Renderer::getContextGeneration()) {
        GLuint name = fbo_;
        glDeleteFramebuffers(1, &name);
    }
}

bool RenderTarget::init(int width, int height)
{
    if (width < 1 || height < 1)
        return false;
    width_ = width;
    height_ = height;
    // Transparent black until something is drawn: the first GL use uploads these zeros.
    std::vector<uint8_t> zeros(std::size_t(width) * height * 4, 0);
    texture_ = RefPtr<Texture2D>(new Texture2D());
    texture_->release();
    return texture_->initWithData(zeros.data(), width, height);
}

unsigned RenderTarget::getFramebuffer()
{
    if (fbo_ != 0 && fboGeneration_ != Renderer::getContextGeneration())
        fbo_ = 0; // its context is gone (the picture went with it)
    if (fbo_ != 0 || failed_)
        return fbo_;
    if (!Renderer::getInstance()->ensureContext())
        return 0;
    const GLuint color = texture_->getGLName();
    GLint previous = 0;
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &previous);
    GLuint fbo = 0;
    glGenFramebuffers(1, &fbo);
    glBindFramebuffer(GL_FRAMEBUFFER, fbo);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, color, 0);
    const GLenum status = glCheckFramebufferStatus(GL_FRAMEBUFFER);
    // The renderer's current target must stay bound, since pushRenderTarget returns without
    // rebinding when this yields 0.
    glBindFramebuffer(GL_FRAMEBUFFER, GLuint(previous));
    if (status != GL_FRAMEBUFFER_COMPLETE) {
        logTagged(LogPriority::Error, "render", "render target %dx%d is incomplete (0x%x)", width_, height_, status);
        glDeleteFramebuffers(1, &fbo);
        // Later calls return 0 at once instead of trying and logging again.
        failed_ = true;
        return 0;
    }
    fbo_ = fbo;
    fboGeneration_ = Renderer::getContextGeneration();
    return fbo_;
}

} // namespace eng
