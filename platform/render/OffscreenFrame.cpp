/*
 * Builds a colour texture and a framebuffer rendering into it, and deletes both again. The two
 * names are the whole state: zero means nothing is held, and a second create() overwrites them, so
 * destroy() must run first.
 */
#include "platform/render/OffscreenFrame.h"

#include "platform/base/Log.h"

#include <GLES2/gl2.h>

namespace eng {

bool OffscreenFrame::create(int width, int height, bool linear, const char* owner)
{
    GLuint tex = 0, fbo = 0;
    const GLint filter = linear ? GL_LINEAR : GL_NEAREST;
    glGenTextures(1, &tex);
    glBindTexture(GL_TEXTURE_2D, tex);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
    // OpenGL ES 2 samples a texture whose sides are not powers of two only with clamped edges.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    glGenFramebuffers(1, &fbo);
    glBindFramebuffer(GL_FRAMEBUFFER, fbo);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, tex, 0);
    // Stored before the check, so that after a failure destroy() can still delete both objects.
    texture = tex;
    framebuffer = fbo;
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
        logTagged(LogPriority::Error, "render", "%s: the %dx%d frame is incomplete", owner, width, height);
        return false;
    }
    return true;
}

void OffscreenFrame::destroy()
{
    GLuint fbo = framebuffer, tex = texture;
    if (fbo)
        glDeleteFramebuffers(1, &fbo);
    if (tex)
        glDeleteTextures(1, &tex);
    framebuffer = texture = 0;
}

} // namespace eng
