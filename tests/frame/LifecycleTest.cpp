// The background and foreground hooks: engine, effects, music and, while the rhyme player is open, its video.
#include "FrameFixture.h"

#include <filesystem>

#include "platform/engine/DelayTime.h"
#include "platform/engine/Layer.h"
#include "platform/engine/MoveBy.h"
#include "platform/engine/Scene.h"
#include "platform/video/VideoPlayer.h"

// Puts a playing video, a moving node, looping music and a looping effect into the launched game,
// then calls the application's background and foreground hooks and compares the state around them.
// The globals music, effects, isRhymesView and _videoPlayer decide what the hooks restore or
// touch, so the tests set them after the set-up and before the first hook. The last test turns to
// the settings store and checks that going to the background writes pending values into the main
// file.
class LifecycleTest : public FrameTest {
protected:
    void SetUp() override
    {
        // The base set-up and the launch come first, because the layer is added to the running
        // scene, which must exist by then.
        FrameTest::SetUp();
        launch();
        step();
        layer_ = eng::Layer::create();
        eng::Director::getInstance()->getRunningScene()->addChild(layer_);
        video_ = eng::VideoPlayer::create();
        video_->setFileName(std::string(TOBBLE_ASSET_DIR) + "/videos/Twinkal.3gp");
        // The video must still be playing after both 30-frame runs of the test, so its length is
        // set well beyond them.
        video_->setPlaybackLengthForTesting(100);
        layer_->addChild(video_);
        video_->addEventListener([this](eng::Ref*, eng::VideoPlayer::EventType e) { videoEvents_.push_back(e); });
        video_->play();
        mover_ = eng::Node::create();
        layer_->addChild(mover_);
        // 600 units in 10 seconds is 60 a second, so the 30-frame runs neither finish the move nor
        // leave it too small to notice.
        mover_->runAction(eng::MoveBy::create(10, eng::Vec2(600, 0)));
        mover_->schedule([this](float) { ++ticks_; }, "tick");
        eng::SimpleAudioEngine* sound = eng::SimpleAudioEngine::getInstance();
        sound->playBackgroundMusic("Loop.mp3", true);
        // Looped, so that the effect is still there to be found by its id after the hooks and the
        // steps.
        effect_ = sound->playEffect("Loop.mp3", true);
        step();
        // Forgets the events of starting the video, which leaves the list to what the hooks cause.
        videoEvents_.clear();
    }

    // The nodes belong to the scene's tree; these pointers are good until TearDown() and are set
    // afresh by the next SetUp().
    eng::Layer* layer_ = nullptr;
    eng::VideoPlayer* video_ = nullptr;
    eng::Node* mover_ = nullptr;
    unsigned effect_ = 0;
    int ticks_ = 0;  // per-frame schedule on mover_
    std::vector<eng::VideoPlayer::EventType> videoEvents_;
};

TEST_F(LifecycleTest, BackgroundPausesEverythingAndForegroundRestoresBySoundFlags)
{
    struct HookCase {
        const char* what;
        int music;
        bool rhymesOpen;
        bool playerSet;
        float musicVolumeAfter;
        bool videoPausedInBackground;
    };
    // The video is paused when the rhyme player is open and a widget is set; the last two rows
    // take away one of these conditions each. The second row separates music that has been resumed
    // from music that can be heard.
    const HookCase kCases[] = {
        {"sound on, rhyme player open", 1, true, true, 1.0f, true},
        {"sound off keeps the music silent", 0, true, true, 0.0f, true},
        {"player closed: an old widget is left alone", 1, false, true, 1.0f, false},
        {"player open but no widget yet", 1, true, false, 1.0f, false},
    };
    for (const HookCase& c : kCases) {
        SCOPED_TRACE(c.what);
        TearDown();
        SetUp();
        // Set after SetUp(), since the launch happens in there, and before the hooks, which read
        // them.
        music = c.music;
        isRhymesView = c.rhymesOpen;
        _videoPlayer = c.playerSet ? video_ : nullptr;
        eng::SimpleAudioEngine* sound = eng::SimpleAudioEngine::getInstance();

        app()->applicationDidEnterBackground();
        EXPECT_TRUE(eng::Director::getInstance()->isPaused() || !eng::Director::getInstance()->isAnimating());
        EXPECT_FLOAT_EQ(sound->getEffectsVolume(), 0);
        EXPECT_FLOAT_EQ(sound->getBackgroundMusicVolume(), 0);
        EXPECT_TRUE(audio()->isMusicPaused());
        ASSERT_NE(audio()->findEffect(effect_), nullptr);
        EXPECT_TRUE(audio()->findEffect(effect_)->paused);
        EXPECT_EQ(video_->isPaused(), c.videoPausedInBackground);
        // In the rows where the hook leaves the video alone it still counts as playing here,
        // although its time stands still below.
        EXPECT_TRUE(video_->isPlaying() || video_->isPaused());

        // Positions and counters are taken after the background hook, so the 30 frames that follow
        // must not change them at all.
        const float x = mover_->getPosition().x;
        const double videoTime = video_->getCurrentTime();
        const int ticks = ticks_;
        step(30);
        EXPECT_FLOAT_EQ(mover_->getPosition().x, x) << "no actions run in the background";
        EXPECT_EQ(ticks_, ticks) << "no schedules run in the background";
        EXPECT_DOUBLE_EQ(video_->getCurrentTime(), videoTime);

        app()->applicationWillEnterForeground();
        EXPECT_FALSE(eng::Director::getInstance()->isPaused());
        EXPECT_TRUE(eng::Director::getInstance()->isAnimating());
        EXPECT_FLOAT_EQ(sound->getEffectsVolume(), 1.0f) << "effects is 1 in every process";
        // With music at 0 the volume stays 0, yet the next check wants the music unpaused: the
        // flag silences it through the volume and not by keeping it paused.
        EXPECT_FLOAT_EQ(sound->getBackgroundMusicVolume(), c.musicVolumeAfter);
        EXPECT_FALSE(audio()->isMusicPaused());
        EXPECT_FALSE(audio()->findEffect(effect_)->paused);
        EXPECT_TRUE(video_->isPlaying());
        if (c.videoPausedInBackground) {
            // Compared as a whole list, so a second pause or resume of the same video would fail
            // as well.
            EXPECT_EQ(videoEvents_, (std::vector<eng::VideoPlayer::EventType>{eng::VideoPlayer::EventType::PAUSED,
                                                                              eng::VideoPlayer::EventType::PLAYING}));
        } else {
            EXPECT_TRUE(videoEvents_.empty()) << "the hooks did not touch the video";
        }

        step(30);
        EXPECT_GT(mover_->getPosition().x, x) << "actions go on after the foreground hook";
        EXPECT_GT(ticks_, ticks) << "schedules go on after the foreground hook";
        EXPECT_GT(video_->getCurrentTime(), videoTime);
    }
}

TEST_F(LifecycleTest, ForegroundWithEffectsSwitchedOffLeavesTheirVolumeAtZero)
{
    // music keeps its start-up value, so the two volumes must come back independently of each
    // other: 0 for effects, 1 for music.
    effects = 0;
    app()->applicationDidEnterBackground();
    app()->applicationWillEnterForeground();
    EXPECT_FLOAT_EQ(eng::SimpleAudioEngine::getInstance()->getEffectsVolume(), 0);
    EXPECT_FLOAT_EQ(eng::SimpleAudioEngine::getInstance()->getBackgroundMusicVolume(), 1);
}

TEST_F(LifecycleTest, BackgroundPutsEverySetIntoTheStoreFileItself)
{
    // Inside a frame, as a button's handler would: the flush waits for the frame's end, which a game sent to
    // the background (and perhaps killed there) may never reach.
    store()->beginFrame();
    store()->setIntegerForKey("LastMinute", 42);
    store()->flush();
    // Called while the frame is still open, so the hook cannot count on the flush requested above
    // having happened.
    app()->applicationDidEnterBackground();
    store()->endFrame();
    const std::string path = store()->getFilePath();
    std::error_code ec;
    const auto walSize = std::filesystem::file_size(path + "-wal", ec);
    // A missing log file makes file_size() report an error, and that counts as empty too.
    EXPECT_EQ(ec ? 0 : walSize, 0u) << "the write-ahead log is folded in and emptied";

    // A copy of the main file alone holds the value.
    const std::string copy = path + ".copy";
    // The log is left behind on purpose: a value that was still waiting there would be missing
    // from the copy.
    std::filesystem::copy_file(path, copy);
    store()->close();
    ASSERT_TRUE(store()->open(copy));
    EXPECT_EQ(store()->getIntegerForKey("LastMinute"), 42);
    store()->close();
    // Goes back to the original file, so the fixture ends with the store it began with.
    ASSERT_TRUE(store()->open(path));
}
