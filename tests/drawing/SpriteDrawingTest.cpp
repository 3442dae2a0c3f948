// Sprites and colour layers on screen: transform, texture rect, flips, colour, opacity, blending, z order,
// visibility, and a CPU-side texture that shows a change only once it is uploaded.
#include "DrawingFixture.h"

#include "platform/engine/LayerColor.h"
#include "platform/engine/Sprite.h"
#include "platform/render/Texture2D.h"

namespace {

using namespace drawingtest;
using namespace eng;

class SpriteDrawing : public DrawingTest {};

// The 32×32 "quarters" picture (red, green / blue, white) centred in a 64×64 black target unless a case moves
// it: its top-left quarter covers pixels x 16..31, rows 16..31.
TEST_F(SpriteDrawing, TransformsTextureRectFlipsAndColourPlaceTheImage)
{
    // Pixel positions count from the top-left of the drawn picture, while the sprites are placed
    // with y up.
    struct Probe {
        int x, y;
        Rgba want;
    };
    // Each setup changes one property of a sprite centred at (32, 32), and the probes follow from
    // that. Scale 0.5 shrinks it to pixels 24 to 39, so (20, 20) turns black and (28, 28) is red.
    // Anchor (0, 0) moves its bottom-left corner to the centre, so it covers x 32 to 63 and rows 0
    // to 31. The setup is a plain function pointer, so the lambdas cannot capture anything.
    struct Case {
        const char* what;
        void (*setup)(Sprite*);
        std::vector<Probe> probes;
    };
    const Rgba red{255, 0, 0, 255}, green{0, 255, 0, 255}, blue{0, 0, 255, 255}, white{255, 255, 255, 255},
        black{0, 0, 0, 255};
    // Opacity 128 over black gives 255 × 128 / 255 = 128. A green tint multiplies per channel: red
    // becomes black, green stays, and white becomes green. A skew of 45 degrees shifts a point
    // sideways by its height above the centre: on row 18, about 14 up, the picture moves from x
    // 16..47 to about x 30..61, which puts red at x = 40.
    const Case cases[] = {
        {"centred on its position", [](Sprite*) {}, {{20, 20, red}, {44, 20, green}, {20, 44, blue}, {44, 44, white}, {8, 8, black}}},
        {"flipped in x", [](Sprite* s) { s->setFlippedX(true); }, {{20, 20, green}, {44, 20, red}, {20, 44, white}}},
        {"flipped in y", [](Sprite* s) { s->setFlippedY(true); }, {{20, 20, blue}, {20, 44, red}, {44, 44, green}}},
        {"rotated 90 degrees turns clockwise", [](Sprite* s) { s->setRotation(90); },
         {{44, 20, red}, {44, 44, green}, {20, 20, blue}, {20, 44, white}}},
        {"scale 0.5 about the anchor", [](Sprite* s) { s->setScale(0.5f); }, {{20, 20, black}, {28, 28, red}, {36, 36, white}}},
        {"negative x scale mirrors", [](Sprite* s) { s->setScaleX(-1); }, {{20, 20, green}, {44, 20, red}}},
        {"anchor at the bottom-left", [](Sprite* s) { s->setAnchorPoint(Vec2(0, 0)); },
         {{36, 4, red}, {60, 4, green}, {36, 28, blue}, {20, 20, black}}},
        {"texture rect shows that part only", [](Sprite* s) { s->setTextureRect(Rect(16, 0, 16, 16)); },
         {{32, 32, green}, {20, 20, black}}},
        {"opacity 128 mixes with what is below", [](Sprite* s) { s->setOpacity(128); }, {{20, 20, {128, 0, 0, 255}}}},
        {"colour tints per channel", [](Sprite* s) { s->setColor(Color3B(0, 255, 0)); },
         {{44, 44, green}, {20, 20, black}, {44, 20, green}}},
        {"additive blend adds", [](Sprite* s) { s->setBlendFunc(BlendFunc::ADDITIVE); s->setOpacity(128); },
         {{20, 20, {128, 0, 0, 255}}, {44, 44, {128, 128, 128, 255}}}},
        {"invisible draws nothing", [](Sprite* s) { s->setVisible(false); }, {{20, 20, black}, {44, 44, black}}},
        {"skew x leans the picture", [](Sprite* s) { s->setSkewX(45); }, {{40, 18, red}, {8, 18, black}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Node* root = Node::create();
        Sprite* sprite = Sprite::create("quarters.png");
        ASSERT_NE(sprite, nullptr);
        // Nearest-pixel sampling keeps the four quarters from blending where they meet, so the
        // probes find pure colours.
        sprite->getTexture()->setAliasTexParameters();
        sprite->setPosition(Vec2(32, 32));
        root->addChild(sprite);
        // Runs after the position is set and the sprite is attached, so a case works on the
        // finished default arrangement.
        c.setup(sprite);
        RefPtr<Image> image = draw(root, 64, 64);
        ASSERT_TRUE(image);
        for (const Probe& p : c.probes)
            EXPECT_TRUE(near(pixel(*image, p.x, p.y), p.want)) << "at " << p.x << "," << p.y;
    }
}

TEST_F(SpriteDrawing, ChildrenDrawUnderOrOverTheirParentByZ)
{
    struct Case {
        const char* what;
        int childZ;
        Rgba overlap;
    } const cases[] = {
        {"negative z goes under the parent", -1, {255, 0, 0, 255}},
        {"zero z goes over the parent", 0, {0, 255, 0, 255}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Node* root = Node::create();
        Sprite* parent = Sprite::create("red.png");
        parent->setPosition(Vec2(32, 32));
        Sprite* child = Sprite::create("green.png");
        child->setPosition(Vec2(8, 8)); // the parent's centre, in its own space
        // The child's centre falls on (32, 32) in the target, the same point as its parent's, so
        // the probe there sees whichever of the two is drawn last.
        parent->addChild(child, c.childZ);
        root->addChild(parent);
        RefPtr<Image> image = draw(root, 64, 64);
        EXPECT_TRUE(near(pixel(*image, 32, 32), c.overlap));
    }
}

TEST_F(SpriteDrawing, SiblingsOfEqualZDrawInOrderOfArrival)
{
    Node* root = Node::create();
    Sprite* first = Sprite::create("red.png");
    Sprite* second = Sprite::create("green.png");
    first->setPosition(Vec2(32, 32));
    second->setPosition(Vec2(32, 32));
    root->addChild(first, 3);
    root->addChild(second, 3);
    // Equal z leaves the order of adding to decide, so green covers red.
    EXPECT_TRUE(near(pixel(*draw(root, 64, 64), 32, 32), {0, 255, 0, 255}));
    // Raising z on a node that is already attached and has been drawn must reorder the siblings
    // for the next draw.
    first->setLocalZOrder(4);
    EXPECT_TRUE(near(pixel(*draw(root, 64, 64), 32, 32), {255, 0, 0, 255}));
}

TEST_F(SpriteDrawing, SpriteWithoutImageDrawsNothing)
{
    Node* root = Node::create();
    Sprite* empty = Sprite::create();
    empty->setPosition(Vec2(32, 32));
    root->addChild(empty);
    Renderer& r = *Renderer::getInstance();
    r.resetStats();
    RefPtr<Image> image = draw(root, 64, 64);
    EXPECT_TRUE(near(pixel(*image, 32, 32), {0, 0, 0, 255}));
    // A black pixel alone could also come from a fully transparent quad; the count shows that no
    // geometry was submitted.
    EXPECT_EQ(r.getStats().triangles, 0u);
}

TEST_F(SpriteDrawing, LayerColorFillsItsBoxWithColourAndOpacity)
{
    Node* root = Node::create();
    LayerColor* layer = LayerColor::create(Color4B(0, 0, 255, 255), 32, 16);
    // The layer is placed by its bottom-left corner: x 8 to 40 and y 8 to 24, which is rows 40 to
    // 56 from the top. The probes at row 36 and at x = 42 lie just beyond its edges.
    layer->setPosition(Vec2(8, 8));
    root->addChild(layer);
    LayerColor* veil = LayerColor::create(Color4B(255, 255, 255, 128), 64, 64);
    root->addChild(veil);
    // Hidden for the first picture, so the box is checked without it; the same tree is drawn again
    // once it is shown.
    veil->setVisible(false);
    RefPtr<Image> image = draw(root, 64, 64);
    EXPECT_TRUE(near(pixel(*image, 10, 50), {0, 0, 255, 255})) << "inside, near its bottom-left";
    EXPECT_TRUE(near(pixel(*image, 10, 36), {0, 0, 0, 255})) << "above its top edge";
    EXPECT_TRUE(near(pixel(*image, 42, 50), {0, 0, 0, 255})) << "right of its right edge";
    veil->setVisible(true);
    // White at 128 of 255 lifts red and green from 0 to 128, while blue is 255 in both layers and
    // stays there.
    EXPECT_TRUE(near(pixel(*draw(root, 64, 64), 10, 50), {128, 128, 255, 255})) << "half white over blue";
}

TEST_F(SpriteDrawing, RotatedScaledHalfTransparentSpriteOverAnotherMatchesGolden)
{
    Node* root = Node::create();
    Sprite* background = Sprite::create("checker.png");
    background->getTexture()->setAliasTexParameters();
    background->setAnchorPoint(Vec2(0, 0));
    background->setScale(16);
    root->addChild(background);
    // Rotation, uneven scale and half opacity act together here, over a checkered ground that
    // makes errors in any of them visible.
    Sprite* top = Sprite::create("quarters.png");
    top->setPosition(Vec2(64, 64));
    top->setRotation(30);
    top->setScale(2.0f, 1.25f);
    top->setOpacity(128);
    root->addChild(top);
    // The top half (red | green), mirrored: green | red, over everything.
    Sprite* corner = Sprite::create("quarters.png", Rect(0, 0, 32, 16));
    corner->getTexture()->setAliasTexParameters();
    corner->setFlippedX(true);
    corner->setPosition(Vec2(104, 116));
    // z 1 places it above both sprites added with the default z.
    root->addChild(corner, 1);
    // Under the background: never seen.
    Sprite* hidden = Sprite::create("white.png");
    hidden->setPosition(Vec2(20, 20));
    // Added last but with z -1, so it has to be drawn first. If arrival order won over z, a white
    // square would show up in the picture.
    root->addChild(hidden, -1);
    RefPtr<Image> image = draw(root, 128, 128);
    EXPECT_TRUE(matchesGolden(*image, "sprites"));
}

TEST_F(SpriteDrawing, CpuSideTextureChangesOnScreenOnlyWhenUploaded)
{
    std::vector<uint8_t> px(16 * 16 * 4);
    // Changes only the buffer in main memory; the texture is not told.
    auto fill = [&](Rgba c) {
        for (std::size_t i = 0; i < px.size(); i += 4)
            px[i] = uint8_t(c.r), px[i + 1] = uint8_t(c.g), px[i + 2] = uint8_t(c.b), px[i + 3] = uint8_t(c.a);
    };
    fill({255, 0, 0, 255});
    RefPtr<Texture2D> texture(new Texture2D());
    texture->release();
    ASSERT_TRUE(texture->initWithData(px.data(), 16, 16));
    Node* root = Node::create();
    Sprite* sprite = Sprite::createWithTexture(texture);
    sprite->setPosition(Vec2(8, 8));
    root->addChild(sprite);
    // The first draw proves that the red data arrived, so the unchanged red further down has a
    // meaning.
    EXPECT_TRUE(near(pixel(*draw(root, 16, 16), 8, 8), {255, 0, 0, 255}));

    fill({0, 0, 255, 255});
    EXPECT_TRUE(near(pixel(*draw(root, 16, 16), 8, 8), {255, 0, 0, 255})) << "edited, not uploaded";

    // Copies the whole 16×16 area. The sprite is left alone, so the next draw shows blue through
    // the same texture object.
    texture->updateWithData(px.data(), 0, 0, 16, 16);
    EXPECT_TRUE(near(pixel(*draw(root, 16, 16), 8, 8), {0, 0, 255, 255})) << "uploaded";
}

} // namespace
