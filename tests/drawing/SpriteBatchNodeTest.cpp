// A sprite batch: only sprites of its own texture join it, and its children draw in child order as one draw.
#include "DrawingFixture.h"

#include "platform/engine/Label.h"
#include "platform/engine/Sprite.h"
#include "platform/engine/SpriteBatchNode.h"
#include "platform/render/Texture2D.h"

namespace {

using namespace drawingtest;
using namespace eng;

class SpriteBatchNodeTest : public DrawingTest {};

TEST_F(SpriteBatchNodeTest, AMissingImageGivesNoBatchAndALineNamingIt)
{
    LogCapture log;
    EXPECT_EQ(SpriteBatchNode::create("no_such_tiles.png", 10), nullptr);
    // A null texture is refused like a missing image; the log check below concerns the file name
    // only.
    EXPECT_EQ(SpriteBatchNode::createWithTexture(nullptr, 10), nullptr);
    EXPECT_TRUE(log.contains("no_such_tiles.png"));
}

TEST_F(SpriteBatchNodeTest, OnlySpritesOfItsTextureJoinAndAreFoundByTag)
{
    SpriteBatchNode* batch = SpriteBatchNode::create("red.png", 4);
    ASSERT_NE(batch, nullptr);
    ASSERT_NE(batch->getTexture(), nullptr);

    // One sprite gets the batch's texture directly, the other arrives at it through the file name.
    // Both are accepted, because what counts is the texture and not how the sprite was made.
    Sprite* own = Sprite::createWithTexture(batch->getTexture());
    Sprite* byFile = Sprite::create("red.png"); // the same cached texture
    batch->addChild(own, 0, 10000);
    batch->addChild(byFile, 0, 10001);
    EXPECT_EQ(batch->getChildByTag(10000), own);
    EXPECT_EQ(batch->getChildByTag(10001), byFile);

    // Four ways to be unfit for the batch. Each child is valid in itself, so a refusal is about
    // joining and not about a failed create.
    struct Refusal {
        const char* what;
        Node* child;
    } const refusals[] = {
        {"a sprite of another texture", Sprite::create("green.png")},
        {"a sprite without an image", Sprite::create()},
        {"a node that is not a sprite", Node::create()},
        {"a label", Label::createWithSystemFont("x", "Arial", 20)},
    };
    for (const Refusal& r : refusals) {
        SCOPED_TRACE(r.what);
        ASSERT_NE(r.child, nullptr);
        LogCapture log;
        batch->addChild(r.child, 0, 7);
        // A refusal leaves no half-made link: the child has no parent, its tag finds nothing, and
        // the log names the call.
        EXPECT_EQ(r.child->getParent(), nullptr);
        EXPECT_EQ(batch->getChildByTag(7), nullptr);
        EXPECT_TRUE(log.contains("SpriteBatchNode::addChild"));
    }
    // Every form of addChild checks.
    Sprite* other = Sprite::create("green.png");
    batch->addChild(other);
    batch->addChild(other, 3);
    batch->addChild(other, 3, std::string("other"));
    EXPECT_EQ(other->getParent(), nullptr);
    // Only the two sprites accepted at the start are counted; none of the refused calls added a
    // child.
    EXPECT_EQ(batch->getChildrenCount(), 2u);
}

// 200 white tiles in a row, each tinted, the later ones overlapping the earlier: one draw, later on top.
TEST_F(SpriteBatchNodeTest, ChildrenDrawInChildOrderAsOneDraw)
{
    Node* root = Node::create();
    SpriteBatchNode* batch = SpriteBatchNode::create("white.png", 200);
    ASSERT_NE(batch, nullptr);
    root->addChild(batch);
    for (int i = 0; i < 200; ++i) {
        Sprite* tile = Sprite::createWithTexture(batch->getTexture());
        // Tile i covers x from 8i to 8i + 16, so tile 0 is 0 to 16, tile 1 is 8 to 24 and tile 2
        // is 16 to 32.
        tile->setPosition(8 + 8.0f * i, 8); // 16 wide: each covers the right half of the one before
        tile->setColor(i % 2 ? Color3B(0, 0, 255) : Color3B(255, 0, 0));
        // Colour and flip change from tile to tile, which shows that such differences between
        // sprites do not split the batch into several draws.
        tile->setFlippedX(i % 2 == 0);
        batch->addChild(tile);
    }
    // Cleared just before drawing, so the count below belongs to this picture alone.
    Renderer::getInstance()->resetStats();
    RefPtr<Image> image = draw(root, 64, 16);
    ASSERT_TRUE(image);
    EXPECT_EQ(Renderer::getInstance()->getStats().drawCalls, 1u);
    EXPECT_TRUE(near(pixel(*image, 2, 8), {255, 0, 0, 255})) << "tile 0 alone";
    // Pixel 10 lies in tiles 0 and 1 and must be blue; pixel 18 lies in tiles 1 and 2 and must be
    // red again. Both colours win once, so the result follows child order and not colour.
    EXPECT_TRUE(near(pixel(*image, 10, 8), {0, 0, 255, 255})) << "tile 1 over tile 0";
    EXPECT_TRUE(near(pixel(*image, 18, 8), {255, 0, 0, 255})) << "tile 2 over tile 1";
}

} // namespace
