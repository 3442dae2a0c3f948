// Renderer, render targets, blending, batching and texture uploads, on the headless GL context.
#include "platform/base/AutoreleasePool.h"
#include "platform/base/Log.h"
#include "platform/render/GLProgram.h"
#include "platform/render/GLProgramCache.h"
#include "platform/render/GLProgramState.h"
#include "platform/render/Image.h"
#include "platform/render/RenderTarget.h"
#include "platform/render/Renderer.h"
#include "platform/render/Texture2D.h"

#include <gtest/gtest.h>

#include <GLES2/gl2.h>

#include <cstdlib>
#include <string>
#include <vector>

namespace {

using namespace eng;

struct Rgba {
    int r, g, b, a;
};

// Splits the packed pixel into channels, red from the top byte: 0xFF000080 becomes {255, 0, 0,
// 128}. Row 0 is the top of the picture, while the quads are placed with y up.
Rgba at(const Image& image, int x, int y)
{
    const uint32_t p = image.pixelRGBA(x, y);
    return {int(p >> 24), int((p >> 16) & 255), int((p >> 8) & 255), int(p & 255)};
}

::testing::AssertionResult near(const Rgba& got, const Rgba& want, int tolerance = 2)
{
    // Each channel may be off by `tolerance`, since blending and 8-bit storage round. The failure
    // text carries both colours, so a plain EXPECT_TRUE still reports them.
    if (std::abs(got.r - want.r) <= tolerance && std::abs(got.g - want.g) <= tolerance &&
        std::abs(got.b - want.b) <= tolerance && std::abs(got.a - want.a) <= tolerance)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "got (" << got.r << "," << got.g << "," << got.b << "," << got.a
                                         << ") want (" << want.r << "," << want.g << "," << want.b << "," << want.a
                                         << ")";
}

RefPtr<Texture2D> solidTexture(int w, int h, Color4B c)
{
    std::vector<uint8_t> px(std::size_t(w) * h * 4);
    for (std::size_t i = 0; i < px.size(); i += 4) {
        px[i] = c.r;
        px[i + 1] = c.g;
        px[i + 2] = c.b;
        px[i + 3] = c.a;
    }
    RefPtr<Texture2D> t(new Texture2D());
    // `new` leaves one reference and the RefPtr takes its own; releasing the first makes the
    // RefPtr the sole owner. It has to come after the RefPtr is built, or the count would reach
    // zero too early.
    t->release();
    t->initWithData(px.data(), w, h);
    // Nearest-texel sampling keeps neighbouring texels from mixing, so exact colours can be
    // expected.
    t->setAliasTexParameters();
    return t;
}

// A full-target quad of `texture` in `color`.
void fill(Renderer& r, Texture2D* texture, Color4B color, BlendFunc blend = BlendFunc(), GLProgramState* state = nullptr)
{
    // The size is taken from the current target at draw time, so the same helper covers the 8×8
    // target and the full frame.
    const Rect all(0, 0, float(r.getTargetWidth()), float(r.getTargetHeight()));
    r.drawQuad(texture, Renderer::makeQuad(AffineTransform::IDENTITY, all, 0, 0, 1, 1, color), blend, state);
}

class RendererTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(Renderer::getInstance()->ensureContext()) << "headless EGL context";
        // Made after the context is ensured, and shared by all `render` calls of one test.
        target_ = RenderTarget::create(8, 8);
    }
    void TearDown() override
    {
        // Without this the fixture would hold the target until its own destruction, after the pool
        // has been drained.
        target_.reset();
        AutoreleasePool::instance().drain();
    }
    // Draws into the 8×8 target (cleared to `clear`) and reads it back.
    template <typename F>
    RefPtr<Image> render(F draw, Color4F clear = Color4F(0, 0, 0, 0))
    {
        Renderer& r = *Renderer::getInstance();
        // Clearing on every push gives each call a known background, although `target_` still
        // holds the previous call's picture.
        EXPECT_TRUE(r.pushRenderTarget(target_, true, clear));
        draw(r);
        // Must come before the pop, while `target_` is the current target that a call without an
        // argument reads.
        RefPtr<Image> image = r.readPixels();
        r.popRenderTarget();
        return image;
    }
    RefPtr<RenderTarget> target_;
};

TEST_F(RendererTest, ReadBackIsTopRowFirstInAYUpSpace)
{
    // A red quad over the upper half of the target (y 4..8, y up) must come back in the first rows.
    RefPtr<Image> image = render([](Renderer& r) {
        r.drawQuad(nullptr, Renderer::makeQuad(AffineTransform::IDENTITY, Rect(0, 4, 8, 4), 0, 0, 1, 1, Color4B::RED));
    });
    ASSERT_TRUE(image);
    ASSERT_EQ(image->getWidth(), 8);
    ASSERT_EQ(image->getHeight(), 8);
    EXPECT_TRUE(near(at(*image, 3, 0), {255, 0, 0, 255}));
    // Rows 3 and 4 lie on either side of the quad's lower edge (y 4 up is row 8 - 1 - 4 = 3), so a
    // shift by a single row would fail here.
    EXPECT_TRUE(near(at(*image, 3, 3), {255, 0, 0, 255}));
    EXPECT_TRUE(near(at(*image, 3, 4), {0, 0, 0, 0}));
    EXPECT_TRUE(near(at(*image, 3, 7), {0, 0, 0, 0}));
}

TEST_F(RendererTest, TextureTopRowShowsAtTheTopOfTheQuad)
{
    // 2×2 picture, top row red|green, bottom row blue|white, drawn over the whole target.
    const uint8_t px[16] = {255, 0, 0, 255, 0, 255, 0, 255, 0, 0, 255, 255, 255, 255, 255, 255};
    RefPtr<Texture2D> tex(new Texture2D());
    tex->release();
    tex->initWithData(px, 2, 2);
    tex->setAliasTexParameters();
    RefPtr<Image> image = render([&](Renderer& r) { fill(r, tex, Color4B::WHITE); });
    struct Case {
        const char* what;
        int x, y;
        Rgba want;
    } const cases[] = {
        {"top-left is red", 1, 1, {255, 0, 0, 255}},
        {"top-right is green", 6, 1, {0, 255, 0, 255}},
        {"bottom-left is blue", 1, 6, {0, 0, 255, 255}},
        {"bottom-right is white", 6, 6, {255, 255, 255, 255}},
    };
    // Each texel covers 4×4 pixels of the 8×8 target. The four points lie inside those blocks, so
    // a flip on either axis changes the colour found.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_TRUE(near(at(*image, c.x, c.y), c.want));
    }
}

TEST_F(RendererTest, BlendFunctionsMixAsTheirFactorsSay)
{
    struct Case {
        const char* what;
        BlendFunc blend;
        Color4B color; // drawn over opaque blue with a white texel
        Rgba want;
    } const cases[] = {
        {"straight alpha: half red over blue", BlendFunc::ALPHA_NON_PREMULTIPLIED, {255, 0, 0, 128}, {128, 0, 127, 255}},
        {"premultiplied: half red (premultiplied) over blue", BlendFunc::ALPHA_PREMULTIPLIED, {128, 0, 0, 128},
         {128, 0, 127, 255}},
        {"additive: half red adds to blue", BlendFunc::ADDITIVE, {255, 0, 0, 128}, {128, 0, 255, 255}},
        {"disable: replaces with the source", BlendFunc::DISABLE, {255, 0, 0, 128}, {255, 0, 0, 128}},
        {"transparent straight alpha leaves blue", BlendFunc::ALPHA_NON_PREMULTIPLIED, {255, 0, 0, 0}, {0, 0, 255, 255}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The clear colour is the opaque blue destination. Straight alpha gives red 255·128/255 =
        // 128 and leaves blue 255·127/255 = 127. The premultiplied case reaches the same result
        // because its red is already 128. Additive keeps blue at 255, and its alpha is capped at
        // 255.
        RefPtr<Image> image = render([&](Renderer& r) { fill(r, nullptr, c.color, c.blend); }, Color4F(0, 0, 1, 1));
        EXPECT_TRUE(near(at(*image, 4, 4), c.want));
    }
}

TEST_F(RendererTest, RenderTargetAlphaStaysUsableOverTransparentBlack)
{
    // Drawing half-transparent red into a cleared target leaves alpha 128 (not 128·128/255).
    RefPtr<Image> image = render([](Renderer& r) { fill(r, nullptr, {255, 0, 0, 128}); });
    // Squaring the alpha would leave about 64 here. Red comes back as 128, not 255, so the colour
    // stored in the target is already multiplied by alpha.
    EXPECT_TRUE(near(at(*image, 4, 4), {128, 0, 0, 128}));
}

TEST_F(RendererTest, BeginWithoutClearKeepsTheTargetContent)
{
    Renderer& r = *Renderer::getInstance();
    // The returned image is not needed; the call is there to leave the target green for the push
    // below.
    render([](Renderer& rr) { fill(rr, nullptr, Color4B::GREEN); });
    ASSERT_TRUE(r.pushRenderTarget(target_, false));
    r.drawQuad(nullptr, Renderer::makeQuad(AffineTransform::IDENTITY, Rect(0, 0, 4, 8), 0, 0, 1, 1, Color4B::RED));
    r.popRenderTarget();
    // The target has been popped and must be named to be read. Columns 0 to 3 were painted over in
    // red, and 4 to 7 must still hold the earlier green.
    RefPtr<Image> image = r.readPixels(target_);
    EXPECT_TRUE(near(at(*image, 1, 4), {255, 0, 0, 255}));
    EXPECT_TRUE(near(at(*image, 6, 4), {0, 255, 0, 255}));
}

TEST_F(RendererTest, TextureChangesOnScreenOnlyWhenUploaded)
{
    std::vector<uint8_t> px(4 * 4 * 4, 0);
    // Writes `rows` full rows of the 4×4 CPU buffer, starting at `row0`. It does not touch the
    // texture.
    auto paint = [&](int row0, int rows, Color4B c) {
        for (int y = row0; y < row0 + rows; ++y)
            for (int x = 0; x < 4; ++x) {
                uint8_t* p = &px[std::size_t(y * 4 + x) * 4];
                p[0] = c.r, p[1] = c.g, p[2] = c.b, p[3] = c.a;
            }
    };
    paint(0, 4, Color4B::RED);
    RefPtr<Texture2D> tex(new Texture2D());
    tex->release();
    tex->initWithData(px.data(), 4, 4);
    tex->setAliasTexParameters();
    auto draw = [&] { return render([&](Renderer& r) { fill(r, tex, Color4B::WHITE); }); };

    RefPtr<Image> first = draw();
    EXPECT_TRUE(near(at(*first, 4, 4), {255, 0, 0, 255}));

    paint(0, 4, Color4B::GREEN); // the caller's buffer changes, nothing is uploaded
    RefPtr<Image> stale = draw();
    EXPECT_TRUE(near(at(*stale, 4, 4), {255, 0, 0, 255})) << "a CPU edit must not reach the screen by itself";

    // Upload only the bottom image row (row 3): only the bottom of the quad turns green.
    const unsigned before = tex->getUploadCount();
    // Offset 3·4·4 = 48 is the first byte of row 3, and the region is x 0, y 3, 4 wide, 1 high.
    // The whole buffer is green by now, so a top row that stays red proves that nothing beyond the
    // given region was uploaded.
    tex->updateWithData(&px[3 * 4 * 4], 0, 3, 4, 1);
    EXPECT_EQ(tex->getUploadCount(), before + 1);
    RefPtr<Image> partial = draw();
    // Each texture row is two pixels high in the target, so row 3 shows at image rows 6 and 7.
    EXPECT_TRUE(near(at(*partial, 4, 7), {0, 255, 0, 255})) << "bottom row uploaded";
    EXPECT_TRUE(near(at(*partial, 4, 0), {255, 0, 0, 255})) << "top row not uploaded";
}

TEST_F(RendererTest, ConsecutiveDrawsBatchUntilTextureBlendOrProgramChange)
{
    RefPtr<Texture2D> a = solidTexture(2, 2, Color4B::RED), b = solidTexture(2, 2, Color4B::BLUE);
    // A plain pointer that the test never releases. The pool is not drained before TearDown, so
    // the state lasts through all the cases.
    GLProgramState* custom =
        GLProgramState::create(GLProgramCache::getInstance()->getGLProgram(GLProgram::SHADER_NAME_POSITION_TEXTURE));
    ASSERT_NE(custom, nullptr);
    struct Case {
        const char* what;
        unsigned drawCalls;
        // A plain function pointer, so the case lambdas cannot capture anything; textures and
        // state come in as arguments.
        void (*draw)(Renderer&, Texture2D*, Texture2D*, GLProgramState*);
    } const cases[] = {
        {"100 quads of one texture", 1,
         [](Renderer& r, Texture2D* ta, Texture2D*, GLProgramState*) {
             for (int i = 0; i < 100; ++i)
                 fill(r, ta, Color4B::WHITE);
         }},
        {"alternating textures", 10,
         [](Renderer& r, Texture2D* ta, Texture2D* tb, GLProgramState*) {
             // Every quad differs in texture from the one before it, so none can join a batch: ten
             // quads, ten calls.
             for (int i = 0; i < 10; ++i)
                 fill(r, i % 2 ? tb : ta, Color4B::WHITE);
         }},
        {"a blend change splits", 2,
         [](Renderer& r, Texture2D* ta, Texture2D*, GLProgramState*) {
             fill(r, ta, Color4B::WHITE);
             fill(r, ta, Color4B::WHITE);
             fill(r, ta, Color4B::WHITE, BlendFunc::ADDITIVE);
         }},
        {"a program state splits", 3,
         [](Renderer& r, Texture2D* ta, Texture2D*, GLProgramState* s) {
             fill(r, ta, Color4B::WHITE);
             fill(r, ta, Color4B::WHITE, BlendFunc(), s);
             // Same settings as the first quad, but it cannot join that batch: the quad with the
             // state lies between them and drawing order must hold. That makes three calls.
             fill(r, ta, Color4B::WHITE);
         }},
    };
    Renderer& r = *Renderer::getInstance();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(r.beginFrame());
        c.draw(r, a, b, custom);
        r.endFrame();
        // Read after `endFrame`, when the last open batch has been drawn too. The counts are exact
        // for each case, so they cover one frame and do not add up across the loop.
        EXPECT_EQ(r.getStats().drawCalls, c.drawCalls);
    }
}

TEST_F(RendererTest, AQuadBeyondOneEdgeOfTheTargetIsNotDrawn)
{
    Renderer& r = *Renderer::getInstance();
    RefPtr<Texture2D> red = solidTexture(2, 2, Color4B::RED);
    struct Case {
        const char* what;
        Rect rect;
        unsigned triangles;
    } const cases[] = {
        {"left of it", Rect(-30, 10, 20, 20), 0},
        {"right of it", Rect(800, 10, 20, 20), 0},
        {"below it", Rect(10, -25, 20, 20), 0},
        {"above it", Rect(10, 1100, 20, 20), 0},
        {"across its left edge", Rect(-10, 10, 20, 20), 2},
        {"corners all outside, covering it", Rect(-50, -50, 900, 1200), 2},
        {"ending on its left edge", Rect(-20, 10, 20, 20), 0},
        {"starting on its right edge", Rect(768, 10, 20, 20), 0},
        {"reaching its right edge", Rect(748, 10, 20, 20), 2},
    };
    // A quad may be dropped when it lies wholly beyond one and the same edge. The covering quad
    // spans -50..850 by -50..1150 with no corner inside, so testing corners one at a time would
    // lose it. Touching counts as outside: -20 + 20 ends at 0 and gives no triangles, while 748 +
    // 20 = 768 ends on the right edge from within and gives two.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(r.beginFrame());
        // The cases at x 748, 768 and 800 are chosen for this width; with another one they would
        // no longer test the right edge.
        ASSERT_EQ(r.getTargetWidth(), 768);
        r.drawQuad(red, Renderer::makeQuad(AffineTransform::IDENTITY, c.rect, 0, 0, 1, 1, Color4B::WHITE));
        r.endFrame();
        EXPECT_EQ(r.getStats().triangles, c.triangles);
    }
}

TEST_F(RendererTest, DrawsOutsideAFrameOrTargetAreDropped)
{
    Renderer& r = *Renderer::getInstance();
    ASSERT_TRUE(r.beginFrame(Color4F(0, 0, 1, 1)));
    r.endFrame();
    ASSERT_FALSE(r.isDrawing());
    fill(r, nullptr, Color4B::RED);
    // Forces out anything still queued, so a red quad that had been wrongly kept would have its
    // chance to reach the frame before the read-back.
    r.flush();
    RefPtr<Image> image = r.readPixels();
    ASSERT_TRUE(image) << "the last frame stays readable";
    EXPECT_TRUE(near(at(*image, 10, 10), {0, 0, 255, 255})) << "the red quad came after the frame";
}

TEST_F(RendererTest, FrameIsTheDesignSizeAndReadsBackUpright)
{
    Renderer& r = *Renderer::getInstance();
    ASSERT_TRUE(r.beginFrame(Color4F(0, 0, 0, 1)));
    EXPECT_EQ(r.getTargetWidth(), 768);
    EXPECT_EQ(r.getTargetHeight(), 1024);
    // A yellow bar along the top edge of the design space.
    r.drawQuad(nullptr, Renderer::makeQuad(AffineTransform::IDENTITY, Rect(0, 1000, 768, 24), 0, 0, 1, 1,
                                           Color4B(255, 255, 0, 255)));
    r.endFrame();
    RefPtr<Image> image = r.readPixels();
    ASSERT_TRUE(image);
    EXPECT_TRUE(near(at(*image, 400, 10), {255, 255, 0, 255}));
    // Row 1013 mirrors row 10 (1023 - 10). The bar spans y 1000 to 1024, which is rows 0 to 23, so
    // an upside-down read-back would show yellow here and black at the top.
    EXPECT_TRUE(near(at(*image, 400, 1013), {0, 0, 0, 255}));
}

TEST_F(RendererTest, ANewContextRemakesTexturesTargetsAndPrograms)
{
    // Objects made on one context must work on the next one (a test's reset, a replaced window).
    RefPtr<Texture2D> tex = solidTexture(2, 2, Color4B::GREEN);
    RefPtr<GLProgramState> state =
        GLProgramState::create(GLProgramCache::getInstance()->getGLProgram(GLProgram::SHADER_NAME_POSITION_TEXTURE));
    auto drawn = [&] { return render([&](Renderer& r) { fill(r, tex, Color4B::WHITE, BlendFunc(), state); }); };
    // Draws once on the first context, so texture, target and program have all been used there
    // before it goes away.
    EXPECT_TRUE(near(at(*drawn(), 4, 4), {0, 255, 0, 255}));
    const unsigned generation = Renderer::getContextGeneration();
    // Ends the context while `tex`, `state` and the fixture's `target_` live on. The pixel buffer
    // inside `solidTexture` is long gone, so the texture has to get its content back without the
    // caller's help.
    Renderer::getInstance()->shutdown();
    EXPECT_EQ(Renderer::getContextGeneration(), generation + 1);
    // A new context has to exist before the next draw. The generation has already moved on by one
    // at shutdown, which is how it can be told that GL names from before no longer hold.
    ASSERT_TRUE(Renderer::getInstance()->ensureContext());
    EXPECT_TRUE(near(at(*drawn(), 4, 4), {0, 255, 0, 255}));
}

} // namespace
