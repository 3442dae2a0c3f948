// The hue-shifting sprite: the colour matrix as the game builds it, the shared program and per-sprite
// uniforms as they reach GL, and what the shader puts on screen.
#include "Rooms2Fixture.h"

#include "rooms/SpriteWithHue.h"
#include "platform/engine/Layer.h"
#include "platform/render/GLProgram.h"
#include "platform/render/GLProgramCache.h"
#include "platform/render/GLProgramState.h"
#include "platform/render/Image.h"
#include "platform/render/Renderer.h"

#include <GLES2/gl2.h>

#include <array>
#include <cmath>
#include <cstring>

namespace {

// The tests work up from arithmetic to screen: hueMatrix and its helpers are checked as plain
// functions, then sprites built on them are drawn and examined through GL. The matrix results are
// held against closedForm, an independent formula, while the sprite tests use hueMatrix and
// premultiplyAlpha themselves to predict what must be uploaded. The fixture supplies solid-colour
// pictures and a scene of its own, and its two read-back helpers render a frame before they look
// at uniforms or pixels.
constexpr double kPi = 3.14159265358979323846;

// The rotation about the grey axis in exact arithmetic: rows (A, P, Q), (Q, A, P), (P, Q, A).
std::array<double, 9> closedForm(double hue)
{
    // Worked through for a third of a turn: c = -0.5 and s = 0.866, so (1 - c) / 3 is 0.5, a is 0,
    // p is 0.5 + 0.5 = 1 and q is 0. The first row is then (0, 1, 0). Each row adds up to a + p +
    // q = 1, which is why greys stay unchanged.
    const double c = std::cos(hue), s = std::sin(hue);
    const double a = c + (1 - c) / 3, p = (1 - c) / 3 + s / std::sqrt(3.0), q = (1 - c) / 3 - s / std::sqrt(3.0);
    return {a, p, q, q, a, p, p, q, a};
}

::testing::AssertionResult matrixNear(const float (&m)[3][3], const std::array<double, 9>& want, double tolerance)
{
    // Element i sits at row i / 3, column i % 3, so element 5 is m[1][2]. The first element out of
    // tolerance ends the comparison and is the one reported.
    for (int i = 0; i < 9; ++i)
        if (std::abs(m[i / 3][i % 3] - want[i]) > tolerance)
            return ::testing::AssertionFailure() << "element " << i << ": " << m[i / 3][i % 3] << " vs " << want[i];
    return ::testing::AssertionSuccess();
}

TEST(HueMatrix, RotatesColoursAboutTheGreyAxis)
{
    struct Case {
        const char* what;
        float hue;
    } const cases[] = {
        {"no turn is the identity", 0},
        {"half a radian", 0.5f},
        {"a third of a turn", 2.0943951f},
        {"half a turn", float(kPi)},
        {"most of a turn", 5.75f},
        {"a whole radian count the stage may draw", 99},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        float m[3][3];
        hueMatrix(m, c.hue);
        // The float hue is widened to double for closedForm, so both sides turn by exactly the
        // same angle and the tolerance covers only the float arithmetic of hueMatrix.
        EXPECT_TRUE(matrixNear(m, closedForm(c.hue), 2e-6));
    }

    float third[3][3];
    hueMatrix(third, 2.0943951f);
    // Rows times the matrix: red (1, 0, 0) comes out as the first row, green as the second.
    EXPECT_NEAR(third[0][1], 1, 1e-6) << "red becomes green";
    EXPECT_NEAR(third[1][2], 1, 1e-6) << "green becomes blue";
    EXPECT_NEAR(third[2][0], 1, 1e-6) << "blue becomes red";
    float half[3][3];
    hueMatrix(half, float(kPi));
    EXPECT_TRUE(matrixNear(half, {-1.0 / 3, 2.0 / 3, 2.0 / 3, 2.0 / 3, -1.0 / 3, 2.0 / 3, 2.0 / 3, 2.0 / 3, -1.0 / 3}, 2e-6));
}

TEST(HueMatrix, LargeHuesAreTakenAsTheyAre)
{
    float big[3][3], reduced[3][3];
    hueMatrix(big, 100);
    // Fifteen whole turns are about 94.248, which leaves 5.752 radians. That remainder is rounded
    // to float again, so the two matrices are compared more loosely than either is with the closed
    // form.
    hueMatrix(reduced, float(100 - 15 * 2 * kPi));
    for (int i = 0; i < 9; ++i)
        EXPECT_NEAR(big[i / 3][i % 3], reduced[i / 3][i % 3], 1e-5);
    EXPECT_TRUE(matrixNear(big, closedForm(double(100.0f)), 2e-6));
}

bool same(const float (&m)[3][3], const float (&want)[3][3])
{
    // Compares bits, not values: 0.0f and -0.0f count as different here, so the expected zeros
    // must match in sign too.
    return std::memcmp(m, want, sizeof(want)) == 0;
}

TEST(HueMatrix, BuildingBlocks)
{
    float m[3][3];
    // The sine is passed before the cosine. 0.6 and 0.8 are a valid pair, since 0.36 + 0.64 = 1,
    // and being different they show up any swap of the two.
    xRotateMat(m, 0.6f, 0.8f);
    EXPECT_TRUE(same(m, {{1, 0, 0}, {0, 0.8f, 0.6f}, {0, -0.6f, 0.8f}}));
    yRotateMat(m, 0.6f, 0.8f);
    EXPECT_TRUE(same(m, {{0.8f, 0, -0.6f}, {0, 1, 0}, {0.6f, 0, 0.8f}}));
    zRotateMat(m, 0.6f, 0.8f);
    EXPECT_TRUE(same(m, {{0.8f, 0.6f, 0}, {-0.6f, 0.8f, 0}, {0, 0, 1}}));

    // matrixMult(a, b, c) writes b × a, also into b itself.
    const float a[3][3] = {{1, 2, 0}, {0, 1, 0}, {0, 0, 1}};
    float b[3][3] = {{1, 0, 0}, {3, 1, 0}, {0, 0, 2}};
    float c[3][3];
    // The order matters: row 1 of b × a is 3 × (1, 2, 0) + 1 × (0, 1, 0) = (3, 7, 0), whereas a ×
    // b would begin with the row (7, 2, 0).
    matrixMult(a, b, c);
    EXPECT_TRUE(same(c, {{1, 2, 0}, {3, 7, 0}, {0, 0, 2}}));
    // With the output aliasing an input, the product must be finished before b is overwritten;
    // otherwise later elements would be computed from results instead of operands.
    matrixMult(a, b, b);
    EXPECT_EQ(std::memcmp(b, c, sizeof(c)), 0);

    premultiplyAlpha(c, 0.5f);
    EXPECT_TRUE(same(c, {{0.5f, 1, 0}, {1.5f, 3.5f, 0}, {0, 0, 1}}));
}

// Hue sprites on a black scene of their own, drawn headless.
class SpriteWithHueTest : public Rooms2Test {
protected:
    void SetUp() override
    {
        // The base set-up comes first because everything below relies on the running harness; the
        // step afterwards lets the director switch to the new scene.
        Rooms2Test::SetUp();
        eng::Scene* scene = eng::Scene::create();
        root_ = eng::Layer::create();
        scene->addChild(root_);
        eng::Director::getInstance()->replaceScene(scene);
        h().step();
        writeSolid("hue_red.png", 255, 0, 0);
        writeSolid("hue_green.png", 0, 255, 0);
        writeSolid("hue_blue.png", 0, 0, 255);
    }

    // Returns void because the ASSERT macros return from the enclosing function without a value.
    // The picture is 16 x 16 opaque RGBA, 1024 bytes.
    void writeSolid(const std::string& name, int r, int g, int b)
    {
        std::vector<uint8_t> px;
        for (int i = 0; i < 16 * 16; ++i)
            px.insert(px.end(), {uint8_t(r), uint8_t(g), uint8_t(b), 255});
        eng::RefPtr<eng::Image> image(new eng::Image());
        // The RefPtr has taken its own reference, so the one from new is given up here; released
        // any earlier, the image would be destroyed before the RefPtr held it.
        image->release();
        ASSERT_TRUE(image->initWithRawData(std::move(px), 16, 16));
        ASSERT_TRUE(image->saveToFile(h().dataDir() + name));
    }

    SpriteWithHue* add(const std::string& name, eng::Vec2 at, eng::Node* parent = nullptr)
    {
        SpriteWithHue* sprite = SpriteWithHue::create(h().dataDir() + name);
        EXPECT_NE(sprite, nullptr);
        if (sprite) {
            sprite->setPosition(at);
            (parent ? parent : root_)->addChild(sprite);
        }
        return sprite;
    }

    std::array<int, 4> pixelAt(eng::Vec2 p)
    {
        EXPECT_TRUE(h().renderFrame());
        eng::RefPtr<eng::Image> frame = eng::Renderer::getInstance()->readPixels();
        if (!frame)
            return {};
        // Scene points count y from the bottom and image rows count from the top, hence the flip:
        // y = 100 reads row height - 101. The packed value has red in its highest byte and alpha
        // in its lowest.
        const uint32_t v = frame->pixelRGBA(int(p.x), frame->getHeight() - 1 - int(p.y));
        return {int(v >> 24), int((v >> 16) & 255), int((v >> 8) & 255), int(v & 255)};
    }

    // What the program holds after the last draw: "u_alpha" and the nine floats of "u_hue" as uploaded.
    struct Uploaded {
        // Lies outside the range of an opacity, so a uniform that was never read back cannot pass
        // for a real one.
        float alpha = -1;
        float hue[9] = {};
    };
    // Uniforms belong to the program, which all hue sprites share, so this reads the values of
    // whichever was drawn last. The sprite asked about should be the only hue sprite in the scene.
    Uploaded uploaded(SpriteWithHue* sprite)
    {
        Uploaded u;
        EXPECT_TRUE(h().renderFrame());
        eng::GLProgram* program = sprite->getGLProgramState()->getGLProgram();
        glGetUniformfv(program->getProgram(), program->getUniformLocation("u_alpha"), &u.alpha);
        glGetUniformfv(program->getProgram(), program->getUniformLocation("u_hue"), u.hue);
        return u;
    }

    eng::Layer* root_ = nullptr;
};

TEST_F(SpriteWithHueTest, AFileWithoutAnImageGivesNoSprite)
{
    EXPECT_EQ(SpriteWithHue::create("no such picture.png"), nullptr);
    EXPECT_TRUE(h().logContains("no such picture.png"));
}

TEST_F(SpriteWithHueTest, EverySpriteHasItsOwnStateOfTheSharedProgram)
{
    SpriteWithHue* a = add("hue_red.png", {100, 100});
    SpriteWithHue* b = add("hue_red.png", {200, 100});
    ASSERT_TRUE(a && b);
    ASSERT_NE(a->getGLProgramState(), nullptr);
    eng::GLProgram* program = eng::GLProgramCache::getInstance()->getGLProgram("hue_program");
    EXPECT_EQ(a->getGLProgramState()->getGLProgram(), program);
    EXPECT_EQ(b->getGLProgramState()->getGLProgram(), program);
    EXPECT_NE(a->getGLProgramState(), b->getGLProgramState());
    EXPECT_EQ(program->getFragmentSource(), SpriteWithHue::colorRotationShaderBody());
    EXPECT_EQ(program->getVertexSource(), eng::GLProgram::kPositionTextureColorNoMvpVert);
    ASSERT_NE(program->getUniform("u_hue"), nullptr);
    EXPECT_EQ(program->getUniform("u_hue")->type, unsigned(GL_FLOAT_MAT3));
    EXPECT_EQ(program->getUniform("u_alpha")->type, unsigned(GL_FLOAT));

    // Only b is turned. Were the uniform values shared along with the program, a would come out
    // green as well.
    b->setHue(2.0943951f);
    EXPECT_EQ(pixelAt({100, 100}), (std::array<int, 4>{255, 0, 0, 255}));
    const auto turned = pixelAt({200, 100});
    EXPECT_NEAR(turned[0], 0, 2);
    EXPECT_NEAR(turned[1], 255, 2);
    EXPECT_NEAR(turned[2], 0, 2);
}

TEST_F(SpriteWithHueTest, UniformsFollowHueAndDisplayedOpacity)
{
    struct Case {
        const char* what;
        float hue;
        uint8_t opacity, parentOpacity;
        bool cascade;
    } const cases[] = {
        {"as made", 0, 255, 255, false},
        {"a hue", 1.5f, 255, 255, false},
        {"half opacity scales matrix and alpha", 1.5f, 128, 255, false},
        {"no opacity empties both", 3, 0, 255, false},
        {"a parent's cascading opacity counts", 0.25f, 255, 51, true},
        {"a parent that does not cascade does not", 0.25f, 255, 51, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Leaves a single hue sprite per case, which uploaded() depends on.
        root_->removeAllChildren();
        eng::Layer* parent = eng::Layer::create();
        parent->setCascadeOpacityEnabled(c.cascade);
        root_->addChild(parent);
        SpriteWithHue* sprite = add("hue_green.png", {300, 300}, parent);
        ASSERT_NE(sprite, nullptr);
        sprite->setHue(c.hue);
        sprite->setOpacity(c.opacity);
        // Set last, after the sprite has its hue and opacity, so the sprite must still pick up a
        // change made on its parent.
        parent->setOpacity(c.parentOpacity);

        // Cascading multiplies in whole numbers: 255 * 51 / 255 = 51, giving 0.2. The comparison
        // allows one opacity step for rounding.
        const float alpha = (c.cascade ? c.opacity * c.parentOpacity / 255 : c.opacity) / 255.0f;
        EXPECT_NEAR(sprite->getAlpha(), alpha, 1.0f / 255);
        float want[3][3];
        hueMatrix(want, c.hue);
        // Uses the sprite's own alpha rather than the estimate above, because the following
        // comparison is bit for bit.
        premultiplyAlpha(want, sprite->getAlpha());
        EXPECT_EQ(std::memcmp(want, sprite->getColorMatrix(), sizeof(want)), 0);

        const Uploaded u = uploaded(sprite);
        EXPECT_FLOAT_EQ(u.alpha, sprite->getAlpha());
        // GL reads the first three floats as the matrix's first column, so a shader multiplying
        // matrix by colour turns red into the first row, as the matrix tests expect.
        EXPECT_EQ(std::memcmp(u.hue, &sprite->getColorMatrix()[0][0], sizeof(u.hue)), 0) << "rows first, untransposed";
    }
}

TEST_F(SpriteWithHueTest, TheShaderTurnsThePictureAndIgnoresTint)
{
    // Half a turn takes red to (-1/3, 2/3, 2/3); the negative channel clamps to 0 and 2/3 of 255
    // is 170. The red tint is put on a green picture because an ordinary multiplying tint would
    // turn it black. At opacity 0 the black scene shows through.
    struct Case {
        const char* what;
        const char* image;
        float hue;
        eng::Color3B tint;
        uint8_t opacity;
        std::array<int, 3> rgb;
    } const cases[] = {
        {"hue 0 shows the picture", "hue_red.png", 0, eng::Color3B::WHITE, 255, {255, 0, 0}},
        {"a third of a turn: red to green", "hue_red.png", 2.0943951f, eng::Color3B::WHITE, 255, {0, 255, 0}},
        {"a third of a turn: blue to red", "hue_blue.png", 2.0943951f, eng::Color3B::WHITE, 255, {255, 0, 0}},
        {"half a turn: red to (0, 2/3, 2/3) once clamped", "hue_red.png", float(kPi), eng::Color3B::WHITE, 255,
         {0, 170, 170}},
        {"a tint changes nothing", "hue_green.png", 0, eng::Color3B(255, 0, 0), 255, {0, 255, 0}},
        {"opacity 0 shows nothing", "hue_green.png", 1, eng::Color3B::WHITE, 0, {0, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        root_->removeAllChildren();
        SpriteWithHue* sprite = add(c.image, {384, 512});
        ASSERT_NE(sprite, nullptr);
        sprite->setHue(c.hue);
        sprite->setColor(c.tint);
        sprite->setOpacity(c.opacity);
        const auto p = pixelAt({384, 512});
        for (int i = 0; i < 3; ++i)
            EXPECT_NEAR(p[i], c.rgb[i], 2) << "channel " << i;
    }
}

} // namespace
