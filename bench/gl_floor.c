/* The memory floor of drawing headless: the same EGL surfaceless GLES 2 context the game opens, a 768x1024
 * framebuffer, one textured quad drawn and read back, and nothing else (no SDL, no game). scripts/bench.sh
 * measures its peak resident size beside the tour's, so the tour's figure splits into the driver's share
 * and the game's. Exits 0 when the read-back shows the quad's texel, 1 (with a message) otherwise. */
#include <EGL/egl.h>
#include <EGL/eglext.h>
#include <GLES2/gl2.h>

#include <stdio.h>
#include <stdlib.h>
#include <string.h>

/* Sets up a windowless context, renders into a texture-backed framebuffer and checks one pixel of
   the result. The stages in main run in a fixed order because later ones rely on state left
   current by earlier ones: the context, then the bound framebuffer, the picture texture and the
   program in use. Failure travels by return value: openContext gives nonzero, compile gives 0, and
   fail prints the step and supplies the exit status 1. GL objects and the context are left for
   process exit to reclaim. */
enum { kWidth = 768, kHeight = 1024, kTexture = 64 };

/* Returning 1 lets openContext and main report and leave in one statement. EGL 0x3000 is
   EGL_SUCCESS, so a failure outside EGL can print that code. */
static int fail(const char* step)
{
    fprintf(stderr, "gl_floor: %s failed (EGL 0x%x, GL 0x%x)\n", step, (unsigned)eglGetError(),
            (unsigned)glGetError());
    return 1;
}

/* GL never names a shader 0, so 0 can stand for failure; ok starts at 0 in case the status query
   writes nothing. */
static GLuint compile(GLenum type, const char* source)
{
    GLuint shader = glCreateShader(type);
    GLint ok = 0;
    glShaderSource(shader, 1, &source, NULL);
    glCompileShader(shader);
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    return ok ? shader : 0;
}

static int openContext(void)
{
    /* With no display this asks for client extensions, and the result is NULL where EGL lacks
       them, so the null test must precede strstr. */
    const char* extensions = eglQueryString(EGL_NO_DISPLAY, EGL_EXTENSIONS);
    if (!extensions || !strstr(extensions, "EGL_MESA_platform_surfaceless"))
        return fail("looking for EGL_MESA_platform_surfaceless");
    PFNEGLGETPLATFORMDISPLAYEXTPROC getPlatformDisplay =
        (PFNEGLGETPLATFORMDISPLAYEXTPROC)eglGetProcAddress("eglGetPlatformDisplayEXT");
    if (!getPlatformDisplay)
        return fail("eglGetPlatformDisplayEXT lookup");
    EGLDisplay display = getPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, NULL);
    EGLint major = 0, minor = 0;
    if (display == EGL_NO_DISPLAY || !eglInitialize(display, &major, &minor))
        return fail("eglInitialize");
    if (!eglBindAPI(EGL_OPENGL_ES_API))
        return fail("eglBindAPI");
    /* EGL_SURFACE_TYPE defaults to requiring window support, which a surfaceless display need not
       offer. */
    const EGLint configAttribs[] = {EGL_RENDERABLE_TYPE, EGL_OPENGL_ES2_BIT, EGL_SURFACE_TYPE, EGL_DONT_CARE,
                                    EGL_RED_SIZE, 8, EGL_GREEN_SIZE, 8, EGL_BLUE_SIZE, 8, EGL_ALPHA_SIZE, 8,
                                    EGL_NONE};
    EGLConfig config = NULL;
    EGLint count = 0;
    /* The call can succeed with zero matches, hence the separate count test. */
    if (!eglChooseConfig(display, configAttribs, &config, 1, &count) || count < 1)
        return fail("eglChooseConfig");
    const EGLint contextAttribs[] = {EGL_CONTEXT_CLIENT_VERSION, 2, EGL_NONE};
    EGLContext context = eglCreateContext(display, config, EGL_NO_CONTEXT, contextAttribs);
    if (context == EGL_NO_CONTEXT)
        return fail("eglCreateContext");
    /* Without surfaces there is no default framebuffer to draw to, so main must attach its own. */
    if (!eglMakeCurrent(display, EGL_NO_SURFACE, EGL_NO_SURFACE, context))
        return fail("eglMakeCurrent");
    return 0;
}

int main(void)
{
    if (openContext())
        return 1;

    GLuint target = 0, framebuffer = 0;
    glGenTextures(1, &target);
    glBindTexture(GL_TEXTURE_2D, target);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, kWidth, kHeight, 0, GL_RGBA, GL_UNSIGNED_BYTE, NULL);
    glGenFramebuffers(1, &framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, target, 0);
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE)
        return fail("framebuffer");

    unsigned char* texels = malloc(kTexture * kTexture * 4);
    if (!texels)
        return fail("malloc");
    /* One colour throughout keeps linear filtering from altering it, and three different channel
       values expose a swapped order. */
    for (int i = 0; i < kTexture * kTexture; ++i) {
        texels[i * 4 + 0] = 200;
        texels[i * 4 + 1] = 100;
        texels[i * 4 + 2] = 50;
        texels[i * 4 + 3] = 255;
    }
    GLuint picture = 0;
    glGenTextures(1, &picture);
    glBindTexture(GL_TEXTURE_2D, picture);
    /* The default minifying filter needs mipmaps; with only level 0 uploaded the texture would be
       incomplete. */
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, kTexture, kTexture, 0, GL_RGBA, GL_UNSIGNED_BYTE, texels);
    free(texels);

    GLuint vs = compile(GL_VERTEX_SHADER, "attribute vec2 p; varying vec2 uv;\n"
                                          "void main() { uv = p * 0.5 + 0.5; gl_Position = vec4(p, 0.0, 1.0); }\n");
    GLuint fs = compile(GL_FRAGMENT_SHADER, "precision mediump float; varying vec2 uv; uniform sampler2D t;\n"
                                            "void main() { gl_FragColor = texture2D(t, uv); }\n");
    if (!vs || !fs)
        return fail("shader compile");
    GLuint program = glCreateProgram();
    GLint linked = 0;
    glAttachShader(program, vs);
    glAttachShader(program, fs);
    /* Attribute bindings take effect at link time, so this must come before glLinkProgram. */
    glBindAttribLocation(program, 0, "p");
    glLinkProgram(program);
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    if (!linked)
        return fail("program link");
    glUseProgram(program);
    /* Sampler 0 means texture unit 0, where picture is still bound. */
    glUniform1i(glGetUniformLocation(program, "t"), 0);

    /* The strip spans half of clip space both ways: x 192 to 576 and y 256 to 768 in pixels. */
    static const GLfloat quad[] = {-0.5f, -0.5f, 0.5f, -0.5f, -0.5f, 0.5f, 0.5f, 0.5f};
    glViewport(0, 0, kWidth, kHeight);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, 0, quad);
    glEnableVertexAttribArray(0);
    glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);

    unsigned char* frame = malloc((size_t)kWidth * kHeight * 4);
    if (!frame)
        return fail("malloc");
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, kWidth, kHeight, GL_RGBA, GL_UNSIGNED_BYTE, frame);
    /* Row 512, column 384: (512 * 768 + 384) * 4 = byte 1574400, well inside the quad. */
    const unsigned char* middle = frame + ((size_t)(kHeight / 2) * kWidth + kWidth / 2) * 4;
    const int drawn = middle[0] == 200 && middle[1] == 100 && middle[2] == 50;
    free(frame);
    if (!drawn)
        return fail("reading the quad back");
    return 0;
}
