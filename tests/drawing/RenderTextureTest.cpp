// Render textures: read-back orientation, own-transform drawing, keeping and clearing, the showing sprite,
// and saving PNG files into the writable directory.
#include "DrawingFixture.h"

#include "platform/engine/LayerColor.h"
#include "platform/engine/RenderTexture.h"
#include "platform/engine/Sprite.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <cstdio>

namespace {

using namespace drawingtest;
using namespace eng;

class RenderTextureTest : public DrawingTest {};

// A red block over the top half of a 64×64 picture (y 32..64, y up).
LayerColor* topHalfRed()
{
    // The layer is placed by its bottom-left corner, so moving its 32 units of height up by 32
    // covers the upper half. What it leaves free shows the clear colour.
    LayerColor* layer = LayerColor::create(Color4B(255, 0, 0, 255), 64, 32);
    layer->setPosition(Vec2(0, 32));
    return layer;
}

TEST_F(RenderTextureTest, ReadBackIsUprightUnlessAskedOtherwise)
{
    RenderTexture* rt = RenderTexture::create(64, 64);
    ASSERT_NE(rt, nullptr);
    // Drawing goes between this call and end(), and the picture is read after end(). Blue fills
    // the target first, so the half without the layer has a known colour.
    ASSERT_TRUE(rt->beginWithClear(0, 0, 1, 1));
    rt->visit(topHalfRed());
    rt->end();

    struct Case {
        const char* what;
        bool flip;
        // Rows are counted from the first one in the image. Rows 5 and 58 mirror each other (63 -
        // 5 = 58), so changing the flip swaps the two expected colours.
        Rgba row5, row58;
    } const cases[] = {
        {"flipped (default): top row first", true, {255, 0, 0, 255}, {0, 0, 255, 255}},
        {"not flipped: bottom row first", false, {0, 0, 255, 255}, {255, 0, 0, 255}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Image* image = rt->newImage(c.flip);
        ASSERT_NE(image, nullptr);
        EXPECT_EQ(image->getReferenceCount(), 1u) << "the caller owns the image";
        EXPECT_TRUE(near(pixel(*image, 10, 5), c.row5));
        EXPECT_TRUE(near(pixel(*image, 10, 58), c.row58));
        // newImage hands over one reference, so each pass through the loop has to give its image
        // back.
        image->release();
    }
}

TEST_F(RenderTextureTest, ItsSpriteShowsThePictureUprightCentredOnTheNode)
{
    RenderTexture* rt = RenderTexture::create(64, 64);
    rt->beginWithClear(0, 0, 1, 1);
    rt->visit(topHalfRed());
    rt->end();
    ASSERT_NE(rt->getSprite(), nullptr);
    // The stored rows run from the bottom up, as the unflipped read-back shows; the sprite's flip
    // is what makes the picture appear upright.
    EXPECT_TRUE(rt->getSprite()->isFlippedY());
    Node* root = Node::create();
    // Centred on (64, 64), the picture covers 32 to 96 on both axes. Row 40 lies in its upper
    // half, row 88 in its lower half, and (20, 20) outside.
    rt->setPosition(Vec2(64, 64));
    root->addChild(rt);
    RefPtr<Image> screen = draw(root, 128, 128);
    EXPECT_TRUE(near(pixel(*screen, 64, 40), {255, 0, 0, 255})) << "upper half of the shown picture";
    EXPECT_TRUE(near(pixel(*screen, 64, 88), {0, 0, 255, 255})) << "lower half";
    EXPECT_TRUE(near(pixel(*screen, 20, 20), {0, 0, 0, 255})) << "outside the picture";
}

TEST_F(RenderTextureTest, VisitUsesTheNodesOwnTransformOnly)
{
    Node* parent = Node::create();
    // With the parent applied, the sprite would land at 300 + 3 × 8 = 324, far outside the 32×32
    // target. Finding it at its own (8, 8), which is row 32 - 8 = 24 from the top, shows that the
    // parent was left out.
    parent->setPosition(Vec2(300, 300));
    parent->setScale(3);
    Sprite* sprite = Sprite::create("green.png");
    sprite->setPosition(Vec2(8, 8));
    parent->addChild(sprite);
    RenderTexture* rt = RenderTexture::create(32, 32);
    rt->beginWithClear(0, 0, 0, 1);
    rt->visit(sprite);
    rt->end();
    Image* image = rt->newImage();
    EXPECT_TRUE(near(pixel(*image, 8, 24), {0, 255, 0, 255})) << "at its own position (8, 8)";
    EXPECT_TRUE(near(pixel(*image, 24, 8), {0, 0, 0, 255}));
    image->release();
}

TEST_F(RenderTextureTest, BeginKeepsBeginWithClearAndClearReplace)
{
    RenderTexture* rt = RenderTexture::create(16, 16);
    // clear works on its own, without begin and end around it. The steps that follow build on this
    // green, so their order matters.
    rt->clear(0, 1, 0, 1);
    Image* green = rt->newImage();
    EXPECT_TRUE(near(pixel(*green, 8, 8), {0, 255, 0, 255}));
    green->release();

    LayerColor* left = LayerColor::create(Color4B(255, 0, 0, 255), 8, 16);
    rt->begin();
    rt->visit(left);
    rt->end();
    Image* kept = rt->newImage();
    EXPECT_TRUE(near(pixel(*kept, 2, 8), {255, 0, 0, 255}));
    EXPECT_TRUE(near(pixel(*kept, 12, 8), {0, 255, 0, 255})) << "begin keeps what was there";
    kept->release();

    // Nothing is drawn between the two calls, so what is read back is the clear alone, alpha
    // included.
    rt->beginWithClear(0, 0, 0, 0);
    rt->end();
    Image* cleared = rt->newImage();
    EXPECT_TRUE(near(pixel(*cleared, 12, 8), {0, 0, 0, 0}));
    cleared->release();
}

TEST_F(RenderTextureTest, SaveToFileWritesPngIntoTheWritableDirectoryReplacingAnEarlierOne)
{
    const std::string path = FileUtils::getInstance()->getWritablePath() + "Image_Save.png";
    // Removes what an earlier run left behind, so the first case has to create the file. The
    // second case finds the first one's file and must replace it.
    std::remove(path.c_str());
    struct Case {
        const char* what;
        bool rgba;
        Color4F clear;
        int bytesPerPixel;
        Rgba centre;
    } const cases[] = {
        {"RGB only", false, Color4F(1, 0, 0, 1), 3, {255, 0, 0, 255}},
        {"RGBA, replacing the earlier file", true, Color4F(0, 0, 1, 0.5f), 4, {0, 0, 255, 128}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        RenderTexture* rt = RenderTexture::create(768, 1024);
        rt->clear(c.clear.r, c.clear.g, c.clear.b, c.clear.a);
        std::string reported;
        // `reported` is compared right after the call, so the callback has to run before
        // saveToFile returns.
        ASSERT_TRUE(rt->saveToFile("Image_Save.png", c.rgba,
                                   [&](RenderTexture*, const std::string& full) { reported = full; }));
        EXPECT_EQ(reported, path);
        SDL_Surface* loaded = IMG_Load(path.c_str());
        ASSERT_NE(loaded, nullptr);
        EXPECT_EQ(loaded->w, 768);
        EXPECT_EQ(loaded->h, 1024);
        // Three bytes per pixel show that alpha was left out of the file, four that it was kept;
        // the engine's own loader further down would not tell.
        EXPECT_EQ(loaded->format->BytesPerPixel, c.bytesPerPixel);
        SDL_FreeSurface(loaded);
        RefPtr<Image> back(new Image());
        // The RefPtr holds its own reference, so the one that came with `new` is given up here.
        back->release();
        ASSERT_TRUE(back->initWithImageFile(path));
        // An alpha of 0.5 is 127.5 of 255, hence 128 and a tolerance. Blue stays at 255, so the
        // colour is not multiplied by alpha on its way through the file. Without an alpha channel
        // the pixel reads back as opaque.
        EXPECT_TRUE(near(pixel(*back, 384, 512), c.centre, 2));
    }
}

TEST_F(RenderTextureTest, AScaledScreenRendersIntoAWindowSizedTarget)
{
    // The title screen's share picture: a window-sized layer scaled (1, 0.8) about its centre.
    Layer* screen = LayerColor::create(Color4B(255, 255, 255, 255));
    screen->setScale(1.0f, 0.8f);
    RenderTexture* rt = RenderTexture::create(768, 1024);
    rt->beginWithClear(0, 0, 0, 1);
    rt->visit(screen);
    rt->end();
    Image* image = rt->newImage();
    // 0.8 of 1024 about the centre leaves 102.4 black rows at the top and the bottom.
    EXPECT_TRUE(near(pixel(*image, 384, 90), {0, 0, 0, 255}));
    // The white band runs from row 102.4 to row 921.6. Rows 90 and 110 enclose its upper edge, and
    // 930 lies just past the lower one, so a layer scaled about a corner would fail.
    EXPECT_TRUE(near(pixel(*image, 384, 110), {255, 255, 255, 255}));
    EXPECT_TRUE(near(pixel(*image, 384, 930), {0, 0, 0, 255}));
    image->release();
}

} // namespace
