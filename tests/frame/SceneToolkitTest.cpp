// The shared scene functions: slots, animation lengths, debug listings, tap sound, press pulse, sprites,
// particles and formatted numbers.
#include "FrameFixture.h"
#include "TestSkeleton.h"

#include "frame/SceneToolkit.h"
#include "platform/engine/GLView.h"
#include "platform/engine/Layer.h"
#include "platform/engine/ParticleSystemQuad.h"
#include "platform/engine/Scene.h"
#include "platform/engine/Sprite.h"
#include "platform/render/Image.h"

// Exercises the shared scene helpers on a small scene with a layer and a skeleton made for the
// test, and reads the results back from the nodes, the log and the recorded audio. Slot names and
// animation lengths are chosen so that near misses, duplicates and zero lengths occur. Helpers
// that take a node or skeleton are also called with null, which they must accept. The window
// factors and the number formatting need no scene and are tested without the fixture.
class ToolkitTest : public FrameTest {
protected:
    void SetUp() override
    {
        FrameTest::SetUp();
        scene_ = eng::Scene::create();
        layer_ = eng::Layer::create();
        scene_->addChild(layer_);
        eng::Director::getInstance()->runWithScene(scene_);
        step();
        skeleton_ = makeTestSkeleton({"1_Cap", "10_Cap", "0_Cap_upper_part", "0_CAP", "body", "Cap"},
                                     {{"Idle", 1.5f}, {"Dup", 0.25f}, {"Dup", 2.0f}, {"Blink", 0.0f}});
        ASSERT_NE(skeleton_, nullptr);
        layer_->addChild(skeleton_);
    }

    // The slot is dereferenced without a check, so the name must be one that SetUp() gave the
    // skeleton.
    float alpha(const char* slot) { return skeleton_->findSlot(slot)->getColor().a; }

    eng::Scene* scene_ = nullptr;
    eng::Layer* layer_ = nullptr;
    eng::SkeletonAnimation* skeleton_ = nullptr;
};

TEST_F(ToolkitTest, HideSlotSubStrIsAPlainCaseSensitiveSubstringTest)
{
    // Three different colour parts and an alpha below 1, so that a helper overwriting the whole
    // colour would be noticed.
    skeleton_->findSlot("1_Cap")->getColor() = eng::Color4F(0.2f, 0.4f, 0.6f, 0.8f);
    HideSlotSubStr(skeleton_, "_Cap");
    struct SlotCase {
        const char* slot;
        float alpha;
    };
    // "10_Cap" and "0_Cap_upper_part" match although the text sits at different places in the
    // name. "0_CAP" differs in case and "Cap" lacks the underscore, so both stay visible.
    for (const SlotCase& c : {SlotCase{"1_Cap", 0}, {"10_Cap", 0}, {"0_Cap_upper_part", 0}, {"0_CAP", 1},
                              {"body", 1}, {"Cap", 1}}) {
        SCOPED_TRACE(c.slot);
        EXPECT_EQ(alpha(c.slot), c.alpha);
    }
    const eng::Color4F& kept = skeleton_->findSlot("1_Cap")->getColor();
    EXPECT_EQ((std::vector<float>{kept.r, kept.g, kept.b}), (std::vector<float>{0.2f, 0.4f, 0.6f}))
        << "only the alpha changes";

    HideSlotSubStr(nullptr, "_Cap");  // no skeleton: nothing
    // An empty text therefore hides the whole skeleton, including "body", which the call above
    // left alone.
    HideSlotSubStr(skeleton_, "");     // every name contains the empty text
    EXPECT_EQ(alpha("body"), 0);
}

TEST_F(ToolkitTest, ShowAndHideSlotMatchExactNamesOnly)
{
    HideSlot(skeleton_, "body");
    EXPECT_EQ(alpha("body"), 0);
    EXPECT_EQ(alpha("Cap"), 1);
    ShowSlot(skeleton_, "body");
    EXPECT_EQ(alpha("body"), 1);

    // "body" is visible again by now, so the loop below finds an alpha of 1 everywhere unless one
    // of these near misses took effect.
    HideSlot(skeleton_, "Body");  // case differs: no such slot
    HideSlot(skeleton_, "bod");
    HideSlot(skeleton_, "missing");
    HideSlot(nullptr, "body");
    ShowSlot(nullptr, "body");
    for (const auto& slot : skeleton_->getSkeleton()->getSlots())
        EXPECT_EQ(slot->getColor().a, 1) << slot->getName();

    // Showing a slot sets its alpha to 1 whatever it was, here 0.3; an earlier partial
    // transparency is not brought back.
    skeleton_->findSlot("Cap")->getColor() = eng::Color4F(0.5f, 0.5f, 0.5f, 0.3f);
    ShowSlot(skeleton_, "Cap");
    EXPECT_EQ(skeleton_->findSlot("Cap")->getColor(), eng::Color4F(0.5f, 0.5f, 0.5f, 1.0f));
}

TEST_F(ToolkitTest, AnimationDurationOfTheFirstExactMatch)
{
    struct DurationCase {
        const char* name;
        float seconds;
    };
    // "Dup" exists with 0.25 and 2.0 seconds and the first one counts. "Blink" exists with length
    // 0, so a caller cannot tell from a result of 0 whether the animation is missing.
    for (const DurationCase& c : {DurationCase{"Idle", 1.5f}, {"Dup", 0.25f}, {"Blink", 0}, {"idle", 0},
                                  {"Missing", 0}, {"", 0}}) {
        SCOPED_TRACE(c.name);
        EXPECT_FLOAT_EQ(GetAnimationDuration(skeleton_, c.name), c.seconds);
    }
    EXPECT_FLOAT_EQ(GetAnimationDuration(nullptr, "Idle"), 0);
}

TEST_F(ToolkitTest, DebugListingsLogOneNamePerLineInDataOrder)
{
    // The log is not cleared beforehand, so the set-up must not leave any texts in it. Both "Dup"
    // entries are listed; names are not merged.
    PrintAllAnimation(skeleton_);
    EXPECT_EQ(logTexts(), (std::vector<std::string>{"Idle", "Dup", "Dup", "Blink"}));
    clearLog();
    PrintAllSlots(skeleton_);
    EXPECT_EQ(logTexts(), (std::vector<std::string>{"1_Cap", "10_Cap", "0_Cap_upper_part", "0_CAP", "body", "Cap"}));
    clearLog();
    PrintAllBones(skeleton_);
    // The bones come from the test skeleton itself and are independent of the slot names handed to
    // it.
    EXPECT_EQ(logTexts(), (std::vector<std::string>{"root", "body", "head"}));
    clearLog();
    PrintAllBones(nullptr);
    EXPECT_TRUE(logTexts().empty());
}

TEST_F(ToolkitTest, TapSoundPlaysTheButtonSoundOnce)
{
    // Removes whatever the set-up made the audio backend record, so the single event counted below
    // is the tap.
    audio()->clearEvents();
    TapSound();
    ASSERT_EQ(audio()->events().size(), 1u);
    const auto& play = audio()->events()[0];
    EXPECT_EQ(play.op, eng::RecordingAudioBackend::Op::PlayEffect);
    EXPECT_EQ(audio()->playedEffectNames(), std::vector<std::string>{"Other button.mp3"});
    EXPECT_FALSE(play.loop);
    EXPECT_FLOAT_EQ(play.value, 1.0f) << "gain";
    ASSERT_EQ(audio()->playingEffects().size(), 1u);
    EXPECT_FLOAT_EQ(audio()->playingEffects()[0].pitch, 1.0f);
    EXPECT_FLOAT_EQ(audio()->playingEffects()[0].pan, 0.0f);
}

TEST_F(ToolkitTest, PressPulseEndsAtTheDesignScaleWhateverTheStart)
{
    // Starting below, at and above the final scale shows that the pulse works towards fixed sizes
    // and does not multiply the scale it finds.
    for (float start : {0.8f, 1.0f, 1.3f}) {
        SCOPED_TRACE(start);
        eng::Sprite* button = eng::Sprite::create();
        layer_->addChild(button);
        button->setScale(start);
        ScaleInOutEffectOnce(button);
        ASSERT_NE(button->getActionByTag(kScaleInOutEffectTag), nullptr);
        // The pulse takes 0.4 seconds, which is 24 frames here. After 12 of them it is at its peak
        // of 1.1, and after the other 12 it is back at 1.0 and its action is gone.
        step(12);
        EXPECT_FLOAT_EQ(button->getScaleX(), 1.1f);
        EXPECT_FLOAT_EQ(button->getScaleY(), 1.1f);
        step(12);
        EXPECT_FLOAT_EQ(button->getScaleX(), 1.0f);
        EXPECT_FLOAT_EQ(button->getScaleY(), 1.0f);
        EXPECT_EQ(button->getActionByTag(kScaleInOutEffectTag), nullptr) << "finished after 0.4 s";
    }
    ScaleInOutEffectOnce(nullptr);
}

TEST_F(ToolkitTest, CreateSpritePlacesAndScalesByTheWindowFactors)
{
    eng::Image image;
    // 20 by 10 pixels with four bytes each, 800 bytes in total. The width of 20 is what shows
    // later that the picture was really loaded.
    ASSERT_TRUE(image.initWithRawData(std::vector<uint8_t>(20 * 10 * 4, 255), 20, 10));
    ASSERT_TRUE(image.saveToFile(asset("Button.png")));

    eng::Sprite* onLayer = createSprite(layer_, "Button.png", 100, 200, 7);
    ASSERT_NE(onLayer, nullptr);
    EXPECT_EQ(onLayer->getParent(), layer_);
    EXPECT_EQ(onLayer->getLocalZOrder(), 7);
    EXPECT_FLOAT_EQ(onLayer->getPosition().x, 100);
    EXPECT_FLOAT_EQ(onLayer->getPosition().y, 200);
    // The window factors are 1 in the fixture's window, so the scale is 1 and the position arrives
    // unchanged.
    EXPECT_FLOAT_EQ(onLayer->getScaleX(), 1);
    EXPECT_FLOAT_EQ(onLayer->getScaleY(), 1);
    EXPECT_FLOAT_EQ(onLayer->getContentSize().width, 20);

    // The parent may be any node: here the sprite made above takes a child, with a z-order below
    // zero.
    eng::Sprite* onSprite = createSprite(onLayer, "Button.png", 5, 6, -1);
    EXPECT_EQ(onSprite->getParent(), onLayer);

    eng::Sprite* missing = createSprite(layer_, "NoSuchImage.png", 10, 20, 0);
    ASSERT_NE(missing, nullptr) << "callers always get a sprite";
    EXPECT_EQ(missing->getParent(), layer_);
    EXPECT_FLOAT_EQ(missing->getContentSize().width, 0);
    // The box of a sprite without a picture has no size, but its edges count as inside, so a test
    // at exactly its own position still succeeds.
    EXPECT_TRUE(missing->getBoundingBox().containsPoint(eng::Vec2(10, 20)));

    // Without a parent the sprite is still made, but it is attached to nothing.
    eng::Sprite* orphan = createSprite(nullptr, "Button.png", 1, 2, 0);
    ASSERT_NE(orphan, nullptr);
    EXPECT_EQ(orphan->getParent(), nullptr);
}

TEST(WindowFactors, FollowTheWindowShape)
{
    struct FactorCase {
        float width, height, x, y;
    };
    // The shorter side is divided by 768 and the longer by 1024, so 1536 by 2048 gives 1536/768 =
    // 2 and 2048/1024 = 2. In a square window neither side is shorter and both are divided by
    // 1024.
    const FactorCase kCases[] = {
        {768, 1024, 1, 1},        // the design resolution
        {1536, 2048, 2, 2},       // portrait, twice the size
        {1024, 768, 1, 1},        // landscape: x over 1024, y over 768
        {1024, 1024, 1, 1},       // square: both over 1024
    };
    for (const FactorCase& c : kCases) {
        SCOPED_TRACE(testing::Message() << c.width << "x" << c.height);
        // Drops the view of the previous row before a new one with another shape is set.
        eng::Director::getInstance()->reset();
        eng::GLView* view = eng::GLView::create("factors");
        view->setDesignResolutionSize(c.width, c.height, eng::ResolutionPolicy::EXACT_FIT);
        eng::Director::getInstance()->setOpenGLView(view);
        EXPECT_FLOAT_EQ(windowFactorX(), c.x);
        EXPECT_FLOAT_EQ(windowFactorY(), c.y);
    }
    // Leaves no view behind for later tests, and also sets up the last case: without a window the
    // factors are 1, so sizes multiplied by them stay as they are.
    eng::Director::getInstance()->reset();
    EXPECT_FLOAT_EQ(windowFactorX(), 1) << "no window yet";
    EXPECT_FLOAT_EQ(windowFactorY(), 1);
}

TEST(FormatedString, FormatsOneIntAndRefusesAnythingElse)
{
    struct FormatCase {
        const char* format;
        int number;
        const char* text;
    };
    // The format must hold exactly one conversion that takes a plain int; otherwise it comes back
    // unchanged. "%d%%" passes because "%%" uses up no number. "%ld" would read a long and "%*d" a
    // second int for the width, which printf-style functions must not do with a single int.
    const FormatCase kCases[] = {
        {"View%d", 112, "View112"},
        {"LastPercentage%d", 117, "LastPercentage117"},
        {"PaintView_Color_%d.png", 3, "PaintView_Color_3.png"},
        {"%03d", 7, "007"},
        {"%-4d|", 5, "5   |"},
        {"%d%%", 50, "50%"},
        {"%x", 255, "ff"},
        {"%d", -2147483647 - 1, "-2147483648"},
        {"Food_%d_Item_%d", 3, "Food_%d_Item_%d"},  // two conversions for one number: refused
        {"%s", 3, "%s"},
        {"%ld", 3, "%ld"},
        {"%*d", 3, "%*d"},
        {"plain", 3, "plain"},
        {"%", 3, "%"},
    };
    for (const FormatCase& c : kCases) {
        SCOPED_TRACE(c.format);
        EXPECT_EQ(getFormatedString(c.format, c.number), c.text);
    }
}

TEST_F(ToolkitTest, AddParticlePlacesTheSystemWithItsSwitches)
{
    // A minimal emitter definition: a few keys, the rest defaults.
    std::ofstream(asset("Sparkle.plist"))
        << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\"><dict>"
           "<key>maxParticles</key><integer>20</integer><key>duration</key><real>0.5</real>"
           "<key>particleLifespan</key><real>0.2</real><key>emitterType</key><integer>0</integer>"
           "</dict></plist>\n";
    struct ParticleCase {
        bool stopAtOnce;
        bool removeWhenFinished;
        int z;
    };
    // The last row stops the system at once and also asks for its removal when finished. It must
    // still hang on the layer when the call returns, as the caller gets a pointer to it.
    for (const ParticleCase& c : {ParticleCase{false, true, 3}, {true, false, -2}, {true, true, 0}}) {
        SCOPED_TRACE(testing::Message() << c.stopAtOnce << c.removeWhenFinished << c.z);
        eng::ParticleSystemQuad* p = AddParticle(layer_, "Sparkle.plist", eng::Vec2(100, 200), c.stopAtOnce,
                                                 c.removeWhenFinished, c.z);
        ASSERT_NE(p, nullptr);
        EXPECT_EQ(p->getParent(), layer_);
        EXPECT_EQ(p->getLocalZOrder(), c.z);
        EXPECT_FLOAT_EQ(p->getPosition().x, 100);
        EXPECT_FLOAT_EQ(p->getPosition().y, 200);
        EXPECT_EQ(p->isActive(), !c.stopAtOnce);
        EXPECT_EQ(p->isAutoRemoveOnFinish(), c.removeWhenFinished);
    }
    // Unlike createSprite(), a missing file gives null here, so callers have to check the result
    // before using it.
    EXPECT_EQ(AddParticle(layer_, "NoSuchParticles.plist", eng::Vec2(), false, true, 0), nullptr);
    // A null parent is no failure: the system is made and returned without being attached.
    eng::ParticleSystemQuad* loose = AddParticle(nullptr, "Sparkle.plist", eng::Vec2(1, 2), false, true, 0);
    ASSERT_NE(loose, nullptr);
    EXPECT_EQ(loose->getParent(), nullptr);
}
