// The video widget under the harness: its states and events, frame-exact completion, where its length comes
// from, what stops its clock (pause, a covered scene, a paused director), a missing file, and its drawing.
#include "testing/HarnessFixture.h"

#include "platform/engine/Director.h"
#include "platform/render/Image.h"
#include "platform/video/VideoPlayer.h"

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <utility>

namespace {

using eng::VideoPlayer;
using Ev = VideoPlayer::EventType;

const char* name(Ev e)
{
    switch (e) {
    case Ev::PLAYING: return "PLAYING";
    case Ev::PAUSED: return "PAUSED";
    case Ev::STOPPED: return "STOPPED";
    case Ev::COMPLETED: return "COMPLETED";
    case Ev::ERROR: return "ERROR";
    }
    return "?";
}

class VideoPlayerTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        harness_ = std::make_unique<eng::Harness>(harness_fixture::fixtureConfig());
        video_ = VideoPlayer::create();
        video_->setContentSize(eng::Size(768, 1024));
        video_->addEventListener([this](eng::Ref* sender, Ev e) {
            EXPECT_EQ(sender, video_);
            events_.push_back(name(e));
        });
        layer()->addChild(video_);
    }
    void TearDown() override { harness_.reset(); }

    eng::Node* layer() const { return harness_->find<harness_fixture::FixtureLayer>(); }

    // A file in the writable directory; returns its full path.
    std::string file(const std::string& fileName) const
    {
        const std::string path = harness_->dataDir() + fileName;
        std::ofstream(path) << "stand-in";
        return path;
    }

    std::vector<std::string> takeEvents() { return std::exchange(events_, {}); }

    std::unique_ptr<eng::Harness> harness_;
    VideoPlayer* video_ = nullptr;
    std::vector<std::string> events_;
};

TEST_F(VideoPlayerTest, CallsChangeStateAndSendEventsOnlyWhenTheyChangeSomething)
{
    video_->setFileName(file("a.3gp"));
    video_->setPlaybackLengthForTesting(10);
    struct Step {
        const char* what;
        std::function<void(VideoPlayer&)> act;
        std::vector<std::string> events;
        bool playing, paused;
    };
    const Step kSteps[] = {
        {"resume when not paused", [](VideoPlayer& v) { v.resume(); }, {}, false, false},
        {"pause when not playing", [](VideoPlayer& v) { v.pause(); }, {}, false, false},
        {"stop when stopped", [](VideoPlayer& v) { v.stop(); }, {}, false, false},
        {"play", [](VideoPlayer& v) { v.play(); }, {"PLAYING"}, true, false},
        {"play again", [](VideoPlayer& v) { v.play(); }, {}, true, false},
        {"pause", [](VideoPlayer& v) { v.pause(); }, {"PAUSED"}, false, true},
        {"pause again", [](VideoPlayer& v) { v.pause(); }, {}, false, true},
        {"play while paused resumes", [](VideoPlayer& v) { v.play(); }, {"PLAYING"}, true, false},
        {"pause, resume", [](VideoPlayer& v) { v.pause(); v.resume(); }, {"PAUSED", "PLAYING"}, true, false},
        {"stop", [](VideoPlayer& v) { v.stop(); }, {"STOPPED"}, false, false},
        {"pause, stop", [](VideoPlayer& v) { v.play(); v.pause(); v.stop(); }, {"PLAYING", "PAUSED", "STOPPED"},
         false, false},
    };
    for (const Step& s : kSteps) {
        SCOPED_TRACE(s.what);
        s.act(*video_);
        EXPECT_EQ(takeEvents(), s.events);
        EXPECT_EQ(video_->isPlaying(), s.playing);
        EXPECT_EQ(video_->isPaused(), s.paused);
        harness_->step(1);
    }
}

TEST_F(VideoPlayerTest, CompletesInTheFrameItsLengthIsReached)
{
    struct Case {
        const char* what;
        double length;
        int frames;
    };
    const Case kCases[] = {
        {"one second", 1, 60},
        {"0.3 s is 18 frames", 0.3, 18},
        {"default five seconds", 0, 300},
        {"a rhyme's length, 4403.4 frames", 73.39, 4404},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.what);
        video_->setFileName(file(std::string(c.what) + ".3gp"));
        video_->setPlaybackLengthForTesting(c.length);
        video_->play();
        takeEvents();
        harness_->step(c.frames - 1);
        EXPECT_TRUE(video_->isPlaying());
        EXPECT_TRUE(takeEvents().empty());
        harness_->step(1);
        EXPECT_EQ(takeEvents(), std::vector<std::string>{"COMPLETED"});
        EXPECT_FALSE(video_->isPlaying());
        EXPECT_TRUE(video_->isCompleted());
        EXPECT_DOUBLE_EQ(video_->getCurrentTime(), video_->getPlaybackLength());
        harness_->step(5);
        EXPECT_TRUE(takeEvents().empty()) << "completes once";
    }
}

TEST_F(VideoPlayerTest, PlaybackStartedDuringAFrameTakesItsFirstStepInTheNext)
{
    video_->setFileName(file("a.3gp"));
    video_->setPlaybackLengthForTesting(1);
    // Play from a touch, the way a screen's button starts a video.
    auto* listener = eng::EventListenerTouchOneByOne::create();
    listener->onTouchBegan = [this](eng::Touch*, eng::Event*) {
        video_->play();
        return false;
    };
    video_->getEventDispatcher()->addEventListenerWithFixedPriority(listener, -1);
    harness_->press(10, 10);
    EXPECT_DOUBLE_EQ(video_->getCurrentTime(), 0);
    harness_->step(59);
    EXPECT_TRUE(video_->isPlaying());
    harness_->step(1);
    EXPECT_TRUE(video_->isCompleted());
    video_->getEventDispatcher()->removeEventListener(listener);
}

TEST_F(VideoPlayerTest, PlayingAgainAfterCompletionStartsOver)
{
    video_->setFileName(file("a.3gp"));
    video_->setPlaybackLengthForTesting(0.5);
    video_->play();
    harness_->step(30);
    ASSERT_TRUE(video_->isCompleted());
    takeEvents();
    video_->play();
    EXPECT_EQ(takeEvents(), std::vector<std::string>{"PLAYING"});
    EXPECT_DOUBLE_EQ(video_->getCurrentTime(), 0);
    harness_->step(30);
    EXPECT_TRUE(video_->isCompleted());
}

TEST_F(VideoPlayerTest, LengthComesFromOverrideThenFileThenTableThenDefault)
{
    const std::string a = file("a.3gp"), b = file("b.3gp"), c = file("c.3gp");
    std::ofstream(harness_->dataDir() + "video-lengths.tsv") << "a.3gp\t12.5\nb.3gp\t7.25\r\nbroken line\n";
    VideoPlayer::setPlaybackLengthForFile("a.3gp", 3);
    struct Case {
        const char* what;
        std::string file;
        double override;
        double length;
    };
    const Case kCases[] = {
        {"the widget's override wins", a, 2, 2},
        {"then the per-file length", a, 0, 3},
        {"then the directory's table (CRLF too)", b, 0, 7.25},
        {"then the default", c, 0, 5},
        {"a missing file takes the default", harness_->dataDir() + "none.3gp", 0, 5},
    };
    for (const Case& k : kCases) {
        SCOPED_TRACE(k.what);
        video_->setFileName(k.file);
        video_->setPlaybackLengthForTesting(k.override);
        EXPECT_DOUBLE_EQ(video_->getPlaybackLength(), k.length);
    }
    VideoPlayer::setDefaultPlaybackLength(9);
    video_->setFileName(c);
    EXPECT_DOUBLE_EQ(video_->getPlaybackLength(), 9);
    VideoPlayer::resetPlaybackLengths();
    video_->setFileName(a);
    EXPECT_DOUBLE_EQ(video_->getPlaybackLength(), 12.5);
}

TEST_F(VideoPlayerTest, MissingFileGivesAnErrorEventAndALogLine)
{
    for (const std::string& missing : {harness_->dataDir() + "Twinkal.3gp", std::string()}) {
        SCOPED_TRACE(missing);
        video_->setFileName(missing);
        video_->play();
        EXPECT_EQ(takeEvents(), std::vector<std::string>{"ERROR"});
        EXPECT_FALSE(video_->isPlaying());
        EXPECT_TRUE(harness_->logContains("VideoPlayer: cannot play \"" + missing + "\""));
        harness_->step(400);
        EXPECT_TRUE(takeEvents().empty());
    }
}

TEST_F(VideoPlayerTest, PauseHoldsThePositionAndResumeGoesOn)
{
    video_->setFileName(file("a.3gp"));
    video_->setPlaybackLengthForTesting(1);
    video_->play();
    harness_->step(30);
    video_->pause();
    harness_->step(100);
    EXPECT_NEAR(video_->getCurrentTime(), 0.5, 1e-6);
    video_->resume();
    harness_->step(29);
    EXPECT_TRUE(video_->isPlaying());
    harness_->step(1);
    EXPECT_TRUE(video_->isCompleted());
}

TEST_F(VideoPlayerTest, ACoveredSceneOrAPausedDirectorStopsTheClockWithoutEvents)
{
    video_->setFileName(file("a.3gp"));
    video_->setPlaybackLengthForTesting(1);
    video_->play();
    harness_->step(30);
    takeEvents();

    eng::Director* director = eng::Director::getInstance();
    director->pushScene(eng::Scene::create());
    harness_->step(100);
    EXPECT_FALSE(video_->isRunning());
    EXPECT_TRUE(video_->isPlaying()) << "the node's own pause is not the video's";
    // The push lands at the end of the first of those frames, after its update: 31 frames played.
    EXPECT_NEAR(video_->getCurrentTime(), 31.0 / 60, 1e-6);
    director->popScene();
    harness_->step(1);
    EXPECT_TRUE(video_->isRunning());

    director->pause();
    harness_->step(100);
    director->resume();
    EXPECT_TRUE(takeEvents().empty());
    harness_->step(28);
    EXPECT_TRUE(video_->isPlaying());
    harness_->step(1);
    EXPECT_EQ(takeEvents(), std::vector<std::string>{"COMPLETED"});
}

TEST_F(VideoPlayerTest, ANewFileStopsAndRewindsSilently)
{
    video_->setFileName(file("a.3gp"));
    video_->play();
    harness_->step(10);
    takeEvents();
    video_->setFileName(video_->getFileName());
    EXPECT_TRUE(video_->isPlaying()) << "the same name changes nothing";
    video_->setFileName(file("b.3gp"));
    EXPECT_FALSE(video_->isPlaying());
    EXPECT_DOUBLE_EQ(video_->getCurrentTime(), 0);
    EXPECT_TRUE(takeEvents().empty());
}

TEST_F(VideoPlayerTest, SeekClampsAndSeekingToTheEndCompletesNextFrame)
{
    video_->setFileName(file("a.3gp"));
    video_->setPlaybackLengthForTesting(2);
    video_->seekTo(-1);
    EXPECT_DOUBLE_EQ(video_->getCurrentTime(), 0);
    video_->seekTo(1.5f);
    video_->play();
    EXPECT_DOUBLE_EQ(video_->getCurrentTime(), 1.5) << "a seek made while stopped is kept";
    video_->seekTo(99);
    EXPECT_DOUBLE_EQ(video_->getCurrentTime(), 2);
    takeEvents();
    harness_->step(1);
    EXPECT_EQ(takeEvents(), std::vector<std::string>{"COMPLETED"});
}

TEST_F(VideoPlayerTest, AListenerMayRemoveTheWidgetWhenItCompletes)
{
    video_->setFileName(file("a.3gp"));
    video_->setPlaybackLengthForTesting(0.1);
    video_->addEventListener([this](eng::Ref*, Ev e) {
        events_.push_back(name(e));
        if (e == Ev::COMPLETED)
            video_->removeFromParent();
    });
    video_->play();
    harness_->step(10);
    EXPECT_EQ(events_, (std::vector<std::string>{"PLAYING", "COMPLETED"}));
    EXPECT_EQ(harness_->find<VideoPlayer>(), nullptr);
    harness_->step(5);
}

TEST_F(VideoPlayerTest, DrawsAPanelWithAProgressBar)
{
    video_->setFileName(file("Twinkal.3gp"));
    video_->setPlaybackLengthForTesting(2);
    video_->setContentSize(eng::Size(400, 300));
    video_->setPosition(100, 100);
    video_->play();
    harness_->step(60); // half way
    const std::string path = harness_->dataDir() + "video.png";
    ASSERT_TRUE(harness_->screenshot(path));
    eng::Image image;
    ASSERT_TRUE(image.initWithImageFile(path));
    const auto at = [&](int x, int y) { return image.pixelRGBA(x, 1023 - y); }; // design y up
    EXPECT_EQ(at(50, 50), 0x000000FFu) << "outside the box";
    EXPECT_EQ(at(110, 390), 0x181820FFu) << "the panel";
    // The bar runs from x 120 to 480 at y 109..118: filled to the middle, then the empty track.
    EXPECT_EQ(at(200, 113), 0xE67828FFu) << "the played part";
    EXPECT_EQ(at(400, 113), 0x505060FFu) << "the part to come";
}

} // namespace
