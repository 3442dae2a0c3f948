// Where a texture's picture lives: decoded on a worker, on the CPU until GL has it, back from the file or from
// GL for a new context, out of the cache once no node uses it after a scene leaves; and opaque pictures drawn
// unblended.
#include "DrawingFixture.h"

#include "platform/engine/Animate.h"
#include "platform/engine/Animation.h"
#include "platform/engine/AnimationFrame.h"
#include "platform/engine/RepeatForever.h"
#include "platform/engine/Sprite.h"
#include "platform/engine/SpriteFrame.h"
#include "platform/render/GLProgram.h"
#include "platform/render/GLProgramCache.h"
#include "platform/render/GLProgramState.h"
#include "platform/render/Texture2D.h"

#include <GLES2/gl2.h>

#include <algorithm>
#include <cstdio>

namespace {

using namespace drawingtest;
using namespace eng;

class TextureLifetime : public DrawingTest {};

// fromData has no file, and the loop finds its CPU pixels gone after drawing, so the green in the
// second pass has to have been taken out of GL before the old context went.
TEST_F(TextureLifetime, PixelsLeaveTheCpuOnceDrawnAndComeBackForANewContext)
{
    Texture2D* fromFile = TextureCache::getInstance()->addImage("quarters.png");
    ASSERT_NE(fromFile, nullptr);
    const uint8_t green[4] = {0, 255, 0, 255};
    RefPtr<Texture2D> fromData(new Texture2D());
    // The RefPtr holds its own reference; the one that came with new is given up here.
    fromData->release();
    fromData->initWithData(green, 1, 1);
    auto show = [&](Texture2D* t) {
        Sprite* s = Sprite::createWithTexture(t);
        // Fills the 32 × 32 target: the 1 × 1 texture grows 32 times, so pixel (4, 4) is covered
        // for it too.
        s->setScale(32.0f / t->getPixelsWide());
        s->setPosition(Vec2(16, 16));
        return draw(s, 32, 32);
    };
    for (int context = 0; context < 2; ++context) {
        SCOPED_TRACE(context == 0 ? "first context" : "after a new context");
        EXPECT_TRUE(near(pixel(*show(fromFile), 4, 4), {255, 0, 0, 255})) << "the file's top-left quarter";
        EXPECT_TRUE(near(pixel(*show(fromData), 4, 4), {0, 255, 0, 255}));
        EXPECT_TRUE(fromFile->getUploadedPixels().empty()) << "GL holds the only copy";
        EXPECT_TRUE(fromData->getUploadedPixels().empty());
        // Runs at the end of both passes, so the update after the loop happens in a third context;
        // show(fromData) comes before it to put the texture there.
        Renderer::getInstance()->shutdown();
        ASSERT_TRUE(Renderer::getInstance()->ensureContext());
    }
    // A texture that only GL holds still takes a partial update, straight to GL.
    const uint8_t red[4] = {255, 0, 0, 255};
    show(fromData);
    fromData->updateWithData(red, 0, 0, 1, 1);
    EXPECT_TRUE(near(pixel(*show(fromData), 4, 4), {255, 0, 0, 255}));
}

// red.png is used by the leaving scene alone, white.png by both. The second scene's sprite exists
// before the switch, so white.png still has a user when the unused textures go.
TEST_F(TextureLifetime, ALeavingSceneTakesTheTexturesOnlyItUsedOutOfTheCache)
{
    TextureCache& cache = *TextureCache::getInstance();
    Scene* first = Scene::create();
    first->addChild(Sprite::create("red.png"));
    first->addChild(Sprite::create("white.png"));
    director()->runWithScene(first);
    frames(1);
    Scene* second = Scene::create();
    second->addChild(Sprite::create("white.png"));
    Texture2D* white = cache.addImage("white.png");
    const std::string red = FileUtils::getInstance()->fullPathForFilename("red.png");
    bool goneWhenEntered = false;
    // The flag starts false, so a callback that never runs fails the test just as a late removal
    // would.
    second->setOnEnterCallback([&] { goneWhenEntered = cache.getTextureForKey(red) == nullptr; });
    director()->replaceScene(second);
    frames(1);
    EXPECT_EQ(cache.getTextureForKey(red), nullptr) << "nothing uses it any more";
    EXPECT_TRUE(goneWhenEntered) << "gone before the new scene enters and is drawn";
    // The same pointer shows that the texture stayed; a fresh load would have made a second one
    // beside it.
    EXPECT_EQ(cache.addImage("white.png"), white) << "the staying scene still shows it";
    EXPECT_NE(cache.addImage("red.png"), nullptr) << "asked for again: loaded again";
}

TEST_F(TextureLifetime, APngHasItsSizeAtOnceAndItsPixelsWhenDrawn)
{
    // Many pictures asked for in one go: each decodes on a worker, each shows its own pixels.
    struct Case {
        const char* file;
        Rgba topLeft;
    } const cases[] = {{"quarters.png", {255, 0, 0, 255}}, {"red.png", {255, 0, 0, 255}},
                       {"green.png", {0, 255, 0, 255}}, {"checker.png", {200, 200, 200, 255}},
                       {"white.png", {255, 255, 255, 255}}};
    std::vector<Texture2D*> textures;
    for (const Case& c : cases) {
        // The requests go out before the first draw, so decodes can overlap and swapped results
        // would show as a wrong colour.
        textures.push_back(TextureCache::getInstance()->addImage(c.file));
        ASSERT_NE(textures.back(), nullptr);
    }
    EXPECT_EQ(textures[0]->getContentSize(), Size(32, 32)) << "from the file's header";
    for (std::size_t i = 0; i < textures.size(); ++i) {
        SCOPED_TRACE(cases[i].file);
        Sprite* s = Sprite::createWithTexture(textures[i]);
        // Pins the picture's top-left corner to the target's, with y pointing up, so pixel (0, 0)
        // is the picture's first one whatever its size.
        s->setAnchorPoint(Vec2(0, 1));
        s->setPosition(Vec2(0, 8));
        s->getTexture()->setAliasTexParameters();
        EXPECT_TRUE(near(pixel(*draw(s, 8, 8), 0, 0), cases[i].topLeft));
    }
    // A file that is no PNG inside goes through the other decoder and fails there: nothing, and a log line.
    std::FILE* f = std::fopen((fixtureDir() + "broken.png").c_str(), "wb");
    std::fputs("not a picture", f);
    std::fclose(f);
    EXPECT_EQ(TextureCache::getInstance()->addImage("broken.png"), nullptr);
}

TEST_F(TextureLifetime, AFrameAnimationKeepsOnlyTheFramesAboutToShowAndShowsEachRightAgain)
{
    // Eight frames of their own colours, two game frames each, looped twice; each game frame is drawn.
    constexpr int kFrames = 8;
    std::vector<Rgba> colours;
    RefPtr<Animation> animation(Animation::create());
    for (int i = 0; i < kFrames; ++i) {
        // Neighbours differ by 30 in red and in green, from {0, 255, 100} to {210, 45, 100}, so a
        // frame shown early or late is told by its colour.
        colours.push_back({30 * i, 255 - 30 * i, 100, 255});
        const std::string file = "frame" + std::to_string(i) + ".png";
        writeImage(fixtureDir() + file, 8, 8, [&](int, int) { return colours.back(); });
        animation->addSpriteFrameWithFile(file);
    }
    ASSERT_EQ(animation->getFrames().size(), std::size_t(kFrames));
    std::vector<Texture2D*> textures;
    for (const auto& frame : animation->getFrames())
        textures.push_back(frame->getSpriteFrame()->getTexture());
    const auto decoded = [&] {
        return std::count_if(textures.begin(), textures.end(), [](Texture2D* t) { return t->isDecoded(); });
    };
    EXPECT_EQ(decoded(), 0) << "nothing decoded before an Animate wants it";

    animation->setDelayPerUnit(2 * kFrame);
    Sprite* sprite = Sprite::create("white.png");
    sprite->setPosition(Vec2(4, 4));
    Scene* scene = Scene::create();
    scene->addChild(sprite);
    director()->runWithScene(scene);
    frames(1);
    sprite->runAction(RepeatForever::create(Animate::create(animation.get())));
    // 32 steps are two rounds of 8 frames at 2 game frames each, so pictures given back in the
    // first round must be decoded again in the second.
    for (int step = 0; step < 4 * kFrames; ++step) {
        SCOPED_TRACE("game frame " + std::to_string(step));
        frames(1);
        // After step n the action has played n + 1 game frames: step 0 shows frame 0, steps 1 and
        // 2 show frame 1, and step 15 gives 16 / 2 % 8 = 0, the start of the second round.
        EXPECT_TRUE(near(pixel(*draw(scene, 8, 8), 4, 4), colours[std::size_t((step + 1) / 2 % kFrames)]));
        EXPECT_LE(decoded(), long(Animate::kFramesAhead + 1));
    }
    sprite->stopAllActions();
    // Empties the pool before counting, so a reference it may still hold to the stopped action
    // keeps no picture decoded.
    AutoreleasePool::instance().drain();
    EXPECT_EQ(decoded(), 0) << "an animation no longer played gives every picture back";
}

TEST_F(TextureLifetime, PicturesDecodedAheadAndNotDrawnGiveTheirPixelsBackWhenTheirSceneLeaves)
{
    TextureCache& cache = *TextureCache::getInstance();
    // Kept alive past their scene, as a cache of skeleton data keeps its pages.
    RefPtr<Texture2D> undrawn(cache.addImage("green.png"));
    RefPtr<Texture2D> drawn(cache.addImage("quarters.png"));
    Scene* first = Scene::create();
    first->addChild(Sprite::createWithTexture(undrawn.get()));
    // Hidden, so drawing the scene passes this sprite by and its texture stays undrawn.
    first->getChildren().front()->setVisible(false);
    first->addChild(Sprite::createWithTexture(drawn.get()));
    director()->runWithScene(first);
    frames(1);
    draw(first, 32, 32);
    Scene* second = Scene::create();
    // Also undrawn when the switch is asked for; what spares it is its use by the incoming scene.
    Texture2D* ahead = cache.addImage("red.png");
    second->addChild(Sprite::createWithTexture(ahead));
    director()->replaceScene(second);
    frames(1);
    EXPECT_FALSE(undrawn->isDecoded()) << "never drawn in its scene";
    EXPECT_TRUE(drawn->isDecoded()) << "GL keeps what was drawn";
    EXPECT_TRUE(ahead->isDecoded()) << "the new scene's own picture";
    Sprite* again = Sprite::createWithTexture(undrawn.get());
    again->setPosition(Vec2(8, 8));
    EXPECT_TRUE(near(pixel(*draw(again, 16, 16), 8, 8), {0, 255, 0, 255})) << "decoded again when drawn";
}

TEST_F(TextureLifetime, OnlyAnOpaquePictureAtFullOpacityWithTheDefaultProgramSkipsBlending)
{
    // 16×16 red, opaque or with one transparent pixel.
    auto texture = [](bool holed) {
        std::vector<uint8_t> px(16 * 16 * 4);
        // Four bytes a pixel, R, G, B, A; green and blue keep the vector's zeros. The hole goes
        // into the first pixel, a corner far from the centre read later.
        for (std::size_t i = 0; i < px.size(); i += 4)
            px[i] = 255, px[i + 3] = 255;
        if (holed)
            px[3] = 0;
        RefPtr<Texture2D> t(new Texture2D());
        t->release();
        t->initWithData(px.data(), 16, 16);
        return t;
    };
    // Blending can be skipped where it would give the source colour anyway. With alpha 255 both
    // normal modes leave nothing of the blue, while additive still adds it: {255, 0, 255}. At
    // opacity 128, red is 255 × 128 / 255 = 128 and blue 255 × 127 / 255 = 127.
    struct Case {
        const char* what;
        bool holed;
        uint8_t opacity;
        BlendFunc blend;
        bool customProgram;
        bool blended;
        Rgba centre; // over blue
    } const cases[] = {
        {"opaque, full opacity", false, 255, BlendFunc::ALPHA_NON_PREMULTIPLIED, false, false, {255, 0, 0, 255}},
        {"opaque, premultiplied", false, 255, BlendFunc::ALPHA_PREMULTIPLIED, false, false, {255, 0, 0, 255}},
        {"opaque, half opacity", false, 128, BlendFunc::ALPHA_NON_PREMULTIPLIED, false, true, {128, 0, 127, 255}},
        {"one transparent pixel", true, 255, BlendFunc::ALPHA_NON_PREMULTIPLIED, false, true, {255, 0, 0, 255}},
        {"additive", false, 255, BlendFunc::ADDITIVE, false, true, {255, 0, 255, 255}},
        {"own program", false, 255, BlendFunc::ALPHA_NON_PREMULTIPLIED, true, true, {255, 0, 0, 255}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        RefPtr<Texture2D> t = texture(c.holed);
        EXPECT_EQ(t->isOpaque(), !c.holed);
        Sprite* s = Sprite::createWithTexture(t);
        s->setPosition(Vec2(8, 8));
        s->setOpacity(c.opacity);
        s->setBlendFunc(c.blend);
        // A program of its own may write any alpha, so an opaque texture does not prove an opaque
        // result.
        if (c.customProgram)
            s->setGLProgramState(GLProgramState::create(
                GLProgramCache::getInstance()->getGLProgram(GLProgram::SHADER_NAME_POSITION_TEXTURE_COLOR_NO_MVP)));
        Renderer& r = *Renderer::getInstance();
        RefPtr<RenderTarget> target = RenderTarget::create(16, 16);
        ASSERT_TRUE(r.pushRenderTarget(target, true, Color4F(0, 0, 1, 1)));
        s->visit(r, AffineTransform::IDENTITY);
        // The draw has to reach GL before its blend state is asked for, and the question comes
        // before readPixels and popRenderTarget, which might change that state.
        r.flush();
        EXPECT_EQ(glIsEnabled(GL_BLEND) == GL_TRUE, c.blended);
        RefPtr<Image> image = r.readPixels();
        r.popRenderTarget();
        EXPECT_TRUE(near(pixel(*image, 8, 8), c.centre));
    }
    // A transparent pixel uploaded later makes the picture blend again.
    RefPtr<Texture2D> t = texture(false);
    const uint8_t clear[4] = {0, 0, 0, 0};
    // One clear pixel among 256 is enough, so a partial update has to take back the answer for the
    // whole picture.
    t->updateWithData(clear, 3, 3, 1, 1);
    EXPECT_FALSE(t->isOpaque());
}

} // namespace
