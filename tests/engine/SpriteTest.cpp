/*
 * Checks how a sprite gets its size, bounding box and displayed frame from a whole picture, part
 * of one, a sprite frame or nothing at all. The fixture writes a real PNG into a temporary
 * directory placed first on the search path, so tests load it by bare name through the file lookup
 * and texture loading. Search paths and cached textures are shared by the whole process, so
 * teardown restores the first and empties the second.
 */
#include "EngineFixture.h"

#include "platform/engine/Sprite.h"
#include "platform/engine/SpriteFrame.h"
#include "platform/files/FileUtils.h"
#include "platform/render/Image.h"
#include "platform/render/Texture2D.h"
#include "platform/render/TextureCache.h"

#include <cstdlib>
#include <filesystem>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

using enginetest::EngineTest;
using enginetest::LogCapture;

// Writes a 40 × 30 picture into a private asset directory on the search path.
class SpriteTest : public EngineTest {
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        // The process id keeps test processes running at the same time out of each other's
        // directory.
        dir_ = std::filesystem::temp_directory_path() / ("engine-sprite-" + std::to_string(getpid()));
        std::filesystem::create_directories(dir_);
        eng::RefPtr<eng::Image> image(new eng::Image());
        // The RefPtr holds its own reference, so the one that came with new is given up here and
        // the image goes away with the scope.
        image->release();
        // Four bytes per pixel: 40 * 30 * 4 = 4800 bytes, each 200.
        ASSERT_TRUE(image->initWithRawData(std::vector<uint8_t>(40 * 30 * 4, 200), 40, 30));
        ASSERT_TRUE(image->saveToFile((dir_ / "box.png").string()));
        // Must be read before the next line changes the list, since teardown restores exactly this
        // copy.
        savedPaths_ = eng::FileUtils::getInstance()->getSearchPaths();
        eng::FileUtils::getInstance()->addSearchPath(dir_.string(), true);
    }
    void TearDown() override
    {
        eng::FileUtils::getInstance()->setSearchPaths(savedPaths_);
        eng::TextureCache::getInstance()->removeAllTextures();
        std::filesystem::remove_all(dir_);
        EngineTest::TearDown();
    }

    std::filesystem::path dir_;
    std::vector<std::string> savedPaths_;
};

TEST_F(SpriteTest, MissingImageGivesNullAndOneLogLineNamingTheFile)
{
    LogCapture capture;
    EXPECT_EQ(eng::Sprite::create("no_such_picture.png"), nullptr);
    EXPECT_EQ(eng::Sprite::create("no_such_picture.png", eng::Rect(0, 0, 4, 4)), nullptr);
    const auto lines = capture.lines();
    // A fatal check, because the next line indexes the list. Two failed loads must give two lines,
    // so the second failure is reported as well.
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_NE(lines[0].find("no_such_picture.png"), std::string::npos);
}

TEST_F(SpriteTest, SpriteWithoutAnImageHasZeroSizeSoItsBoxIsItsPosition)
{
    eng::Sprite* s = eng::Sprite::create();
    ASSERT_NE(s, nullptr);
    s->setPosition(716, 870);
    EXPECT_EQ(s->getContentSize(), eng::Size::ZERO);
    EXPECT_EQ(s->getTexture(), nullptr);
    EXPECT_EQ(s->getSpriteFrame(), nullptr);
    EXPECT_EQ(s->getBoundingBox(), eng::Rect(716, 870, 0, 0));
}

TEST_F(SpriteTest, ImageGivesContentSizeAndTheSpriteIsCentredOnItsPosition)
{
    eng::Sprite* s = eng::Sprite::create("box.png");
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->getContentSize(), eng::Size(40, 30));
    EXPECT_EQ(s->getAnchorPoint(), eng::Vec2(0.5f, 0.5f));
    s->setPosition(100, 100);
    // The box's origin is the position less anchor times size: 100 - 0.5 * 40 = 80 and 100 - 0.5 *
    // 30 = 85.
    EXPECT_EQ(s->getBoundingBox(), eng::Rect(80, 85, 40, 30));
    ASSERT_NE(s->getTexture(), nullptr);
    EXPECT_EQ(s->getTexture()->getPixelsWide(), 40);

    s->setFlippedX(true);
    EXPECT_EQ(s->getBoundingBox(), eng::Rect(80, 85, 40, 30)); // flipping is drawing only

    // The content size follows the rectangle shown, not the 40 × 30 texture behind it.
    s->setTextureRect(eng::Rect(0, 0, 10, 20));
    EXPECT_EQ(s->getContentSize(), eng::Size(10, 20));
    EXPECT_EQ(eng::Sprite::create("box.png", eng::Rect(5, 5, 8, 6))->getContentSize(), eng::Size(8, 6));
}

TEST_F(SpriteTest, SpriteFramesCarryTextureRectAndUntrimmedSize)
{
    eng::SpriteFrame* frame = eng::SpriteFrame::create("box.png", eng::Rect(0, 0, 20, 10));
    ASSERT_NE(frame, nullptr);
    eng::Sprite* s = eng::Sprite::createWithSpriteFrame(frame);
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->getContentSize(), eng::Size(20, 10));
    EXPECT_TRUE(s->isFrameDisplayed(frame));

    // Only 6 × 6 pixels are taken from the texture, but the frame stands for a 12 × 12 picture,
    // and that larger size is what the sprite must report.
    eng::SpriteFrame* trimmed = eng::SpriteFrame::createWithTexture(frame->getTexture(), eng::Rect(2, 2, 6, 6), false,
                                                                    eng::Vec2(1, 0), eng::Size(12, 12));
    s->setSpriteFrame(trimmed);
    EXPECT_EQ(s->getContentSize(), eng::Size(12, 12));
    EXPECT_EQ(s->getSpriteFrame(), trimmed);
    // Both frames share one texture, so a comparison by texture alone would wrongly say the first
    // is still shown.
    EXPECT_FALSE(s->isFrameDisplayed(frame));

    // A sprite made from a texture reports a frame of what it shows, so it can be put back later.
    eng::Sprite* plain = eng::Sprite::createWithTexture(frame->getTexture());
    eng::SpriteFrame* shown = plain->getSpriteFrame();
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->getRect(), eng::Rect(0, 0, 40, 30));
    plain->setSpriteFrame(trimmed);
    plain->setSpriteFrame(shown);
    EXPECT_EQ(plain->getContentSize(), eng::Size(40, 30));

    // Three creations fail below but only one line is expected: a missing file is logged, while a
    // null frame or texture gives null silently.
    LogCapture capture;
    EXPECT_EQ(eng::SpriteFrame::create("missing_frame.png", eng::Rect(0, 0, 1, 1)), nullptr);
    EXPECT_EQ(eng::Sprite::createWithSpriteFrame(nullptr), nullptr);
    EXPECT_EQ(eng::Sprite::createWithTexture(nullptr), nullptr);
    ASSERT_EQ(capture.lines().size(), 1u);
    EXPECT_NE(capture.lines()[0].find("missing_frame.png"), std::string::npos);
}

} // namespace
