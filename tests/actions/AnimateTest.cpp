// Frame animations on sprites: which frame shows when, loops, restoring the original frame, reversing.
#include "ActionTestSupport.h"

#include "platform/engine/Animate.h"
#include "platform/engine/Animation.h"
#include "platform/engine/AnimationFrame.h"
#include "platform/engine/RemoveSelf.h"
#include "platform/engine/RepeatForever.h"
#include "platform/engine/Sequence.h"
#include "platform/engine/Sprite.h"
#include "platform/engine/SpriteFrame.h"
#include "platform/render/Image.h"
#include "platform/render/Texture2D.h"

#include <cstdio>
#include <filesystem>
#include <unistd.h>

using namespace eng;
using namespace actions_test;

namespace {

// Builds one 64 x 16 texture cut into four 16 x 16 frames, plays animations of them on a sprite,
// and turns the frame on show after a step into a digit. The tests run the real director at 60
// frames a second and compare the string of digits with the expected timeline, so 0.1 s is six
// steps and a wrong or missing change shows up at its exact step. SetUp makes the texture and
// frames after the base class has put a scene on screen, since sprites have to join that running
// scene for their actions to advance.
class AnimateTest : public ActionsTest {
protected:
    void SetUp() override
    {
        ActionsTest::SetUp();
        texture_ = new Texture2D();
        texture_->release(); // the RefPtr keeps the only reference
        std::vector<uint8_t> pixels(64 * 16 * 4, 255);
        // A fatal failure in SetUp makes GoogleTest skip the test body, so no test runs with
        // frames_ empty.
        ASSERT_TRUE(texture_->initWithData(pixels.data(), 64, 16));
        for (int i = 0; i < 4; ++i)
            frames_.emplace_back(SpriteFrame::createWithTexture(texture_, Rect(16.0f * i, 0, 16, 16)));
    }

    // The factories take raw pointers; these stay valid because frames_ keeps its references for
    // the whole test.
    std::vector<SpriteFrame*> framePointers() const
    {
        std::vector<SpriteFrame*> list;
        for (const auto& f : frames_)
            list.push_back(f.get());
        return list;
    }
    // Index of the frame the sprite shows, by its rectangle; -1 for none of ours.
    int shownFrame(Sprite* sprite) const
    {
        for (std::size_t i = 0; i < frames_.size(); ++i) {
            if (sprite->isFrameDisplayed(frames_[i]))
                return static_cast<int>(i);
        }
        return -1;
    }
    // The sprite starts with the whole 64 x 16 texture, a rectangle that matches none of the four
    // frames, so shownFrame gives -1 until an animation or setSpriteFrame changes it.
    Sprite* addSprite()
    {
        Sprite* sprite = Sprite::createWithTexture(texture_, Rect(0, 0, 64, 16));
        scene_->addChild(sprite);
        return sprite;
    }

    // Held by references of the fixture so that the texture and its frames last through all the
    // steps a test runs.
    RefPtr<Texture2D> texture_;
    std::vector<RefPtr<SpriteFrame>> frames_;
};

TEST_F(AnimateTest, ShowsEachFrameFromItsStartTime)
{
    Sprite* sprite = addSprite();
    auto* animation = Animation::createWithSpriteFrames(framePointers(), 0.1f);
    EXPECT_FLOAT_EQ(animation->getDuration(), 0.4f);
    EXPECT_FALSE(animation->getRestoreOriginalFrame());
    sprite->runAction(Animate::create(animation));
    EXPECT_EQ(shownFrame(sprite), -1) << "nothing changes before the first step";
    std::string seen;
    for (int frame = 1; frame <= 24; ++frame) {
        frames(1);
        // An unknown frame (-1) becomes the character before '0', so it breaks the comparison
        // below instead of passing as a frame.
        seen += char('0' + shownFrame(sprite));
    }
    // Step 6 is at 0.1 s and already shows frame 1, which leaves frame 0 five steps. Frame 3 comes
    // at step 18 and holds through step 24, the end.
    EXPECT_EQ(seen, "000001111112222223333333") << "frame i shows from i x 0.1 s on";
    EXPECT_EQ(sprite->getNumberOfRunningActions(), 0u);
    EXPECT_EQ(shownFrame(sprite), 3) << "no restore: the last frame stays";
}

TEST_F(AnimateTest, LoopsAndFrameDelayUnits)
{
    Sprite* sprite = addSprite();
    // The second value is a length in units, not seconds: 1 + 3 units of 0.05 s make a loop of 0.2
    // s, and two loops give the 0.4 s expected below.
    std::vector<AnimationFrame*> units{AnimationFrame::create(frames_[0], 1), AnimationFrame::create(frames_[1], 3)};
    auto* animation = Animation::create(units, 0.05f, 2); // one loop: 0.05 s of frame 0, 0.15 s of frame 1
    auto* animate = Animate::create(animation);
    EXPECT_FLOAT_EQ(animate->getDuration(), 0.4f);
    sprite->runAction(animate);
    std::string seen;
    for (int frame = 1; frame <= 24; ++frame) {
        frames(1);
        seen += char('0' + shownFrame(sprite));
    }
    // A loop is 12 steps. Frame 1 comes at step 3, and step 12 already belongs to the second loop,
    // so frame 0 shows for steps 12 to 14.
    EXPECT_EQ(seen, "001111111110001111111111");
}

TEST_F(AnimateTest, RestoresTheOriginalFrameOnlyAtItsNaturalEnd)
{
    Sprite* ended = addSprite();
    Sprite* removed = addSprite();
    // Both sprites start from frame 2, which the animation does not contain, so a restored frame
    // can be told from an animated one.
    ended->setSpriteFrame(frames_[2]);
    removed->setSpriteFrame(frames_[2]);
    auto* animation = Animation::createWithSpriteFrames({frames_[0], frames_[1]}, 0.1f);
    animation->setRestoreOriginalFrame(true);
    ended->runAction(Animate::create(animation));
    removed->runAction(Animate::create(animation));
    // Eight steps are 0.13 s, inside the second frame and short of the 0.2 s end.
    frames(8);
    EXPECT_EQ(shownFrame(ended), 1);
    // Stopping early must not restore: this sprite keeps frame 1, while the other one passes its
    // end at step 12 and goes back to frame 2.
    removed->stopAllActions();
    frames(10);
    EXPECT_EQ(shownFrame(ended), 2);
    EXPECT_EQ(shownFrame(removed), 1);
}

TEST_F(AnimateTest, RepeatedForeverCyclesTheFrames)
{
    Sprite* sprite = addSprite();
    sprite->runAction(RepeatForever::create(Animate::create(Animation::createWithSpriteFrames({frames_[0], frames_[1]}, 0.05f))));
    std::string seen;
    for (int frame = 1; frame <= 18; ++frame) {
        frames(1);
        seen += char('0' + shownFrame(sprite));
    }
    EXPECT_EQ(seen, "001110001110001110") << "each round after the first starts on frame 0 in the step that ends the round before";
}

TEST_F(AnimateTest, BurstThatRemovesItself)
{
    Sprite* sprite = addSprite();
    sprite->runAction(Sequence::create(Animate::create(Animation::createWithSpriteFrames(framePointers(), 0.1f)),
                                       RemoveSelf::create(), nullptr));
    // The animation lasts 24 steps, so the sprite must still be in the scene after 23. The removal
    // follows in the very step that ends the animation.
    frames(23);
    EXPECT_EQ(shownFrame(sprite), 3);
    EXPECT_EQ(sprite->getParent(), scene_.get());
    frames(1);
    // The scene is asked, not the sprite: the test holds a plain pointer to it, with no reference
    // to keep it alive after its removal.
    EXPECT_EQ(scene_->getChildrenCount(), 0u);
}

TEST_F(AnimateTest, ReverseShowsTheFramesBackwards)
{
    Sprite* sprite = addSprite();
    auto* animate = Animate::create(Animation::createWithSpriteFrames(framePointers(), 0.1f));
    sprite->runAction(animate->reverse());
    std::string seen;
    for (int frame = 1; frame <= 24; frame += 6) {
        frames(6);
        seen += char('0' + shownFrame(sprite));
    }
    // Sampled at steps 6, 12, 18 and 24. The reversed order is 3, 2, 1, 0, and at step 6 frame 3
    // has just given way to 2; the last 0 is frame 0 staying after the end.
    EXPECT_EQ(seen, "2100");
    EXPECT_EQ(Animate::create(nullptr), nullptr);
}

TEST_F(AnimateTest, FramesFromImageFiles)
{
    // The process id in the name keeps test processes that run at the same time out of each
    // other's directory.
    const std::filesystem::path dir = std::filesystem::temp_directory_path() /
                                      ("tobble-animate-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    Image image;
    ASSERT_TRUE(image.initWithRawData(std::vector<uint8_t>(8 * 4 * 4, 200), 8, 4));
    const std::string file = (dir / "frame.png").string();
    ASSERT_TRUE(image.saveToFile(file));

    auto* animation = Animation::create();
    EXPECT_EQ(animation->getLoops(), 1u);
    EXPECT_EQ(animation->getDelayPerUnit(), 0);
    animation->addSpriteFrameWithFile(file);
    animation->addSpriteFrameWithFile((dir / "missing.png").string()); // logged, nothing added
    animation->setDelayPerUnit(0.2f);
    // Fatal on a mismatch, because the next line indexes the first frame.
    ASSERT_EQ(animation->getFrames().size(), 1u);
    const Size size = animation->getFrames()[0]->getSpriteFrame()->getOriginalSize();
    EXPECT_EQ(size.width, 8);
    EXPECT_EQ(size.height, 4);
    EXPECT_FLOAT_EQ(Animate::create(animation)->getDuration(), 0.2f);
    std::filesystem::remove_all(dir);
}

} // namespace
