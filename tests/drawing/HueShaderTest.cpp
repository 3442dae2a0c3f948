// A game-written fragment shader on a sprite: paired with the default vertex stage, cached by key, with
// per-sprite uniform values and an upload call-back, refreshed by the colour update. The shader and the
// matrix follow the hue-shifting sprite of the game.
#include "DrawingFixture.h"

#include "platform/engine/Sprite.h"
#include "platform/render/GLProgram.h"
#include "platform/render/GLProgramCache.h"
#include "platform/render/GLProgramState.h"

#include <GLES2/gl2.h>

#include <cmath>
#include <cstring>

namespace {

using namespace drawingtest;
using namespace eng;

// Turns a sprite's colours about the grey axis in a fragment shader and checks the pixels that
// come out. hueMatrix makes a rotation from an angle in radians, HueSprite scales it by the
// displayed opacity and hands it to its program state, and the shader multiplies each texel's
// colour by it. The program is built when none is found under "hue_program" and shared from then
// on, while hue and opacity stay with each sprite. The shader reads no vertex colour, so a node's
// tint cannot reach the screen.
const char* const kHueFrag = R"(
#ifdef GL_ES
precision mediump float;
#endif
varying vec2 v_texCoord;
uniform sampler2D u_texture;
uniform mat3 u_hue;
uniform float u_alpha;
void main()
{
    vec4 pixColor = texture2D(u_texture, v_texCoord);
    vec3 rgbColor = u_hue * pixColor.rgb;
    gl_FragColor = vec4(rgbColor, pixColor.a * u_alpha);
}
)";

using Mat3 = float[3][3];

void multiply(const Mat3& a, Mat3& b) // b := b × a
{
    // The product is gathered in t because every output cell of a row needs the old values of that
    // row of b.
    Mat3 t;
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 3; ++x)
            t[y][x] = b[y][0] * a[0][x] + b[y][1] * a[1][x] + b[y][2] * a[2][x];
    std::memcpy(b, t, sizeof(t));
}

// Rotates by hue about the axis (1, 1, 1). Vectors are rows here, multiplied from the left: the X
// and Y turns carry grey onto z, the Z turn does the hue, then Y and X are undone in reverse
// order. For grey, (1, 1, 1) becomes (1, 0, √2), then (0, 0, √3), which the Z turn leaves alone.
void hueMatrix(Mat3& m, float hue)
{
    auto xRot = [](Mat3& r, float rs, float rc) {
        const Mat3 v = {{1, 0, 0}, {0, rc, rs}, {0, -rs, rc}};
        std::memcpy(r, v, sizeof(v));
    };
    auto yRot = [](Mat3& r, float rs, float rc) {
        const Mat3 v = {{rc, 0, -rs}, {0, 1, 0}, {rs, 0, rc}};
        std::memcpy(r, v, sizeof(v));
    };
    auto zRot = [](Mat3& r, float rs, float rc) {
        const Mat3 v = {{rc, rs, 0}, {-rs, rc, 0}, {0, 0, 1}};
        std::memcpy(r, v, sizeof(v));
    };
    const float xmag = 1.4142135f, xrs = 1 / xmag, xrc = 1 / xmag;
    xRot(m, xrs, xrc);
    // Sine -1/√3 and cosine √2/√3: the squares 1/3 and 2/3 add up to 1, so this is a pure
    // rotation.
    const float ymag = 1.7320508f, yrs = -1 / ymag, yrc = float(1.4142135623730951 / ymag);
    Mat3 t;
    yRot(t, yrs, yrc);
    multiply(t, m);
    zRot(t, float(std::sin(double(hue))), float(std::cos(double(hue))));
    multiply(t, m);
    // Negating only the sine gives the inverse turn.
    yRot(t, -yrs, yrc);
    multiply(t, m);
    xRot(t, -xrs, xrc);
    multiply(t, m);
}

// A sprite drawn through the hue program with its own state.
class HueSprite : public Sprite {
public:
    // Returns an autoreleased sprite, or null when the file does not load; the shader is set up
    // only after the image has loaded.
    static HueSprite* create(const std::string& file)
    {
        auto* s = new HueSprite();
        if (!s->initWithFile(file)) {
            delete s;
            return nullptr;
        }
        s->autorelease();
        s->initShader();
        return s;
    }
    // Hue leaves alpha alone, so the matrix is refreshed here but not u_alpha.
    void setHue(float hue)
    {
        hue_ = hue;
        updateColorMatrix();
    }

protected:
    // Opacity enters both uniforms, so the matrix must be rebuilt together with u_alpha.
    void updateColor() override
    {
        Sprite::updateColor();
        updateColorMatrix();
        getGLProgramState()->setUniformFloat("u_alpha", getDisplayedOpacity() / 255.0f);
    }

private:
    void initShader()
    {
        GLProgram* program = GLProgramCache::getInstance()->getGLProgram("hue_program");
        if (!program) {
            program = GLProgram::createWithByteArrays(GLProgram::kPositionTextureColorNoMvpVert, kHueFrag);
            GLProgramCache::getInstance()->addGLProgram(program, "hue_program");
        }
        // The state must be in place before updateColor, which writes its uniforms through
        // getGLProgramState().
        setGLProgramState(GLProgramState::getOrCreateWithGLProgram(program));
        updateColor();
    }
    void updateColorMatrix()
    {
        // Starts from a fresh rotation each time; scaling the stored matrix again would compound
        // the opacity.
        hueMatrix(matrix_, hue_);
        const float alpha = getDisplayedOpacity() / 255.0f;
        for (auto& row : matrix_)
            for (float& v : row)
                v *= alpha;
        // The call-back reads matrix_ when it runs, not a copy taken here, so it uploads the
        // latest values; it must not run once the sprite is gone. With GL_FALSE the rows of
        // matrix_ become the shader's columns, which turns the row-vector product of hueMatrix
        // into u_hue * rgb.
        getGLProgramState()->setUniformCallback("u_hue", [this](GLProgram*, Uniform* u) {
            glUniformMatrix3fv(u->location, 1, GL_FALSE, &matrix_[0][0]);
        });
    }
    float hue_ = 0;
    Mat3 matrix_ = {};
};

class HueShaderTest : public DrawingTest {
protected:
    void SetUp() override
    {
        DrawingTest::SetUp();
        // Puts null under the key that initShader looks up, so no test picks up a program left by
        // an earlier one.
        GLProgramCache::getInstance()->addGLProgram(nullptr, "hue_program");
    }
    // The quarters picture through the hue shader, centred in 64×64 black.
    RefPtr<Image> drawHue(float hue, uint8_t opacity = 255, Color3B tint = Color3B::WHITE)
    {
        Node* root = Node::create();
        HueSprite* sprite = HueSprite::create("quarters.png");
        EXPECT_NE(sprite, nullptr);
        // Nearest-texel sampling keeps the probes free of colours blended in from a neighbouring
        // quarter.
        sprite->getTexture()->setAliasTexParameters();
        sprite->setPosition(Vec2(32, 32));
        sprite->setHue(hue);
        // Set after the hue, so the result also depends on updateColor rescaling a matrix that
        // already exists.
        sprite->setOpacity(opacity);
        sprite->setColor(tint);
        root->addChild(sprite);
        return draw(root, 64, 64);
    }
};

TEST_F(HueShaderTest, HueTurnsColoursAboutTheGreyAxis)
{
    // Probes: red quarter (20,20), green (44,20), blue (20,44), white (44,44).
    struct Case {
        const char* what;
        // Radians: 2.0943951 is 2π/3. At π pure red lands on (-1/3, 2/3, 2/3); the negative part
        // is clamped to 0 and 2/3 · 255 gives 170. White lies on the axis and stays put at any
        // angle.
        float hue;
        uint8_t opacity;
        Color3B tint;
        Rgba red, green, blue, white;
    } const cases[] = {
        {"hue 0 keeps the picture", 0, 255, Color3B::WHITE, {255, 0, 0, 255}, {0, 255, 0, 255}, {0, 0, 255, 255}, {255, 255, 255, 255}},
        {"a third of a turn: red to green, green to blue, blue to red", 2.0943951f, 255, Color3B::WHITE,
         {0, 255, 0, 255}, {0, 0, 255, 255}, {255, 0, 0, 255}, {255, 255, 255, 255}},
        {"half a turn: red to (0, 2/3, 2/3)", 3.14159265f, 255, Color3B::WHITE, {0, 170, 170, 255}, {170, 0, 170, 255},
         {170, 170, 0, 255}, {255, 255, 255, 255}},
        {"a tint changes nothing", 0, 255, Color3B(0, 0, 255), {255, 0, 0, 255}, {0, 255, 0, 255}, {0, 0, 255, 255},
         {255, 255, 255, 255}},
        // The shader premultiplies by opacity and outputs alpha × opacity; straight-alpha blending then scales
        // once more: 255 · (128/255)² ≈ 64 over black.
        {"opacity 128 scales colour and alpha", 0, 128, Color3B::WHITE, {64, 0, 0, 255}, {0, 64, 0, 255}, {0, 0, 64, 255},
         {64, 64, 64, 255}},
        {"opacity 0 shows nothing", 2.0f, 0, Color3B::WHITE, {0, 0, 0, 255}, {0, 0, 0, 255}, {0, 0, 0, 255}, {0, 0, 0, 255}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        RefPtr<Image> image = drawHue(c.hue, c.opacity, c.tint);
        EXPECT_TRUE(near(pixel(*image, 20, 20), c.red, 3));
        EXPECT_TRUE(near(pixel(*image, 44, 20), c.green, 3));
        EXPECT_TRUE(near(pixel(*image, 20, 44), c.blue, 3));
        EXPECT_TRUE(near(pixel(*image, 44, 44), c.white, 3));
    }
}

TEST_F(HueShaderTest, LargeHuesAreNotReducedButAgreeWithTheirTurn)
{
    RefPtr<Image> big = drawHue(100.0f);
    // Fifteen whole turns are 94.2478, which leaves about 5.7522 radians.
    RefPtr<Image> reduced = drawHue(float(100.0 - 15 * 6.283185307179586));
    // Naming std::pair once fixes the element type of the list. The white quarter is left out, as
    // it looks the same at every hue.
    for (auto [x, y] : {std::pair{20, 20}, {44, 20}, {20, 44}})
        EXPECT_TRUE(near(pixel(*big, x, y), pixel(*reduced, x, y), 2));
}

TEST_F(HueShaderTest, TwoSpritesShareTheProgramAndDrawTheirOwnHue)
{
    Node* root = Node::create();
    HueSprite* a = HueSprite::create("red.png");
    HueSprite* b = HueSprite::create("red.png");
    a->setPosition(Vec2(16, 16));
    b->setPosition(Vec2(48, 16));
    // a keeps the default hue 0 and stays red; a third of a turn makes b green.
    b->setHue(2.0943951f);
    root->addChild(a);
    root->addChild(b);
    EXPECT_EQ(a->getGLProgramState()->getGLProgram(), b->getGLProgramState()->getGLProgram());
    // Both sprites write u_hue and u_alpha into their state, so one shared state could not hold
    // two hues.
    EXPECT_NE(a->getGLProgramState(), b->getGLProgramState());
    EXPECT_EQ(GLProgramCache::getInstance()->getGLProgram("hue_program"), a->getGLProgramState()->getGLProgram());
    RefPtr<Image> image = draw(root, 64, 32);
    EXPECT_TRUE(near(pixel(*image, 16, 16), {255, 0, 0, 255}));
    EXPECT_TRUE(near(pixel(*image, 48, 16), {0, 255, 0, 255}));
}

TEST_F(HueShaderTest, ThirdOfATurnMatchesGolden)
{
    // The temporary image pointer lives until the whole expression ends, so the comparison may use
    // the reference.
    EXPECT_TRUE(matchesGolden(*drawHue(2.0943951f), "hue"));
}

} // namespace
