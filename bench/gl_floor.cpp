// The memory floor of drawing headless: the game's own EGL surfaceless GLES 2 context with its 768x1024
// frame, one textured quad drawn and read back, and nothing else (no SDL, no game: the link keeps only the
// context's code and EGL, GLES 2 and the C++ runtime). scripts/bench.sh measures its peak resident size beside
// the tour's, so the tour's figure splits into the driver's share and the game's. Exits 0 when the read-back
// shows the quad's texel, 1 (with a message) otherwise.
#include "platform/render/EglHeadlessContext.h"

#include <GLES2/gl2.h>

#include <cstdio>
#include <vector>

namespace {

constexpr int kWidth = 768, kHeight = 1024, kTexture = 64;

int fail(const char* step)
{
    std::fprintf(stderr, "gl_floor: %s failed (GL 0x%x)\n", step, unsigned(glGetError()));
    return 1;
}

GLuint compile(GLenum type, const char* source)
{
    GLuint shader = glCreateShader(type);
    GLint ok = 0;
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    return ok ? shader : 0;
}

} // namespace

int main()
{
    std::unique_ptr<eng::EglHeadlessContext> context = eng::EglHeadlessContext::create(kWidth, kHeight);
    if (!context)
        return fail("opening the context");
    glBindFramebuffer(GL_FRAMEBUFFER, context->getFrameFramebuffer());

    std::vector<unsigned char> texels(kTexture * kTexture * 4);
    for (int i = 0; i < kTexture * kTexture; ++i) {
        texels[i * 4 + 0] = 200;
        texels[i * 4 + 1] = 100;
        texels[i * 4 + 2] = 50;
        texels[i * 4 + 3] = 255;
    }
    GLuint picture = 0;
    glGenTextures(1, &picture);
    glBindTexture(GL_TEXTURE_2D, picture);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, kTexture, kTexture, 0, GL_RGBA, GL_UNSIGNED_BYTE, texels.data());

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
    glBindAttribLocation(program, 0, "p");
    glLinkProgram(program);
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    if (!linked)
        return fail("program link");
    glUseProgram(program);
    glUniform1i(glGetUniformLocation(program, "t"), 0);

    static const GLfloat quad[] = {-0.5f, -0.5f, 0.5f, -0.5f, -0.5f, 0.5f, 0.5f, 0.5f};
    glViewport(0, 0, kWidth, kHeight);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, 0, quad);
    glEnableVertexAttribArray(0);
    glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);

    std::vector<unsigned char> frame(std::size_t(kWidth) * kHeight * 4);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, kWidth, kHeight, GL_RGBA, GL_UNSIGNED_BYTE, frame.data());
    const unsigned char* middle = &frame[(std::size_t(kHeight / 2) * kWidth + kWidth / 2) * 4];
    if (!(middle[0] == 200 && middle[1] == 100 && middle[2] == 50))
        return fail("reading the quad back");
    return 0;
}
