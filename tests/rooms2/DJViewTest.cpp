// The disco stage: pushed by the living room's drum over the paused living room, its discs (locked for 2 s,
// one playing at a time), the pet's dances, the close button and the back key, the hue light.
#include "Rooms2Fixture.h"

#include "rooms/CareView.h"
#include "rooms/DJView.h"
#include "rooms/DiscoShapeSprite.h"
#include "rooms/SpriteWithHue.h"
#include "platform/engine/DelayTime.h"
#include "platform/engine/Layer.h"
#include "platform/render/Image.h"
#include "platform/render/Renderer.h"

#include <cmath>
#include <cstring>
#include <set>

namespace {

// Opens the disco stage as a player would, by tapping the living room's drum, and checks it while
// the living room waits below it on the scene stack. openStage() fills living_ and stage_, which
// the tap helpers, dancer() and opacities() read, so it has to run before them. openStageAndWait()
// also steps past the time in which the discs are locked and clears the records, so later sound
// and host-call counts start at zero. Tests that leave the stage then compare the running scene
// with living_ to show that the same room came back.
class DJViewTest : public Rooms2Test {
protected:
    // The living room on a later visit (no first-visit fall), then the drum: the stage is running.
    DJView* openStage()
    {
        store()->setBoolForKey("CareViewFirstTime", true);
        store()->flush();
        living_ = enter<CareView>(1);
        if (!living_)
            return nullptr;
        tapRoom(living_, living_->drumButton()->getPosition());
        // The pushed scene has to be running before current() can find the stage as its first
        // layer.
        h().step();
        stage_ = current<DJView>();
        EXPECT_NE(stage_, nullptr);
        return stage_;
    }
    // The default of 2.1 s is just past the 2 s lock of the discs.
    DJView* openStageAndWait(double seconds = 2.1)
    {
        DJView* stage = openStage();
        h().stepSeconds(seconds);
        // Drops the drum's click and the rest of the opening, so that tests can compare the whole
        // list of played sounds.
        h().clearRecords();
        return stage;
    }
    // Discs are counted from 1 like their track files, while the array starts at 0: tapDisc(1)
    // taps discs[0], which plays "dj 1.mp3".
    void tapDisc(int n) { tapRoom(stage_, stage_->discs[n - 1]->getPosition()); }
    void tapClose() { tapRoom(stage_, stage_->closeButton->getPosition()); }
    eng::SkeletonAnimation* dancer() const { return stage_->pet->skeleton; }
    std::vector<int> opacities() const
    {
        std::vector<int> o;
        for (const eng::Sprite* disc : stage_->discs)
            o.push_back(disc->getOpacity());
        return o;
    }

    // Stays valid under the stage, because the stage is pushed and does not replace the living
    // room. stage_ below is a plain pointer too and must not be used once the stage has been
    // popped.
    CareView* living_ = nullptr;
    DJView* stage_ = nullptr;
};

TEST_F(DJViewTest, TheDrumPushesTheStageOverTheLivingRoom)
{
    ASSERT_NE(openStage(), nullptr);
    EXPECT_EQ(h().sceneHistory().back(), "DJView");
    EXPECT_EQ(playedCount("Other button.mp3"), 1);
    EXPECT_EQ(stage_->hud, nullptr);
    EXPECT_TRUE(isSwipeDisable);
    // Opening the stage does not raise this flag; pressing a disc does.
    EXPECT_FALSE(isDjView);
    EXPECT_EQ(stage_->pet->getPosition(), eng::Vec2(-25, -85));
    EXPECT_EQ(stage_->pet->getLocalZOrder(), 8);
    EXPECT_TRUE(dancer()->isVisible());
    EXPECT_FLOAT_EQ(dancer()->getScale(), 0.82f);
    EXPECT_FLOAT_EQ(stage_->getScaleY(), 0.8f);
    EXPECT_FLOAT_EQ(stage_->background->getScaleY(), 1.35f);
}

TEST_F(DJViewTest, SceneryStandsWhereTheStageSetsIt)
{
    ASSERT_NE(openStage(), nullptr);
    struct Place {
        const char* what;
        const eng::Node* node;
        eng::Vec2 position;
        int z;
    };
    // The discs stand 130 apart: 168 + 3 * 130 = 558 for the fourth.
    const Place places[] = {
        {"disc 1", stage_->discs[0], {168, -28}, 15},
        {"disc 2", stage_->discs[1], {298, -28}, 15},
        {"disc 3", stage_->discs[2], {428, -28}, 15},
        {"disc 4", stage_->discs[3], {558, -28}, 15},
        {"hue light", stage_->hueLight, {384, 1077}, 0},
        {"close button", stage_->closeButton, {707, 1064}, 25},
    };
    for (const Place& p : places) {
        SCOPED_TRACE(p.what);
        ASSERT_NE(p.node, nullptr);
        EXPECT_EQ(p.node->getPosition(), p.position);
        EXPECT_EQ(p.node->getLocalZOrder(), p.z);
    }
    EXPECT_FLOAT_EQ(stage_->hueLight->getHue(), 0);
    EXPECT_FLOAT_EQ(stage_->closeButton->getHue(), 0);

    // The two light stands: window-sized layers at y -110, the second mirrored about x 384.
    std::vector<const eng::Layer*> stands;
    // The pet is left out by pointer, so that only the two stands are collected. They come in
    // child order, the unmirrored one first.
    for (const eng::Node* child : stage_->getChildren())
        if (auto* layer = dynamic_cast<const eng::Layer*>(child); layer && child != stage_->pet)
            stands.push_back(layer);
    ASSERT_EQ(stands.size(), 2u);
    EXPECT_FLOAT_EQ(stands[0]->getPositionY(), -110);
    EXPECT_FLOAT_EQ(stands[0]->getScaleX(), 1);
    EXPECT_FLOAT_EQ(stands[1]->getScaleX(), -1);
    EXPECT_EQ(stands[0]->getLocalZOrder(), 10);
    // Mirrored about 384, the stand's local x 27 lands at 768 - 27 = 741 in the window.
    EXPECT_NEAR(stands[1]->convertToWorldSpace({27, 73}).x, 768 - 27, 1e-3);
}

TEST_F(DJViewTest, TheLivingRoomBelowWaitsPausedWithItsHub)
{
    ASSERT_NE(openStage(), nullptr);
    HUDLayer* hud = living_->hud;
    const float care = meter(hud, 112);
    const int ticks = hud->tickCount;
    // A running hub rewrites every meter key each frame: a value written now must survive the stage.
    storeMeter(115, 33);
    // Longer than the 35 s in which a running hub lowers the care meter, so a hub that kept
    // running would show at least one fall.
    h().stepSeconds(60);
    EXPECT_EQ(hud->tickCount, ticks);
    EXPECT_FLOAT_EQ(meter(hud, 112), care) << "the care meter falls every 35 s while its hub runs";
    EXPECT_FLOAT_EQ(storedMeter(115), 33);

    h().back();
    h().step();
    EXPECT_EQ(current<CareView>(), living_);
    h().stepSeconds(1);
    // One second after the return there is exactly one more tick: the paused minute is not made up
    // for.
    EXPECT_EQ(hud->tickCount, ticks + 1);
    // The resumed hub has written its own value over the 33 stored above.
    EXPECT_FLOAT_EQ(storedMeter(115), meter(hud, 115));
    // The living room's set-up leaves this flag false, so the stage's true would be gone if the
    // set-up had run again.
    EXPECT_TRUE(isSwipeDisable) << "the living room's set-up does not run again";
}

TEST_F(DJViewTest, NoDiscReactsInTheFirstTwoSeconds)
{
    ASSERT_NE(openStage(), nullptr);
    h().clearRecords();
    h().stepSeconds(1.5);
    tapDisc(1);
    EXPECT_TRUE(played().empty());
    EXPECT_FALSE(isDjView);
    // 255 is a disc that is not chosen; the playing one drops to 150.
    EXPECT_EQ(opacities(), (std::vector<int>{255, 255, 255, 255}));

    // Together with the 1.5 s above and the frames of the first tap, this passes the 2 s lock.
    h().stepSeconds(0.5);
    tapDisc(1);
    EXPECT_EQ(played(), (std::vector<std::string>{"Other button.mp3", "dj 1.mp3"}));
}

TEST_F(DJViewTest, ADiscPlaysItsTrackAndThePetDances)
{
    ASSERT_NE(openStageAndWait(), nullptr);
    // Gives the dancer an action that would far outlast the test, so the count of 0 further down
    // shows that the disc press stopped it.
    dancer()->runAction(eng::DelayTime::create(30));
    // Press and release are split to show that the flags are already set while the finger is down.
    pressRoom(stage_, stage_->discs[1]->getPosition());
    EXPECT_TRUE(isDjView);
    EXPECT_TRUE(disableTapAnimation);
    releaseRoom(stage_, stage_->discs[1]->getPosition());

    EXPECT_EQ(played(), (std::vector<std::string>{"Other button.mp3", "dj 2.mp3"}));
    EXPECT_TRUE(looping("dj 2.mp3"));
    EXPECT_NE(stage_->trackSoundId, 0u);
    EXPECT_EQ(opacities(), (std::vector<int>{255, 150, 255, 255}));
    EXPECT_GE(hostCalls("stopListnening"), 1);
    EXPECT_EQ(playing(dancer()), "Dance2");
    EXPECT_EQ(trackLength(dancer()), 200);
    EXPECT_EQ(dancer()->getNumberOfRunningActions(), 0u) << "the pet's own actions were stopped";

    // The press pulse, stepped from the press frame on: 10 degrees and 0.9 after 0.15 s (9 frames), back
    // to 0 and 1 after 0.3 s.
    h().step(7);
    EXPECT_NEAR(stage_->discs[1]->getRotation(), 10, 1e-3);
    EXPECT_NEAR(stage_->discs[1]->getScale(), 0.9f, 1e-4);
    h().stepSeconds(0.15);
    EXPECT_NEAR(stage_->discs[1]->getRotation(), 0, 1e-3);
    EXPECT_NEAR(stage_->discs[1]->getScale(), 1, 1e-4);

    // The dances follow one another.
    h().stepSeconds(2.0);
    EXPECT_EQ(playing(dancer()), "Dance2");
    // About 2.3 s after the press the first of the 200 queued dances has ended and the next one,
    // the same dance, has taken over.
    EXPECT_EQ(trackLength(dancer()), 199);
}

TEST_F(DJViewTest, AnotherDiscSwitchesTrackAndDance)
{
    ASSERT_NE(openStageAndWait(), nullptr);
    tapDisc(1);
    h().stepSeconds(1);
    // Compares the whole list, so a second looping track would fail here too.
    EXPECT_EQ(h().effectsLooping(), (std::vector<std::string>{"dj 1.mp3"}));
    tapDisc(3);
    EXPECT_EQ(h().effectsLooping(), (std::vector<std::string>{"dj 3.mp3"}));
    EXPECT_FALSE(sounding("dj 1.mp3"));
    EXPECT_EQ(opacities(), (std::vector<int>{255, 255, 150, 255}));
    EXPECT_EQ(playing(dancer()), "Dance3");
    // Again 200: the new dance replaces what was left of the old queue and is not added behind it.
    EXPECT_EQ(trackLength(dancer()), 200);
}

TEST_F(DJViewTest, ADiscThatCannotBeChosenDoesNothing)
{
    ASSERT_NE(openStageAndWait(), nullptr);
    tapDisc(1);
    h().clearRecords();
    tapDisc(1);
    EXPECT_TRUE(played().empty()) << "the playing disc (opacity 150)";

    // Frees disc 1, since only the playing disc is blocked by its opacity. The taps take only a
    // few frames, so the 0.3 s pulse from disc 1's first tap is still running at the next one.
    tapDisc(2);
    h().clearRecords();
    tapDisc(1);
    EXPECT_TRUE(played().empty()) << "disc 1 is free again but still pulsing";
    h().stepSeconds(0.3);
    tapDisc(1);
    EXPECT_EQ(playedCount("dj 1.mp3"), 1);
}

TEST_F(DJViewTest, TheCloseButtonPopsBackAndListeningResumes)
{
    ASSERT_NE(openStageAndWait(), nullptr);
    tapDisc(4);
    h().clearRecords();
    tapClose();
    h().step();
    EXPECT_EQ(current<CareView>(), living_);
    EXPECT_FALSE(isDjView);
    // The close button resumes listening, which the back key does not do.
    EXPECT_EQ(hostCalls("startListening"), 1);
    EXPECT_EQ(h().stopAllEffectsCount(), 1);
    EXPECT_FALSE(sounding("dj 4.mp3"));
    EXPECT_EQ(played(), (std::vector<std::string>{"Other button.mp3"}));
}

TEST_F(DJViewTest, ATouchFromADiscToTheCloseButtonChoosesAndCloses)
{
    ASSERT_NE(openStageAndWait(), nullptr);
    // Discs act on the press and the close button on the release, so a single touch can trigger
    // both. The track must start first and then be stopped by the closing.
    pressRoom(stage_, stage_->discs[0]->getPosition());
    EXPECT_TRUE(looping("dj 1.mp3"));
    releaseRoom(stage_, stage_->closeButton->getPosition());
    h().step();
    EXPECT_EQ(current<CareView>(), living_);
    EXPECT_FALSE(sounding("dj 1.mp3"));
}

TEST_F(DJViewTest, TheBackKeyPopsWithoutClickOrListening)
{
    ASSERT_NE(openStage(), nullptr);
    h().back();
    h().step();
    EXPECT_EQ(current<DJView>(), stage_) << "no back key in the first second";

    // Passes both the one second before the back key works and the two seconds before the discs
    // do.
    h().stepSeconds(2.1);
    tapDisc(1);
    h().clearRecords();
    otherKey();
    EXPECT_EQ(current<DJView>(), stage_);
    h().back();
    h().step();
    EXPECT_EQ(current<CareView>(), living_);
    EXPECT_FALSE(isDjView);
    EXPECT_EQ(hostCalls("startListening"), 0);
    EXPECT_TRUE(played().empty());
    EXPECT_FALSE(sounding("dj 1.mp3"));
}

TEST_F(DJViewTest, CloseAndBackKeyInOneFramePopOnlyTheStage)
{
    ASSERT_NE(openStageAndWait(), nullptr);
    eng::GLView* view = eng::Director::getInstance()->getOpenGLView();
    const eng::Vec2 close = toWindow(stage_, stage_->closeButton->getPosition());
    // The touch goes down here and the back key in the same frame, so that both can be let go
    // together below.
    h().press(close.x, close.y);
    view->queueKey(eng::EventKeyboard::KeyCode::KEY_BACK, true);
    h().step();
    // Both releases are handed straight to the view so that one frame handles them; the harness
    // calls would spread them over several. The close button and the back key each pop the stage,
    // and a second pop would take the living room off the stack as well.
    view->handleTouchesEnd(0, close.x, close.y);
    view->queueKey(eng::EventKeyboard::KeyCode::KEY_BACK, false);
    h().step();
    h().step();
    EXPECT_EQ(current<CareView>(), living_) << "the living room stays on the stack";
}

TEST_F(DJViewTest, TheLightTakesANewWholeHueEveryFourTenthsOfASecond)
{
    ASSERT_NE(openStage(), nullptr);
    SpriteWithHue* light = stage_->hueLight;
    ASSERT_NE(light, nullptr);
    std::set<float> hues;
    float last = light->getHue();
    int changes = 0;
    // 240 frames are 4 s, and 4 / 0.4 gives the ten changes. A draw equal to the hue before it is
    // not seen as a change, so the lower bound of 8 leaves room for two repeats.
    for (int frame = 0; frame < 240; ++frame) {
        h().step();
        const float hue = light->getHue();
        if (hue != last) {
            ++changes;
            last = hue;
        }
        hues.insert(hue);
        EXPECT_EQ(hue, std::floor(hue));
        EXPECT_GE(hue, 0);
        EXPECT_LT(hue, 100);
        // The uploaded matrix is the hue rotation of the hue shown (full opacity).
        float want[3][3];
        hueMatrix(want, hue);
        // Compared byte by byte, so the sprite's matrix must come out exactly as hueMatrix
        // computes it; a reordered float calculation could already fail here.
        EXPECT_EQ(std::memcmp(want, light->getColorMatrix(), sizeof(want)), 0);
    }
    // 4 s: ten changes, unless a draw repeats the hue before it.
    EXPECT_GE(changes, 8);
    EXPECT_LE(changes, 10);
    EXPECT_GE(hues.size(), 5u);
    EXPECT_FLOAT_EQ(stage_->closeButton->getHue(), 0) << "the close button keeps its colours";
}

TEST_F(DJViewTest, TheHueShiftShowsOnScreen)
{
    ASSERT_NE(openStage(), nullptr);
    SpriteWithHue* light = stage_->hueLight;
    ASSERT_NE(light, nullptr);
    // A point of the light's own picture, left of its label.
    const eng::Vec2 world = light->convertToWorldSpace({40, light->getContentSize().height / 2});
    auto pixelAt = [&](float hue) {
        light->setHue(hue);
        EXPECT_TRUE(h().renderFrame());
        eng::RefPtr<eng::Image> frame = eng::Renderer::getInstance()->readPixels();
        EXPECT_NE(frame.get(), nullptr);
        // World y grows upwards while the image's rows run downwards, hence height - 1 - y.
        const uint32_t p = frame->pixelRGBA(int(world.x), frame->getHeight() - 1 - int(world.y));
        // Red is in the highest byte, then green and blue; the lowest byte is left out.
        return std::array<int, 3>{int(p >> 24), int((p >> 16) & 255), int((p >> 8) & 255)};
    };
    const auto plain = pixelAt(0);
    // Two thirds of pi: the hue is an angle in radians, a third of a full turn here.
    const auto turned = pixelAt(2.0943951f);
    // A third of a turn: red shows as green, green as blue, blue as red.
    EXPECT_NEAR(turned[1], plain[0], 3);
    EXPECT_NEAR(turned[2], plain[1], 3);
    EXPECT_NEAR(turned[0], plain[2], 3);
    // A grey pixel has three equal channels and would pass the checks above without any turn, so
    // the chosen point has to be coloured.
    EXPECT_NE(turned, plain);
}

TEST_F(DJViewTest, TheShapeSpritesLoopThroughSixtyImages)
{
    ASSERT_NE(openStage(), nullptr);
    std::vector<DiscoShapeSprite*> shapes = h().findAll<DiscoShapeSprite>();
    ASSERT_EQ(shapes.size(), 2u);
    // The three zeros are a fixed part of the name and not padding to a width, so the number part
    // grows from four to five digits at image 10.
    EXPECT_EQ(DiscoShapeSprite::imageName(9), "Shape Layer 1 Comp 1_0009.png");
    EXPECT_EQ(DiscoShapeSprite::imageName(10), "Shape Layer 1 Comp 1_00010.png");
    EXPECT_EQ(shapes[0]->getOpacity(), 150);
    EXPECT_FLOAT_EQ(shapes[0]->getScaleX(), 0.7f);
    EXPECT_FLOAT_EQ(shapes[1]->getScaleY(), 0.2f);
    // Sprite B (0.05 s per image) shows the loop's images in order from its first step on.
    std::vector<const eng::Texture2D*> seen;
    // 40 frames are about 0.67 s. At 0.05 s, or 3 frames, per image that shows around 13 images,
    // enough for the ten compared below.
    for (int frame = 0; frame < 40; ++frame) {
        // Stores a texture only when it changes, so an image shown for several frames is listed
        // once.
        if (seen.empty() || seen.back() != shapes[1]->getTexture())
            seen.push_back(shapes[1]->getTexture());
        h().step();
    }
    // The cache returns the same texture object for an image that is already loaded, so comparing
    // pointers is enough to identify the image.
    auto texture = [](int n) {
        return eng::TextureCache::getInstance()->addImage(
            eng::FileUtils::getInstance()->fullPathForFilename(DiscoShapeSprite::imageName(n)));
    };
    const auto first = std::find(seen.begin(), seen.end(), texture(1));
    // One other texture may come before image 1, the one shown before the loop's first step.
    ASSERT_LE(first - seen.begin(), 1) << "the loop starts at image 1";
    // Makes sure that the loop below, which indexes from the first match, stays within the list;
    // it also fails if image 1 was never seen.
    ASSERT_GE(seen.end() - first, 10);
    for (int n = 1; n <= 10; ++n) {
        SCOPED_TRACE(n);
        EXPECT_EQ(first[n - 1], texture(n));
    }
}

} // namespace
