// Shader programs: compile errors, the default programs, per-node uniform values and call-backs.
#include "platform/base/AutoreleasePool.h"
#include "platform/base/Log.h"
#include "platform/render/GLProgram.h"
#include "platform/render/GLProgramCache.h"
#include "platform/render/GLProgramState.h"
#include "platform/render/Image.h"
#include "platform/render/RenderTarget.h"
#include "platform/render/Renderer.h"

#include <gtest/gtest.h>

#include <GLES2/gl2.h>

#include <string>
#include <vector>

namespace {

using namespace eng;

// Captures log lines for the duration of a test.
class LogCapture {
public:
    LogCapture()
    {
        // The sink holds a raw `this`, so the object must stay where it was built, and captures
        // that overlap must end in reverse order for the right sink to come back. Captured lines
        // are not passed on to the earlier sink.
        previous_ = setLogSink([this](LogPriority, const std::string& tag, const std::string& line) {
            lines_.push_back(tag + ": " + line);
        });
    }
    ~LogCapture() { setLogSink(previous_); }
    bool contains(const std::string& text) const
    {
        for (const auto& l : lines_)
            if (l.find(text) != std::string::npos)
                return true;
        return false;
    }
    // Counts lines, not occurrences: each comparison adds 0 or 1, so a line naming the text twice
    // still counts once.
    std::size_t count(const std::string& text) const
    {
        std::size_t n = 0;
        for (const auto& l : lines_)
            n += l.find(text) != std::string::npos;
        return n;
    }

private:
    LogSink previous_;
    std::vector<std::string> lines_;
};

// A fragment stage that pairs with the default vertex stage and outputs its uniforms.
const char* const kTintFrag = R"(
precision mediump float;
varying vec4 v_fragmentColor;
varying vec2 v_texCoord;
uniform sampler2D u_texture;
uniform float u_red;
uniform vec3 u_rgb;
uniform mat3 u_m;
void main()
{
    vec4 t = texture2D(u_texture, v_texCoord);
    gl_FragColor = vec4((u_m * u_rgb).r * u_red, (u_m * u_rgb).g, t.b * (u_m * u_rgb).b, 1.0);
}
)";

class GLProgramTest : public ::testing::Test {
protected:
    // A fatal failure here makes gtest skip the test body, so no test issues GL calls without a
    // context.
    void SetUp() override { ASSERT_TRUE(Renderer::getInstance()->ensureContext()); }
    void TearDown() override { AutoreleasePool::instance().drain(); }

    // Draws one quad over a whole 4×4 target and returns the pixel at (2, 2), packed with red in
    // the top byte and alpha in the lowest. With blending disabled the value is the shader's own
    // output, not a mix with the cleared target. A failed read-back gives 0, which looks the same
    // as transparent black.
    uint32_t drawCentre(GLProgramState* state)
    {
        RefPtr<RenderTarget> target = RenderTarget::create(4, 4);
        Renderer& r = *Renderer::getInstance();
        EXPECT_TRUE(r.pushRenderTarget(target, true));
        r.drawQuad(nullptr, Renderer::makeQuad(AffineTransform::IDENTITY, Rect(0, 0, 4, 4), 0, 0, 1, 1, Color4B::WHITE),
                   BlendFunc::DISABLE, state);
        // Read while the target is still pushed: without an argument, `readPixels` would no longer
        // mean this target after the pop.
        RefPtr<Image> image = r.readPixels();
        r.popRenderTarget();
        return image ? image->pixelRGBA(2, 2) : 0;
    }
};

TEST_F(GLProgramTest, CompileAndLinkErrorsGiveNullptrAndTheInfoLog)
{
    struct Case {
        const char* what;
        const char* vertex;
        const char* fragment;
        const char* logged;
    } const cases[] = {
        {"fragment syntax error", GLProgram::kPositionTextureColorNoMvpVert, "precision mediump float; void main() { oops }",
         "fragment shader failed to compile"},
        {"vertex syntax error", "void main() { gl_Position = ; }", GLProgram::kPositionColorFrag,
         "vertex shader failed to compile"},
        {"varying the vertex stage lacks", GLProgram::kPositionColorNoMvpVert,
         "precision mediump float; varying vec2 v_missing; void main() { gl_FragColor = vec4(v_missing, 0.0, 1.0); }",
         "failed to link"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A fresh capture for each case, so a line logged by an earlier case cannot satisfy this
        // one. In the last case both stages compile on their own; the fault shows up at linking,
        // because no vertex output feeds `v_missing`.
        LogCapture log;
        EXPECT_EQ(GLProgram::createWithByteArrays(c.vertex, c.fragment), nullptr);
        EXPECT_TRUE(log.contains(c.logged));
    }
}

TEST_F(GLProgramTest, DefaultProgramsAreBuiltOnceAndGameProgramsAreKeptByKey)
{
    GLProgramCache& cache = *GLProgramCache::getInstance();
    for (const char* key : {GLProgram::SHADER_NAME_POSITION_TEXTURE_COLOR_NO_MVP, GLProgram::SHADER_NAME_POSITION_COLOR,
                            GLProgram::SHADER_NAME_POSITION_TEXTURE_COLOR, GLProgram::SHADER_NAME_POSITION_TEXTURE}) {
        SCOPED_TRACE(key);
        GLProgram* p = cache.getGLProgram(key);
        ASSERT_NE(p, nullptr);
        EXPECT_EQ(cache.getGLProgram(key), p);
    }
    EXPECT_EQ(cache.getGLProgram("no_such_program"), nullptr);
    GLProgram* mine = GLProgram::createWithByteArrays(GLProgram::kPositionTextureColorNoMvpVert, kTintFrag);
    ASSERT_NE(mine, nullptr);
    cache.addGLProgram(mine, "tint_program");
    // Drops the reference that creation left in the pool. From here `mine` is alive through the
    // cache's reference alone, and the location checks below rely on that.
    AutoreleasePool::instance().drain();
    EXPECT_EQ(cache.getGLProgram("tint_program"), mine);
    // The location number is the driver's choice, so the test asks just for one that is not
    // negative. `u_m` has a location because the shader's output depends on it.
    EXPECT_GE(mine->getUniformLocation("u_m"), 0);
    EXPECT_EQ(mine->getUniformLocation("u_absent"), -1);
}

TEST_F(GLProgramTest, StateValuesAndCallbacksReachTheShaderPerState)
{
    GLProgram* program = GLProgram::createWithByteArrays(GLProgram::kPositionTextureColorNoMvpVert, kTintFrag);
    ASSERT_NE(program, nullptr);
    GLProgramState* a = GLProgramState::getOrCreateWithGLProgram(program);
    GLProgramState* b = GLProgramState::getOrCreateWithGLProgram(program);
    ASSERT_NE(a, b) << "every node needs its own values";
    const float identity[9] = {1, 0, 0, 0, 1, 0, 0, 0, 1};
    // Swaps red and green: column-major, so the first column says where r goes.
    const float swapRG[9] = {0, 1, 0, 1, 0, 0, 0, 0, 1};
    a->setUniformFloat("u_red", 1.0f);
    a->setUniformVec3("u_rgb", 1.0f, 0.5f, 1.0f);
    a->setUniformMat3("u_m", identity);
    b->setUniformFloat("u_red", 0.5f);
    b->setUniformVec3("u_rgb", 1.0f, 0.0f, 0.0f);
    b->setUniformMat3("u_m", identity);
    int calls = 0;
    // Set after the stored matrix of the same name, so the draw shows which of the two wins. The
    // lambda refers to locals of this test, so `b` must not be drawn once they are gone.
    b->setUniformCallback("u_m", [&](GLProgram*, Uniform* u) {
        ++calls;
        glUniformMatrix3fv(u->location, 1, GL_FALSE, swapRG);
    });

    struct Case {
        const char* what;
        GLProgramState* state;
        uint32_t want;
    } const cases[] = {
        {"state a: stored values", a, 0xFF80FFFF},
        {"state b: call-back replaces the matrix value", b, 0x00FF00FF},
    };
    // For `a`, identity × (1, 0.5, 1) times red 1 gives FF, 80, FF. For `b`, the swap turns (1, 0,
    // 0) into (0, 1, 0), giving 00, FF, 00; the stored identity would have given a red of 80 and
    // no green.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const uint32_t got = drawCentre(c.state);
        // Channels are compared one by one because 0.5 may round either way, and a tolerance on
        // the packed number would cover just its lowest byte.
        EXPECT_NEAR(int(got >> 24), int(c.want >> 24), 2);
        EXPECT_NEAR(int((got >> 16) & 255), int((c.want >> 16) & 255), 2);
        EXPECT_NEAR(int((got >> 8) & 255), int((c.want >> 8) & 255), 2);
    }
    // Two states have been drawn by now, so a count of 1 also shows that `a` did not run the
    // call-back set on `b`.
    EXPECT_EQ(calls, 1) << "the call-back runs once per draw";

    a->setUniformFloat("u_red", 0.0f);
    EXPECT_NEAR(int(drawCentre(a) >> 24), 0, 2) << "a changed value shows at the next draw";
}

TEST_F(GLProgramTest, UnknownUniformIsLoggedOnceAndSkipped)
{
    GLProgramState* s = GLProgramState::getOrCreateWithGLProgramName(GLProgram::SHADER_NAME_POSITION_TEXTURE_COLOR_NO_MVP);
    ASSERT_NE(s, nullptr);
    s->setUniformFloat("u_nothing", 2.0f);
    // Capture starts after the value is set, so the one line counted below must come from the two
    // draws.
    LogCapture log;
    drawCentre(s);
    drawCentre(s);
    EXPECT_EQ(log.count("u_nothing"), 1u);
    EXPECT_EQ(drawCentre(s), 0xFFFFFFFFu) << "the rest of the draw is unaffected";
}

} // namespace
