/*
 * Builds an OpenGL ES 2 context with no surface and draws into an offscreen frame instead. Setup
 * runs in a fixed order: display, API, config, context, make current, frame. Each handle is stored
 * as soon as it is valid, so when a step fails the destructor releases just what was made.
 */
#include "platform/render/EglHeadlessContext.h"

#include "platform/base/Log.h"

#include <EGL/egl.h>
#include <EGL/eglext.h>
#include <GLES2/gl2.h>

#include <cstring>

namespace eng {
namespace {

bool fail(const char* step)
{
    // Reading the EGL error also resets it, so this must come before any further EGL call.
    logTagged(LogPriority::Error, "render", "headless GL: %s failed (EGL error 0x%x)", step, eglGetError());
    return false;
}

} // namespace

std::unique_ptr<EglHeadlessContext> EglHeadlessContext::create(int width, int height)
{
    // The constructor is private, so std::make_unique cannot be used. On failure this pointer
    // destroys the half-built object.
    std::unique_ptr<EglHeadlessContext> context(new EglHeadlessContext());
    if (!context->init(width, height))
        return nullptr;
    return context;
}

bool EglHeadlessContext::init(int width, int height)
{
    // Client extensions are queried without a display; the result is null where EGL does not
    // support that query.
    const char* clientExtensions = eglQueryString(EGL_NO_DISPLAY, EGL_EXTENSIONS);
    if (!clientExtensions || !std::strstr(clientExtensions, "EGL_MESA_platform_surfaceless"))
        return fail("looking for EGL_MESA_platform_surfaceless");
    auto getPlatformDisplay =
        reinterpret_cast<PFNEGLGETPLATFORMDISPLAYEXTPROC>(eglGetProcAddress("eglGetPlatformDisplayEXT"));
    if (!getPlatformDisplay)
        return fail("eglGetPlatformDisplayEXT lookup");
    EGLDisplay display = getPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr);
    if (display == EGL_NO_DISPLAY)
        return fail("eglGetPlatformDisplayEXT");
    EGLint major = 0, minor = 0;
    if (!eglInitialize(display, &major, &minor))
        return fail("eglInitialize");
    display_ = display;
    if (!eglBindAPI(EGL_OPENGL_ES_API))
        return fail("eglBindAPI");
    // The surface type is set to "don't care" because EGL otherwise asks for window support, which
    // a surfaceless config need not have. The colour sizes are minimums.
    const EGLint configAttribs[] = {EGL_RENDERABLE_TYPE, EGL_OPENGL_ES2_BIT, EGL_SURFACE_TYPE, EGL_DONT_CARE,
                                    EGL_RED_SIZE, 8, EGL_GREEN_SIZE, 8, EGL_BLUE_SIZE, 8, EGL_ALPHA_SIZE, 8,
                                    EGL_NONE};
    EGLConfig config = nullptr;
    EGLint count = 0;
    // eglChooseConfig can succeed with no matching config, so the count is checked too.
    if (!eglChooseConfig(display, configAttribs, &config, 1, &count) || count < 1)
        return fail("eglChooseConfig");
    const EGLint contextAttribs[] = {EGL_CONTEXT_CLIENT_VERSION, 2, EGL_NONE};
    EGLContext context = eglCreateContext(display, config, EGL_NO_CONTEXT, contextAttribs);
    if (context == EGL_NO_CONTEXT)
        return fail("eglCreateContext");
    context_ = context;
    if (!makeCurrent())
        return fail("eglMakeCurrent");

    width_ = width;
    height_ = height;
    // Creating the frame needs the context to be current, hence its place at the end.
    return frame_.create(width, height, false, "headless GL");
}

EglHeadlessContext::~EglHeadlessContext()
{
    if (display_ && context_) {
        // The frame's GL objects can only be deleted with their context current. The context is
        // then released first, since EGL delays destroying one that is still current.
        makeCurrent();
        frame_.destroy();
        eglMakeCurrent(display_, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
        eglDestroyContext(display_, context_);
    }
    // The display stays initialised: Mesa shares it process-wide, and a later context reuses it.
}

bool EglHeadlessContext::makeCurrent()
{
    return eglMakeCurrent(display_, EGL_NO_SURFACE, EGL_NO_SURFACE, context_) == EGL_TRUE;
}

} // namespace eng
