/*
 * Opens a resizable SDL window with a GLES 2 context and copies a fixed-size offscreen frame onto
 * it. create runs init, whose steps build on one another: SDL video, GL attributes, window,
 * context, then the frame and the blit program. When a step fails, create drops the half-built
 * object and the destructor releases what its members hold. present and windowToFrame both place
 * the picture with fit, so a click maps to the spot where the picture is shown.
 */
#include "platform/render/SdlWindowContext.h"

#include "platform/base/Log.h"

#include <SDL2/SDL.h>
#include <GLES2/gl2.h>

#include <algorithm>

namespace eng {
namespace {

// The corners run from 0 to 1 and serve as texture coordinates as they are; doubled and shifted by
// -1 they become clip positions, so (0, 0) lands at (-1, -1), the bottom-left.
const char* const kBlitVert = R"(
attribute vec2 a_position;
varying mediump vec2 v_texCoord;
void main()
{
    gl_Position = vec4(a_position * 2.0 - 1.0, 0.0, 1.0);
    v_texCoord = a_position;
}
)";

// Alpha is forced to 1 so the alpha left in the frame does not reach the window surface.
const char* const kBlitFrag = R"(
precision mediump float;
varying mediump vec2 v_texCoord;
uniform sampler2D u_texture;
void main()
{
    gl_FragColor = vec4(texture2D(u_texture, v_texCoord).rgb, 1.0);
}
)";

GLuint compileStage(GLenum stage, const char* source)
{
    GLuint shader = glCreateShader(stage);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    GLint ok = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (ok != GL_TRUE) {
        glDeleteShader(shader);
        return 0;
    }
    return shader;
}

// The largest rectangle of the frame's aspect inside `w`×`h`, centred.
Rect fit(float w, float h, float frameW, float frameH)
{
    // The smaller ratio keeps both sides inside. A 768×1024 frame in a 1920×1080 area compares 2.5
    // with about 1.055, takes the latter and becomes 810×1080 at x 555, y 0.
    const float scale = std::min(w / frameW, h / frameH);
    const float fw = frameW * scale, fh = frameH * scale;
    return Rect((w - fw) / 2, (h - fh) / 2, fw, fh);
}

} // namespace

std::unique_ptr<SdlWindowContext> SdlWindowContext::create(const std::string& title, int windowWidth,
                                                           int windowHeight, int frameWidth, int frameHeight)
{
    // The constructor is private, so std::make_unique could not call it.
    std::unique_ptr<SdlWindowContext> context(new SdlWindowContext());
    if (!context->init(title, windowWidth, windowHeight, frameWidth, frameHeight))
        return nullptr;
    return context;
}

bool SdlWindowContext::init(const std::string& title, int windowWidth, int windowHeight, int frameWidth,
                            int frameHeight)
{
    // Without EGL on X11 a GLES context fails with GLXBadFBConfig on Mesa.
    SDL_SetHint(SDL_HINT_VIDEO_X11_FORCE_EGL, "1");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        logTagged(LogPriority::Error, "render", "SDL video init failed: %s", SDL_GetError());
        return false;
    }
    // These must be set before SDL_CreateWindow, which already depends on them when it sets up the
    // window for GL.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    window_ = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, windowWidth,
                               windowHeight, SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window_) {
        logTagged(LogPriority::Error, "render", "cannot open the window: %s", SDL_GetError());
        return false;
    }
    glContext_ = SDL_GL_CreateContext(window_);
    if (!glContext_) {
        logTagged(LogPriority::Error, "render", "cannot create a GLES 2 context: %s", SDL_GetError());
        return false;
    }
    if (!makeCurrent())
        return false;
    SDL_GL_SetSwapInterval(1);

    frameWidth_ = frameWidth;
    frameHeight_ = frameHeight;
    if (!frame_.create(frameWidth, frameHeight, true, "window GL"))
        return false;
    return buildBlitProgram();
}

bool SdlWindowContext::buildBlitProgram()
{
    const GLuint vs = compileStage(GL_VERTEX_SHADER, kBlitVert);
    const GLuint fs = compileStage(GL_FRAGMENT_SHADER, kBlitFrag);
    if (!vs || !fs) {
        logTagged(LogPriority::Error, "render", "window GL: the frame blit shader does not compile");
        return false;
    }
    blitProgram_ = glCreateProgram();
    glAttachShader(blitProgram_, vs);
    glAttachShader(blitProgram_, fs);
    // A location binding takes effect only at link time, so it has to precede glLinkProgram;
    // present feeds its corners through slot 0.
    glBindAttribLocation(blitProgram_, 0, "a_position");
    glLinkProgram(blitProgram_);
    // The program keeps its attached shaders alive, so this only marks them to go away with it.
    glDeleteShader(vs);
    glDeleteShader(fs);
    GLint ok = GL_FALSE;
    glGetProgramiv(blitProgram_, GL_LINK_STATUS, &ok);
    if (ok != GL_TRUE) {
        logTagged(LogPriority::Error, "render", "window GL: the frame blit program does not link");
        return false;
    }
    glUseProgram(blitProgram_);
    // The sampler's unit is stored in the program, so setting it once is enough; it matches
    // GL_TEXTURE0 in present.
    glUniform1i(glGetUniformLocation(blitProgram_, "u_texture"), 0);
    return true;
}

SdlWindowContext::~SdlWindowContext()
{
    // GL objects can only be deleted through their own context, so it is made current first and
    // deleted after them, and the window goes last.
    if (glContext_) {
        makeCurrent();
        frame_.destroy();
        if (blitProgram_)
            glDeleteProgram(blitProgram_);
        SDL_GL_DeleteContext(glContext_);
    }
    if (window_)
        SDL_DestroyWindow(window_);
}

bool SdlWindowContext::makeCurrent()
{
    if (SDL_GL_MakeCurrent(window_, glContext_) != 0) {
        logTagged(LogPriority::Error, "render", "cannot make the window's context current: %s", SDL_GetError());
        return false;
    }
    return true;
}

void SdlWindowContext::present()
{
    // The viewport needs real pixels, which on a high-DPI screen can outnumber the units
    // SDL_GetWindowSize reports.
    int dw = 0, dh = 0;
    SDL_GL_GetDrawableSize(window_, &dw, &dh);
    const Rect view = fit(float(dw), float(dh), float(frameWidth_), float(frameHeight_));
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, dw, dh);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    // GL's viewport origin is the bottom-left; the bars are symmetric so the same origin works.
    glViewport(GLint(view.origin.x), GLint(view.origin.y), GLsizei(view.size.width), GLsizei(view.size.height));
    glDisable(GL_BLEND);
    glUseProgram(blitProgram_);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, frame_.texture);
    static const GLfloat kCorners[8] = {0, 0, 1, 0, 0, 1, 1, 1};
    // With a buffer bound, GL would take the kCorners pointer as an offset into that buffer rather
    // than as an address.
    glBindBuffer(GL_ARRAY_BUFFER, 0);
    glDisableVertexAttribArray(1);
    glDisableVertexAttribArray(2);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, 0, kCorners);
    glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
    SDL_GL_SwapWindow(window_);
}

Rect SdlWindowContext::getViewportInWindow() const
{
    int w = 0, h = 0;
    SDL_GetWindowSize(window_, &w, &h);
    return fit(float(w), float(h), float(frameWidth_), float(frameHeight_));
}

Vec2 SdlWindowContext::windowToFrame(float x, float y) const
{
    const Rect view = getViewportInWindow();
    // A window without area would make the divisions below divide by zero.
    if (view.size.width <= 0 || view.size.height <= 0)
        return Vec2();
    // Points on the bars are not clamped and fall outside the frame. In a 1920×1080 window with a
    // 768×1024 frame, (960, 270) gives fx 384 and fy 256, which the flip turns into y 768.
    const float fx = (x - view.origin.x) / view.size.width * float(frameWidth_);
    const float fy = (y - view.origin.y) / view.size.height * float(frameHeight_);
    return Vec2(fx, float(frameHeight_) - fy);
}

} // namespace eng
