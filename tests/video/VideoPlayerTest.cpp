// The video widget under the harness, on clips made by ffmpeg: its states and events, frame-exact completion,
// its length, what stops its clock (pause, a covered scene, a paused director), files it cannot play, the
// pictures and sound it decodes, and its drawing.
#include "testing/HarnessFixture.h"

#include "platform/audio/MixerAudioBackend.h"
#include "platform/engine/Director.h"
#include "platform/files/FileUtils.h"
#include "platform/render/Image.h"
#include "platform/render/Texture2D.h"
#include "platform/testing/TestClip.h"
#include "platform/video/VideoAudioOut.h"
#include "platform/video/VideoDecoder.h"
#include "platform/video/VideoModule.h"
#include "platform/video/VideoPlayer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <functional>
#include <iterator>
#include <thread>
#include <vector>
#include <utility>

#include <unistd.h>

namespace {

using eng::VideoPlayer;
using Ev = VideoPlayer::EventType;

// Gives events as words, so that the tests compare lists of strings and a failed check prints the
// event names instead of bare numbers.
const char* name(Ev e)
{
    switch (e) {
    case Ev::PLAYING: return "PLAYING";
    case Ev::PAUSED: return "PAUSED";
    case Ev::STOPPED: return "STOPPED";
    case Ev::COMPLETED: return "COMPLETED";
    case Ev::ERROR: return "ERROR";
    }
    // Reached by a value outside the five cases; the listener then records "?", which matches no
    // expected list.
    return "?";
}

// Gives each test its own harness with one widget in the fixture layer and a listener that writes
// down the events in order. The clip's folder and the result of making it are kept for the suite,
// in statics.
class VideoPlayerTest : public ::testing::Test {
protected:
    // One 2 s clip for the whole suite: ffmpeg takes a moment per clip.
    static void SetUpTestSuite()
    {
        // The process id keeps test programs that run at the same time apart; with a shared
        // folder, the first to finish would remove the clip from under the others.
        clipDir() = std::filesystem::temp_directory_path() / ("tobble-video-" + std::to_string(::getpid()));
        std::filesystem::create_directories(clipDir());
        // The result is kept rather than checked here; file() checks it, so a failure shows in the
        // tests that need the clip.
        clipMade() = eng::writeTestClip((clipDir() / "clip.3gp").string(), 2.0);
    }
    static void TearDownTestSuite() { std::filesystem::remove_all(clipDir()); }
    // A static inside a function, handed out by reference: it is built on the first call and
    // SetUpTestSuite() assigns through it, with no definition needed outside the class.
    static std::filesystem::path& clipDir()
    {
        static std::filesystem::path dir;
        return dir;
    }
    static bool& clipMade()
    {
        static bool made = false;
        return made;
    }

    void SetUp() override
    {
        harness_ = std::make_unique<eng::Harness>(harness_fixture::fixtureConfig());
        // The fixture keeps a bare pointer and the scene tree holds the widget. After a test
        // removes the widget from its parent, video_ must not be used again.
        video_ = VideoPlayer::create();
        video_->setContentSize(eng::Size(768, 1024));
        video_->addEventListener([this](eng::Ref* sender, Ev e) {
            // video_ is read when the event arrives, not when the listener is added, so a test
            // that clears the pointer must do it after the call that could send an event.
            EXPECT_EQ(sender, video_);
            events_.push_back(name(e));
        });
        layer()->addChild(video_);
    }
    // The harness goes here and not in the destructor: members are destroyed in reverse order, so
    // events_ would be gone before harness_, while the widget's listener still writes to it.
    void TearDown() override { harness_.reset(); }

    eng::Node* layer() const { return harness_->find<harness_fixture::FixtureLayer>(); }

    // A copy of the 2 s clip in the writable directory; returns its full path.
    std::string file(const std::string& fileName) const
    {
        // An EXPECT, because gtest's ASSERT macros return without a value and cannot stand in a
        // function that returns a string.
        EXPECT_TRUE(clipMade()) << "ffmpeg could not make the test clip";
        const std::string path = harness_->dataDir() + fileName;
        // Without overwrite_existing, copy_file fails when the name is already there.
        std::filesystem::copy_file(clipDir() / "clip.3gp", path, std::filesystem::copy_options::overwrite_existing);
        return path;
    }

    // The pixels of the picture on show (empty when none).
    std::vector<uint8_t> picture() const
    {
        eng::Texture2D* t = video_->getFrameTexture();
        return t ? t->getUploadedPixels() : std::vector<uint8_t>{};
    }

    // Hands over the list and leaves an empty one, so each check sees just the events since the
    // call before it.
    std::vector<std::string> takeEvents() { return std::exchange(events_, {}); }

    std::unique_ptr<eng::Harness> harness_;
    VideoPlayer* video_ = nullptr;
    std::vector<std::string> events_;
};

// Whether a library whose file name contains `name` is mapped into this process.
bool mapped(const std::string& name)
{
    // Linux lists the process's mappings here, one per line with the file's path at the end. If
    // the list cannot be opened the loop does not run and the answer is false.
    std::ifstream maps("/proc/self/maps");
    for (std::string line; std::getline(maps, line);)
        if (line.find(name) != std::string::npos)
            return true;
    return false;
}

TEST_F(VideoPlayerTest, FfmpegIsMappedOnlyOnceAVideoOpens)
{
    // The first test of the program, so that nothing has opened a video before it.
    if (mapped("tobble-video.so"))
        GTEST_SKIP() << "a video was opened earlier in this process";
    EXPECT_FALSE(mapped("libavcodec")) << "a running game that has played no video maps no FFmpeg";
    video_->setFileName(file("a.3gp"));
    video_->play();
    // PLAYING comes from play() itself, before the file has been opened; the step below is what
    // brings the module and the first picture.
    EXPECT_EQ(takeEvents(), std::vector<std::string>{"PLAYING"});
    EXPECT_FALSE(eng::VideoModule::isReady()) << "loads on a worker, not in the frame of play()";
    harness_->step(1);
    EXPECT_TRUE(mapped("tobble-video.so"));
    EXPECT_TRUE(mapped("libavcodec"));
    EXPECT_NE(video_->getFrameTexture(), nullptr) << "the first picture is not a frame later for it";
}

// Follows the module through the ways a video closes: a change of file keeps it, a stop lets it go
// one frame later, and removing the widget lets it go at once.
TEST_F(VideoPlayerTest, FfmpegLeavesAFrameAfterTheLastVideoClosesAndComesBackForTheNext)
{
    video_->setFileName(file("a.3gp"));
    video_->play();
    EXPECT_EQ(takeEvents(), std::vector<std::string>{"PLAYING"});
    harness_->step(2);
    // Another file in the same frame keeps the module: its libraries are not read again.
    video_->setFileName(file("b.3gp"));
    video_->play();
    harness_->step(1);
    EXPECT_TRUE(eng::VideoModule::isLoaded());
    EXPECT_TRUE(mapped("libavcodec"));

    // Closed by a stop, the last video keeps the module to the next frame; a widget cleaned up lets it go.
    video_->stop();
    EXPECT_TRUE(eng::VideoModule::isLoaded()) << "not within the frame the video closed in";
    harness_->step(1);
    EXPECT_FALSE(eng::VideoModule::isLoaded());
    // Loads the module a second time, so that the removal below has something to unload; the
    // ASSERT stops the test if it did not, as the later checks would then prove nothing.
    video_->play();
    harness_->step(1);
    ASSERT_TRUE(eng::VideoModule::isLoaded());
    video_->removeFromParent();
    // Nothing in the test holds the widget once its parent has let it go, so the pointer is
    // cleared rather than left to dangle.
    video_ = nullptr;
    EXPECT_FALSE(eng::VideoModule::isLoaded()) << "a widget cleaned up takes it with it";
    EXPECT_FALSE(mapped("tobble-video.so"));
    EXPECT_FALSE(mapped("libavcodec"));

    VideoPlayer* again = VideoPlayer::create();
    layer()->addChild(again);
    again->setFileName(file("c.3gp"));
    again->play();
    harness_->step(5);
    EXPECT_TRUE(eng::VideoModule::isLoaded());
    EXPECT_NE(again->getFrameTexture(), nullptr) << "decodes after loading the module again";
}

// The rows are one walk, not separate cases: each starts in the state the row before it left.
// "play again" needs the "play" above it, so rows cannot be moved or dropped on their own.
TEST_F(VideoPlayerTest, CallsChangeStateAndSendEventsOnlyWhenTheyChangeSomething)
{
    video_->setFileName(file("a.3gp"));
    // Eleven rows of one frame each take about 0.18 s, far from the end, so no COMPLETED can mix
    // with the expected events.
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
        // The events were taken before this frame, so one sent by the frame instead of by the call
        // turns up in the next row and fails it.
        harness_->step(1);
    }
}

// Checks both sides of the end: one frame early the video still plays, and the next frame
// completes it. A step of the harness is 1/60 s, so the frame count is the length times 60,
// rounded up.
TEST_F(VideoPlayerTest, CompletesInTheFrameItsLengthIsReached)
{
    struct Case {
        const char* what;
        double length;
        int frames;
    };
    // 0.3 s is exactly 18 steps, while 73.39 s is 4403.4 steps, which end in frame 4404.
    const Case kCases[] = {
        {"one second", 1, 60},
        {"0.3 s is 18 frames", 0.3, 18},
        {"a rhyme's length, 4403.4 frames", 73.39, 4404},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.what);
        // A name of its own for each row, because setting the name the widget already has changes
        // nothing and would not rewind it.
        video_->setFileName(file(std::string(c.what) + ".3gp"));
        // The clip lasts 2 s; the length set here decides the end even when it lies far past the
        // last picture.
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
        // The clock stops at the length, not at the frame's time: 4404 frames make 73.4 s, but the
        // position must read 73.39.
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
        // Declines the touch: starting the video is all this listener does, so it has no use for
        // the moves and the end that would follow.
        return false;
    };
    video_->getEventDispatcher()->addEventListenerWithFixedPriority(listener, -1);
    harness_->press(10, 10);
    // The frame that delivered the touch added no time. Were it counted, the 1 s video would
    // complete at the 59th step below instead of the 60th.
    EXPECT_DOUBLE_EQ(video_->getCurrentTime(), 0);
    harness_->step(59);
    EXPECT_TRUE(video_->isPlaying());
    harness_->step(1);
    EXPECT_TRUE(video_->isCompleted());
    // The listener was added with a fixed priority and not for a node, and its callback holds this
    // fixture, so the test takes it out itself.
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
    // From a completed video play() starts at 0, unlike play() after a seek made while stopped,
    // which keeps the position.
    video_->play();
    EXPECT_EQ(takeEvents(), std::vector<std::string>{"PLAYING"});
    EXPECT_DOUBLE_EQ(video_->getCurrentTime(), 0);
    harness_->step(30);
    EXPECT_TRUE(video_->isCompleted());
}

TEST_F(VideoPlayerTest, LengthIsTheFilesUnlessOverridden)
{
    video_->setFileName(file("a.3gp"));
    EXPECT_NEAR(video_->getPlaybackLength(), 2.0, 0.05) << "the file's own length";
    video_->setPlaybackLengthForTesting(7.25);
    EXPECT_DOUBLE_EQ(video_->getPlaybackLength(), 7.25);
    // Takes back the 7.25, so that it cannot answer for the missing file below.
    video_->setPlaybackLengthForTesting(0);
    video_->setFileName(harness_->dataDir() + "none.3gp");
    EXPECT_DOUBLE_EQ(video_->getPlaybackLength(), 0) << "a missing file has no length";
}

TEST_F(VideoPlayerTest, APathRelativeToTheWorkingDirectoryPlays)
{
    // A relative writable directory (the program's --data-dir d) gives relative video paths; they are files,
    // not names to look for among the assets.
    eng::FileUtils::getInstance()->setSearchPaths({std::string(TOBBLE_ASSET_DIR) + "/"});
    const std::filesystem::path full = file("relative.3gp");
    const std::filesystem::path was = std::filesystem::current_path();
    // Goes two levels up from the file: for /x/d/relative.3gp the working directory becomes /x and
    // the name given to the widget is d/relative.3gp.
    std::filesystem::current_path(full.parent_path().parent_path());
    const std::string relative = (full.parent_path().filename() / full.filename()).string();
    video_->setFileName(relative);
    EXPECT_NEAR(video_->getPlaybackLength(), 2.0, 0.05);
    video_->play();
    EXPECT_EQ(takeEvents(), std::vector<std::string>{"PLAYING"});
    harness_->step(2);
    EXPECT_NE(video_->getFrameTexture(), nullptr);
    // The working directory belongs to the whole process, so later tests would inherit the change.
    // The checks above are EXPECTs, which do not leave the test, so a failed one still gets here.
    std::filesystem::current_path(was);
}

TEST_F(VideoPlayerTest, FilesThatCannotBePlayedGiveOneErrorAndALogLine)
{
    // Half of the clip: the index MPEG-4 files keep at the end is gone.
    std::ifstream in(file("whole.3gp"), std::ios::binary);
    // The extra brackets around the first iterator are needed: without them the line would declare
    // a function named bytes.
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // The stream is a temporary, closed at the end of the statement, so the file is complete
    // before anything opens it.
    std::ofstream(harness_->dataDir() + "truncated.3gp", std::ios::binary) << bytes.substr(0, bytes.size() / 2);
    std::string garbage(20000, '\0');
    // The same bytes on every run, beginning 13, 151, so a failure can be repeated.
    for (size_t i = 0; i < garbage.size(); ++i) garbage[i] = char((i * 7919 + 13) % 251);
    std::ofstream(harness_->dataDir() + "garbage.3gp", std::ios::binary) << garbage;
    // A sound file opens but holds no pictures.
    std::filesystem::copy_file(std::string(TOBBLE_ASSET_DIR) + "/Other button.mp3", harness_->dataDir() + "sound.mp3");

    // A file that is there is opened by the next frame when no other video holds the module loaded, and it
    // plays until then; with another one open it is opened, and refused, by play() itself.
    VideoPlayer* other = VideoPlayer::create();
    layer()->addChild(other);
    other->setFileName(file("other.3gp"));
    // The three rows that need this video open run 61 frames each, 183 in all, past the 120 frames
    // of the clip's own 2 s. The long length keeps it playing through them.
    other->setPlaybackLengthForTesting(1000);
    const std::vector<std::string> later{"PLAYING", "ERROR"}, atOnce{"ERROR"};
    struct Case {
        std::string file;
        bool otherOpen;
        std::vector<std::string> events;
    };
    const std::string dir = harness_->dataDir();
    // A missing file and an empty name are refused by play() even with no module loaded. The rows
    // with the other video open come last because nothing stops that video once it has started.
    const Case kCases[] = {
        {dir + "Twinkal.3gp", false, atOnce},   {"", false, atOnce},
        {dir + "truncated.3gp", false, later},  {dir + "garbage.3gp", false, later},
        {dir + "sound.mp3", false, later},      {dir + "truncated.3gp", true, atOnce},
        {dir + "garbage.3gp", true, atOnce},    {dir + "sound.mp3", true, atOnce},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.file + (c.otherOpen ? " with another video open" : ""));
        // Started once, by the first row that needs it; the step gives the module its frame to
        // load before the row's own play().
        if (c.otherOpen && !other->isPlaying()) {
            other->play();
            harness_->step(1);
        }
        // Three of the files come up in two rows, so the log count has to start afresh for each
        // row.
        harness_->clearRecords();
        video_->setFileName(c.file);
        video_->play();
        harness_->step(1);
        EXPECT_EQ(takeEvents(), c.events);
        EXPECT_FALSE(video_->isPlaying());
        EXPECT_EQ(harness_->logCount("VideoPlayer: cannot play \"" + c.file + "\""), 1);
        // Another second of frames shows that the error is not repeated and the file not tried
        // again.
        harness_->step(60);
        EXPECT_TRUE(takeEvents().empty());
        EXPECT_EQ(video_->getFrameTexture(), nullptr);
    }
}

TEST_F(VideoPlayerTest, AClipDecodesItsPicturesAndSoundAndCompletesAtItsEnd)
{
    video_->setFileName(file("a.3gp"));
    video_->play();
    takeEvents();
    harness_->step(1);
    const std::vector<uint8_t> first = picture();
    // Four bytes for each pixel of 320 x 240, 307200 in all. The ASSERT also rules out an empty
    // picture, which would make the comparison below pass for the wrong reason.
    ASSERT_EQ(first.size(), 320u * 240u * 4u);
    float loudest = 0;
    for (int i = 0; i < 60; ++i) {
        harness_->step(1);
        // Keeps the peak over a second, as the level at one chosen frame could be low even while
        // the tone plays.
        loudest = std::max(loudest, video_->getAudioLevel());
    }
    EXPECT_NE(picture(), first) << "the picture at 1 s is not the first";
    EXPECT_GT(loudest, 0.1f) << "the tone is heard";

    // The picture at a time is the same however the video got there: played again, it repeats exactly.
    const std::vector<uint8_t> atOneSecond = picture();
    video_->stop();
    video_->play();
    // As many frames as the first time, 1 + 60, so both pictures are taken at the same position.
    harness_->step(61);
    EXPECT_EQ(picture(), atOneSecond);

    int frames = 61;
    // The limit of 200 frames turns a video that does not complete into a failed check instead of
    // an endless loop.
    while (!video_->isCompleted() && frames < 200) {
        harness_->step(1);
        ++frames;
    }
    // 2 s is 120 frames; a margin of one and a half frames lets 119 to 121 pass and fails 122.
    EXPECT_NEAR(frames / 60.0, 2.0, 1.5 / 60) << "completes at 2 s, give or take a frame";
    EXPECT_EQ(takeEvents(), (std::vector<std::string>{"STOPPED", "PLAYING", "COMPLETED"}));
    EXPECT_FALSE(picture().empty()) << "the last picture stays";
}

// Opens the asset clips straight through the decoder, without the widget or its clock, so it
// checks what the files hold and not how they play.
TEST_F(VideoPlayerTest, ThePacksRhymeClipsArePlayableAtTheirRhymesLengths)
{
    struct Clip {
        const char* name;
        double seconds;
    } const clips[] = {{"BaBaBlackSheep.3gp", 73.39}, {"IncyWincySpider.3gp", 54.55}, {"Oldmacdonald.3gp", 149.65},
                       {"RainRain.3gp", 87.91}, {"Twinkal.3gp", 116.91}};
    for (const Clip& c : clips) {
        SCOPED_TRACE(c.name);
        std::string error;
        auto clip = eng::VideoDecoder::open(std::string(TOBBLE_ASSET_DIR) + "/videos/" + c.name,
                                            eng::VideoDecoder::AudioFormat{}, error);
        ASSERT_NE(clip, nullptr) << error;
        EXPECT_EQ(clip->width(), 320);
        EXPECT_EQ(clip->height(), 240);
        EXPECT_TRUE(clip->hasAudio());
        EXPECT_NEAR(clip->duration(), c.seconds, 0.1);
    }
}

// One 64 x 64 picture over `soundSeconds` of tone: sound that runs far past the pictures.
bool writeLongSoundClip(const std::string& path, double soundSeconds)
{
    // 0.04 s at 25 pictures a second is a single picture. Nothing tells ffmpeg to end with the
    // shorter input, so the file lasts as long as the tone.
    return eng::runFfmpeg({"-f", "lavfi", "-i", "color=s=64x64:d=0.04:r=25", "-f", "lavfi", "-i",
                           "sine=frequency=440:sample_rate=8000:duration=" + std::to_string(soundSeconds),
                           "-c:v", "mpeg4", "-c:a", "aac", "-ac", "1", "-b:a", "8k", "-f", "mp4", path});
}

TEST_F(VideoPlayerTest, SoundIsDecodedOnlyAFewSecondsAheadOfWhatHasBeenRead)
{
    const std::string path = harness_->dataDir() + "long-sound.mp4";
    // 10 s at 44100 is 441000 sound frames, more than three times the largest bound accepted
    // below, so the worker cannot finish until somebody reads.
    ASSERT_TRUE(writeLongSoundClip(path, 10));
    std::string error;
    auto decoder = eng::VideoDecoder::open(path, eng::VideoDecoder::AudioFormat{44100, 2}, error);
    ASSERT_NE(decoder, nullptr) << error;
    ASSERT_TRUE(decoder->hasAudio());
    const size_t bound = decoder->audioCapacity();
    EXPECT_LE(bound, 3u * 44100) << "a few seconds";
    // One decoded frame of the file's sound may go past the bound.
    const size_t slack = 44100 / 4;
    decoder->start(0);
    ASSERT_NE(decoder->frameAt(0, std::chrono::milliseconds(10000)), nullptr);

    // Nobody reads: the worker decodes up to the bound and waits there.
    for (int i = 0; i < 500 && decoder->audioAvailable() < bound && !decoder->finished(); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    // Time for a worker that ignores the bound to run past it; checked at once, the count could
    // still look right.
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    EXPECT_LE(decoder->audioAvailable(), bound + slack);
    EXPECT_FALSE(decoder->finished()) << "the worker waits for its sound to be read";
    EXPECT_EQ(decoder->frameAt(5, std::chrono::milliseconds(10000)), nullptr)
        << "a worker waiting for its sound ends the wait for a picture at once";

    // Read as a device would: all of the sound arrives, never more than the bound ahead.
    std::vector<int16_t> chunk(4096 * 2);
    size_t read = 0, most = 0;
    // Ends when the worker has finished and the buffer is empty; finished alone can leave sound
    // unread. Just the empty reads count towards the limit, which allows about 5 s of waiting in
    // all.
    for (int idle = 0; idle < 1000 && !(decoder->finished() && decoder->audioAvailable() == 0);) {
        // Measured before the read, when the buffer is at its fullest.
        most = std::max(most, decoder->audioAvailable());
        const size_t got = decoder->readAudio(chunk.data(), 4096);
        read += got;
        if (got == 0) {
            ++idle;
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
    }
    EXPECT_LE(most, bound + slack);
    EXPECT_NEAR(double(read) / 44100, 10.0, 0.2) << "the whole tone";
}

TEST_F(VideoPlayerTest, AFileWhoseSoundOutlastsItsPicturesPlaysToTheEndOfItsSound)
{
    const std::string path = harness_->dataDir() + "long-sound.mp4";
    ASSERT_TRUE(writeLongSoundClip(path, 4));
    video_->setFileName(path);
    video_->play();
    takeEvents();
    float loudest = 0;
    // 239 frames are 3.98 s, just short of the 4 s of sound. The two steps after the loop cross
    // the end with one frame to spare.
    for (int frame = 0; frame < 239; ++frame) {
        harness_->step(1);
        loudest = std::max(loudest, video_->getAudioLevel());
    }
    EXPECT_TRUE(video_->isPlaying());
    EXPECT_EQ(picture().size(), 64u * 64u * 4u) << "the one picture stays";
    EXPECT_GT(loudest, 0.1f) << "the tone is heard";
    harness_->step(2);
    EXPECT_EQ(takeEvents(), std::vector<std::string>{"COMPLETED"});
}

// The AVI of a 64 x 64 picture over 16-bit PCM, its sound's header patched to `rate` and `channels`.
bool writePcmClip(const std::string& path, uint32_t rate, uint16_t channels)
{
    if (!eng::runFfmpeg({"-f", "lavfi", "-i", "color=s=64x64:d=0.04:r=25", "-f", "lavfi", "-i",
                         "sine=frequency=440:sample_rate=8000:duration=1", "-c:v", "mpeg4", "-c:a", "pcm_s16le",
                         "-f", "avi", path}))
        return false;
    // Opened for both reading and writing, which keeps the contents. The iterators work on the
    // stream's buffer and do not set its end-of-file state, so the seek and write below still
    // work.
    std::fstream file(path, std::ios::in | std::ios::out | std::ios::binary);
    std::string bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    // The sound stream's format chunk: "strf", its size, then format tag, channels and rate.
    const size_t format = bytes.find("strf", bytes.find("auds"));
    // Searching from "auds" skips the picture stream's own "strf". If "auds" is absent, its npos
    // becomes the starting point and the second search gives npos too, so one check covers both.
    if (format == std::string::npos)
        return false;
    // AVI numbers are stored low byte first, which the shifts write out on any machine: 8000 is
    // 0x1F40 and becomes 40 1F 00 00.
    const char patch[6] = {char(channels), char(channels >> 8), char(rate), char(rate >> 8), char(rate >> 16),
                           char(rate >> 24)};
    // Ten bytes on from "strf": four for the name, four for the size and two for the format tag.
    // Channels and rate follow directly, so one write of six bytes covers both.
    file.seekp(std::streamoff(format + 10));
    file.write(patch, sizeof patch);
    return bool(file);
}

// Just the header's claims change, not the samples, so the rows test which formats are accepted
// and not how they sound. Sound that is refused must not fail open(): hasAudio() turns false and
// the picture still comes.
TEST_F(VideoPlayerTest, SoundTheMixerCannotUseIsLeftOutAndThePicturesPlay)
{
    struct Case {
        const char* what;
        uint32_t rate;
        uint16_t channels;
        bool sound;
    };
    const Case kCases[] = {
        {"8 kHz mono plays", 8000, 1, true},
        {"192 kHz 8 channels plays", 192000, 8, true},
        {"520 MHz is refused", 520000000, 1, false},
        {"100 Hz is refused", 100, 1, false},
        {"16 channels are refused", 8000, 16, false},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.what);
        // The rows share one file name; the decoder of each row is gone at the end of its turn,
        // before the file is written again.
        const std::string path = harness_->dataDir() + "pcm.avi";
        ASSERT_TRUE(writePcmClip(path, c.rate, c.channels));
        std::string error;
        auto decoder = eng::VideoDecoder::open(path, eng::VideoDecoder::AudioFormat{44100, 2}, error);
        ASSERT_NE(decoder, nullptr) << error;
        EXPECT_EQ(decoder->hasAudio(), c.sound);
        decoder->start(0);
        const eng::VideoDecoder::Frame* first = decoder->frameAt(0, std::chrono::milliseconds(10000));
        ASSERT_NE(first, nullptr);
        EXPECT_EQ(first->rgba.size(), 64u * 64u * 4u);
    }
}

TEST_F(VideoPlayerTest, PicturesLargerThan1920By1080AreRefused)
{
    struct Case {
        const char* what;
        int width, height;
        bool plays;
    };
    // The limit goes by the longer and the shorter side, not by width and height, so an upright
    // 1080 x 1920 plays. Each refused size is over by 2 on one side alone.
    const Case kCases[] = {
        {"1920 x 1080 plays", 1920, 1080, true},
        {"1080 x 1920 plays", 1080, 1920, true},
        {"1922 x 1080 is refused", 1922, 1080, false},
        {"1920 x 1082 is refused", 1920, 1082, false},
        {"1082 x 1920 is refused", 1082, 1920, false},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.what);
        const std::string size = std::to_string(c.width) + "x" + std::to_string(c.height);
        const std::string path = harness_->dataDir() + size + ".mp4";
        ASSERT_TRUE(eng::runFfmpeg({"-f", "lavfi", "-i", "color=s=" + size + ":d=0.04", "-c:v", "mpeg4", "-f", "mp4",
                                    path}));
        harness_->clearRecords();
        video_->setFileName(path);
        video_->play();
        harness_->step(1);
        if (c.plays) {
            EXPECT_EQ(takeEvents(), std::vector<std::string>{"PLAYING"});
            EXPECT_NE(video_->getFrameTexture(), nullptr);
            video_->stop();
        } else {
            // PLAYING before it when the module was loading: the file opens in the next frame.
            const std::vector<std::string> events = takeEvents();
            // Counts errors instead of comparing the whole list, because a PLAYING before the
            // error depends on whether the module was already loaded.
            EXPECT_EQ(std::count(events.begin(), events.end(), "ERROR"), 1);
            EXPECT_EQ(events.back(), "ERROR");
            EXPECT_FALSE(video_->isPlaying());
            EXPECT_EQ(harness_->logCount("VideoPlayer: cannot play \"" + path + "\": its pictures"), 1);
        }
        // Drops the STOPPED sent by the stop() of a row that plays, which would otherwise show up
        // among the next row's events.
        takeEvents();
    }
}

TEST_F(VideoPlayerTest, AVideoModuleThatCannotBeLoadedGivesOneErrorAndALogLine)
{
    const std::string path = file("a.3gp");
    eng::VideoModule::setPathForTesting(harness_->dataDir() + "missing/tobble-video.so");
    video_->setFileName(path);
    // Reading a file's length needs the module as well, so a good file has length 0 while the
    // module cannot be loaded.
    EXPECT_DOUBLE_EQ(video_->getPlaybackLength(), 0);
    video_->play();
    harness_->step(1);
    EXPECT_EQ(takeEvents(), (std::vector<std::string>{"PLAYING", "ERROR"})) << "tried on a worker, then again";
    EXPECT_EQ(harness_->logCount("VideoPlayer: cannot play \"" + path + "\": cannot load the video module"), 1);
    harness_->step(5);
    EXPECT_EQ(video_->getFrameTexture(), nullptr);

    eng::VideoModule::setPathForTesting("");
    // The file name has not been set again: play() after an error makes a fresh attempt.
    video_->play();
    harness_->step(1);
    EXPECT_EQ(takeEvents(), std::vector<std::string>{"PLAYING"}) << "found again in its usual place";
    EXPECT_NE(video_->getFrameTexture(), nullptr);
}

TEST_F(VideoPlayerTest, PauseHoldsThePositionAndThePictureAndResumeGoesOn)
{
    video_->setFileName(file("a.3gp"));
    video_->setPlaybackLengthForTesting(1);
    video_->play();
    harness_->step(30);
    video_->pause();
    const std::vector<uint8_t> held = picture();
    harness_->step(100);
    // The 30 frames before the pause make 0.5 s, and the 100 frames since have added nothing.
    // After resume(), 30 more reach the length of 1 s.
    EXPECT_NEAR(video_->getCurrentTime(), 0.5, 1e-6);
    EXPECT_EQ(picture(), held);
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
    // Drops the PLAYING, so that the later check for an empty list speaks of the covered scene and
    // the paused director alone.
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
    // The pop takes its frame as the push did, and that frame adds no time: 31 played before plus
    // these 28 make 59, and the next is the 60th, which ends the 1 s.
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
    // The same name must leave a playing video alone; a different one, below, stops it and rewinds
    // it without a STOPPED.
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
    // Also empties out anything seekTo() sent, so the COMPLETED expected below has to come from
    // the frame and not from the seek.
    takeEvents();
    harness_->step(1);
    EXPECT_EQ(takeEvents(), std::vector<std::string>{"COMPLETED"});
}

TEST_F(VideoPlayerTest, AListenerMayRemoveTheWidgetWhenItCompletes)
{
    video_->setFileName(file("a.3gp"));
    video_->setPlaybackLengthForTesting(0.1);
    // Takes the place of the fixture's listener: if both were called, each event would be in the
    // list twice.
    video_->addEventListener([this](eng::Ref*, Ev e) {
        events_.push_back(name(e));
        // The parent lets go of the widget while the widget is still inside its own update, so
        // sending the event must be able to outlive the removal.
        if (e == Ev::COMPLETED)
            video_->removeFromParent();
    });
    video_->play();
    // 0.1 s is 6 frames, so the last four run with the widget already gone, as do the five further
    // down.
    harness_->step(10);
    EXPECT_EQ(events_, (std::vector<std::string>{"PLAYING", "COMPLETED"}));
    EXPECT_EQ(harness_->find<VideoPlayer>(), nullptr);
    harness_->step(5);
}

TEST_F(VideoPlayerTest, DrawsThePictureInItsBoxWithItsAspectKept)
{
    video_->setFileName(file("Twinkal.3gp"));
    video_->setContentSize(eng::Size(400, 400));
    video_->setPosition(100, 100);
    video_->play();
    harness_->step(30);
    const std::string path = harness_->dataDir() + "video.png";
    ASSERT_TRUE(harness_->screenshot(path));
    eng::Image image;
    ASSERT_TRUE(image.initWithImageFile(path));
    // Image rows count from the top and the design's y from the bottom, so in a picture 1024 high
    // y 120 is row 903.
    const auto at = [&](int x, int y) { return image.pixelRGBA(x, 1023 - y); }; // design y up
    // A 4:3 picture in a square box: 400 x 300 from y 150 to 450, dark bands above and below.
    EXPECT_EQ(at(50, 50), 0x000000FFu) << "outside the box";
    EXPECT_EQ(at(300, 120), 0x181820FFu) << "the band below";
    EXPECT_EQ(at(300, 480), 0x181820FFu) << "the band above";
    // Samples a grid of 20 by 15 points, 300 in all. Asking for more than 200 leaves room for
    // parts of the picture that happen to match the band's colour.
    int picturePixels = 0;
    for (int x = 110; x < 500; x += 20)
        for (int y = 160; y < 450; y += 20)
            picturePixels += at(x, y) != 0x181820FFu;
    EXPECT_GT(picturePixels, 200) << "the picture fills the middle";
}

} // namespace

// With a sound device the device's playing is the clock: a paused video must stay silent.
TEST(VideoPlayerDeviceTest, APausedVideoStaysSilentWhenSeeked)
{
    auto config = harness_fixture::fixtureConfig();
    // Swaps in the mixer backend for the harness, so that the sound goes to a real device if the
    // machine has one.
    config.makeAudioBackend = [] { return std::unique_ptr<eng::AudioBackend>(eng::MixerAudioBackend::create()); };
    eng::Harness harness(config);
    int rate = 0, channels = 0;
    if (!eng::VideoAudioOut::deviceFormat(rate, channels))
        GTEST_SKIP() << "no sound device";
    const std::string path = harness.dataDir() + "clip.3gp";
    ASSERT_TRUE(eng::writeTestClip(path, 2.0));
    auto* video = VideoPlayer::create();
    harness.find<harness_fixture::FixtureLayer>()->addChild(video);
    video->setFileName(path);
    video->play();
    harness.step(5);
    video->pause();
    // A seek moves the decoding to a new place and has new sound ready, which must wait for
    // resume() before it reaches the device.
    video->seekTo(1);
    // Real time and not frames: the device plays on its own, so stepping the harness would not
    // give it the chance to be heard.
    std::this_thread::sleep_for(std::chrono::milliseconds(400));
    EXPECT_EQ(eng::VideoAudioOut::framesPlayed(), 0u) << "sound was heard while paused";
    video->resume();
    // Still exactly 1: neither the wait nor the call to resume() has moved the position.
    EXPECT_DOUBLE_EQ(video->getCurrentTime(), 1);
}
