// The harness driving a tiny fixture application: input timing and coordinates, the back key, entry points
// from another thread, relaunch, records, the clock hook and screenshots.
#include "testing/HarnessFixture.h"

#include "platform/audio/RecordingAudioBackend.h"
#include "platform/audio/SimpleAudioEngine.h"
#include "platform/engine/LayerColor.h"
#include "platform/files/FileUtils.h"
#include "platform/host/HostCalls.h"
#include "platform/base/Log.h"
#include "platform/host/Device.h"
#include "platform/render/Image.h"
#include "platform/render/Renderer.h"
#include "platform/base/LocalTime.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <thread>

namespace {

using harness_fixture::fixtureConfig;
using harness_fixture::Seen;
using harness_fixture::state;
using eng::Harness;

// Reduces the recorded events to their kinds, so one comparison checks both order and number;
// positions, ids and frames are checked separately.
std::vector<std::string> whats(const std::vector<Seen>& seen)
{
    std::vector<std::string> out;
    for (const Seen& s : seen)
        out.push_back(s.what);
    return out;
}

// Constructing the harness launches the application by default, so there is no launch() call here.
TEST(HarnessLaunch, LaunchFrameRunsTheFirstSceneWithTheStoreAndTheDirectories)
{
    Harness h(fixtureConfig());
    ASSERT_TRUE(h.launched());
    // The fixture runs a plain eng::Scene, so the reported name is that of the layer inside it.
    EXPECT_EQ(h.runningSceneName(), "harness_fixture::FixtureLayer");
    EXPECT_EQ(h.sceneHistory(), std::vector<std::string>{"harness_fixture::FixtureLayer"});
    // The launch runs a frame of its own, but frames() counts only those stepped afterwards.
    EXPECT_EQ(h.frames(), 0);
    EXPECT_TRUE(std::filesystem::is_directory(h.dataDir()));
    EXPECT_EQ(eng::FileUtils::getInstance()->getWritablePath(), h.dataDir());
    EXPECT_EQ(eng::UserDefault::getInstance()->getFilePath(), h.dataDir() + "UserDefault.sqlite");
    EXPECT_EQ(eng::UserDefault::getInstance()->getIntegerForKey("launches"), 1);
    EXPECT_TRUE(h.logContains("fixture launched"));
    // The fixture calls "org/fixture/Host"; the record keeps the last part of the class path, the
    // method and its argument.
    EXPECT_EQ(h.hostCalls(), std::vector<std::string>{"Host.hello(1)"});
}

TEST(HarnessLaunch, TemporaryDataDirectoryIsRemovedAndAGivenOneKept)
{
    // Declared outside the block because the path is needed after the harness, whose destructor
    // does the removal, is gone.
    std::string temporary;
    {
        Harness h(fixtureConfig());
        temporary = h.dataDir();
    }
    EXPECT_FALSE(std::filesystem::exists(temporary));

    // mkdtemp overwrites the six X characters in place, so this has to be a writable array and not
    // a pointer to a literal.
    char pattern[] = "/tmp/tobble-harness-test-XXXXXX";
    ASSERT_NE(::mkdtemp(pattern), nullptr);
    const std::string given = pattern;
    {
        auto config = fixtureConfig();
        config.dataDir = given;
        Harness h(config);
        // The directory is given without a trailing slash and comes back with one, so a file name
        // can be appended directly.
        EXPECT_EQ(h.dataDir(), given + "/");
    }
    EXPECT_TRUE(std::filesystem::exists(given + "/UserDefault.sqlite"));
    std::filesystem::remove_all(given);
}

TEST(HarnessLaunch, DeferredLaunchLetsATestPrepareTheStore)
{
    auto config = fixtureConfig();
    config.launchNow = false;
    Harness h(config);
    EXPECT_FALSE(h.launched());
    EXPECT_EQ(h.runningScene(), nullptr);
    // Written after construction and before launch(). Start-up reads 41 and stores 42, so
    // launching must not discard what the test prepared.
    eng::UserDefault::getInstance()->setIntegerForKey("launches", 41);
    ASSERT_TRUE(h.launch());
    EXPECT_EQ(eng::UserDefault::getInstance()->getIntegerForKey("launches"), 42);
}

TEST(HarnessLaunch, MissingFactoryFailsWithALogLine)
{
    // With makeApplication unset, construction still completes. The failure shows in launched()
    // and in the log, and both can be queried afterwards.
    eng::HarnessConfig config;
    Harness h(config);
    EXPECT_FALSE(h.launched());
    EXPECT_TRUE(h.logContains("no application factory"));
}

TEST(HarnessFrames, StepsAreExactSixtiethsAndSecondsRoundToFrames)
{
    Harness h(fixtureConfig());
    // The director's counter already includes frames from the launch, so the test compares a
    // difference. 0.3 s at 60 frames a second is 18 frames, and two more make 20.
    const uint64_t before = eng::Director::getInstance()->getTotalFrames();
    h.stepSeconds(0.3);
    EXPECT_EQ(h.frames(), 18);
    EXPECT_EQ(eng::Director::getInstance()->getTotalFrames() - before, 18u);
    EXPECT_FLOAT_EQ(eng::Director::getInstance()->getDeltaTime(), float(1.0 / 60));
    h.step(2);
    EXPECT_EQ(h.frames(), 20);
}

TEST(HarnessFrames, AfterFrameObserverSeesEveryFrame)
{
    // Declared before the harness, as the observer holds a reference to it and the harness is
    // destroyed first. The count is one higher than h.frames() would be, because the launch frame
    // is observed too.
    int frames = 0;
    auto config = fixtureConfig();
    config.afterFrame = [&] { ++frames; };
    Harness h(config);
    EXPECT_EQ(frames, 1); // the launch frame
    h.step(5);
    EXPECT_EQ(frames, 6);
}

TEST(HarnessInput, TapReachesTheListenerAtTheExactDesignPointInTwoFrames)
{
    struct Case {
        const char* what;
        float x, y;
    };
    // Points on the edge of the 768 by 1024 design area must still arrive, and fractions must not
    // be rounded to whole pixels. The checks below use exact equality for that reason.
    const Case kCases[] = {
        {"origin bottom-left", 0, 0},
        {"centre", 384, 512},
        {"top-right corner", 768, 1024},
        {"decimals kept", 100.25f, 846.4f},
    };
    Harness h(fixtureConfig());
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.what);
        // The fixture's record is process-wide and keeps growing, so it is emptied before each
        // tap.
        state().seen.clear();
        const uint64_t start = eng::Director::getInstance()->getTotalFrames();
        h.tap(c.x, c.y);
        ASSERT_EQ(whats(state().seen), (std::vector<std::string>{"began", "ended"}));
        EXPECT_EQ(state().seen[0].x, c.x);
        EXPECT_EQ(state().seen[0].y, c.y);
        EXPECT_EQ(state().seen[1].x, c.x);
        EXPECT_EQ(state().seen[1].y, c.y);
        // The press is delivered in the first new frame and the release in the second, so
        // listeners see them in separate frames.
        EXPECT_EQ(state().seen[0].frame, start + 1);
        EXPECT_EQ(state().seen[1].frame, start + 2);
        EXPECT_EQ(eng::Director::getInstance()->getTotalFrames(), start + 2);
    }
}

TEST(HarnessInput, DragMovesEvenlyAndEndsOnTheTarget)
{
    Harness h(fixtureConfig());
    state().seen.clear();
    // 0.05 s at 60 frames a second gives 3 moves, each of 60 / 3 = 20 across and 300 / 3 = 100 up.
    // With the press and the release that makes 5 frames.
    h.drag(100, 100, 160, 400, 0.05); // 3 moves
    ASSERT_EQ(whats(state().seen), (std::vector<std::string>{"began", "moved", "moved", "moved", "ended"}));
    EXPECT_EQ(h.frames(), 5);
    // The last point appears twice: the third move already reaches the target, and the release
    // happens there without moving further.
    const float xs[] = {100, 120, 140, 160, 160};
    const float ys[] = {100, 200, 300, 400, 400};
    for (std::size_t i = 0; i < state().seen.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_FLOAT_EQ(state().seen[i].x, xs[i]);
        EXPECT_FLOAT_EQ(state().seen[i].y, ys[i]);
        EXPECT_EQ(state().seen[i].frame, state().seen[0].frame + i);
    }

    state().seen.clear();
    h.drag(10, 10, 20, 20, 0); // a zero-length drag still moves once
    EXPECT_EQ(whats(state().seen), (std::vector<std::string>{"began", "moved", "ended"}));
}

TEST(HarnessInput, FingersAreToldApartById)
{
    Harness h(fixtureConfig());
    state().seen.clear();
    h.press(10, 10, 0);
    h.press(500, 500, 1);
    h.release(500, 500, 1);
    h.release(10, 10, 0);
    // Two fingers are down at once and the second lifts first, so the ids must read 1, 1, 0 from
    // the second press on.
    ASSERT_EQ(state().seen.size(), 4u);
    EXPECT_EQ(state().seen[1].id, 1);
    EXPECT_EQ(state().seen[2].id, 1);
    EXPECT_EQ(state().seen[3].id, 0);
}

TEST(HarnessInput, BackKeyIsPressedThenReleasedInTheNextFrame)
{
    Harness h(fixtureConfig());
    state().seen.clear();
    h.back();
    ASSERT_EQ(whats(state().seen), (std::vector<std::string>{"key down", "key up"}));
    EXPECT_EQ(state().seen[0].id, int(eng::EventKeyboard::KeyCode::KEY_BACK));
    EXPECT_EQ(state().seen[1].id, int(eng::EventKeyboard::KeyCode::KEY_BACK));
    // A listener gets a whole frame between press and release, so back() takes two frames.
    EXPECT_EQ(state().seen[1].frame, state().seen[0].frame + 1);
    EXPECT_EQ(h.frames(), 2);
}

TEST(HarnessInput, AccelerationReachesTheListenerInOneFrame)
{
    Harness h(fixtureConfig());
    state().seen.clear();
    h.accelerate(0.25, -0.5, -1);
    EXPECT_TRUE(state().seen.empty()); // the accelerometer starts switched off
    eng::Device::setAccelerometerEnabled(true);
    // Same call as above, now delivered. The earlier one used up a frame although nothing arrived,
    // hence two frames in total.
    h.accelerate(0.25, -0.5, -1);
    ASSERT_EQ(whats(state().seen), std::vector<std::string>{"accel"});
    EXPECT_FLOAT_EQ(state().seen[0].x, 0.25f);
    EXPECT_FLOAT_EQ(state().seen[0].y, -0.5f);
    EXPECT_EQ(h.frames(), 2);
}

TEST(HarnessInput, EveryHarnessStartsWithTheAccelerometerOff)
{
    {
        // The switch belongs to the device, not to a harness, so it could carry over. The block
        // ends the first harness before the second is made; which of the two resets the switch is
        // left open.
        Harness h(fixtureConfig());
        eng::Device::setAccelerometerEnabled(true);
    }
    Harness h(fixtureConfig());
    EXPECT_FALSE(eng::Device::isAccelerometerEnabled());
}

TEST(HarnessHost, EntryPointFromAnotherThreadRunsThereAndIsJoined)
{
    std::thread::id calledOn;
    std::string argSeen;
    auto config = fixtureConfig();
    // The hook returns whether it knows the name, and both ways of calling pass that answer on to
    // the test.
    config.callEntryPoint = [&](const std::string& name, const std::string& arg) {
        if (name != "Poke")
            return false;
        calledOn = std::this_thread::get_id();
        argSeen = arg;
        eng::UserDefault::getInstance()->setBoolForKey("Poke", true);
        eng::UserDefault::getInstance()->flush();
        return true;
    };
    Harness h(config);

    EXPECT_TRUE(h.callEntryPointFromThread("Poke", "x y"));
    // These variables are read without a lock because the other thread has finished by the time
    // the call returns.
    EXPECT_NE(calledOn, std::this_thread::get_id());
    EXPECT_EQ(argSeen, "x y");
    EXPECT_TRUE(eng::UserDefault::getInstance()->getBoolForKey("Poke"));

    EXPECT_TRUE(h.callEntryPoint("Poke"));
    // The direct call runs on the caller's own thread, which replaces the id recorded by the
    // threaded call.
    EXPECT_EQ(calledOn, std::this_thread::get_id());
    EXPECT_FALSE(h.callEntryPoint("Nothing"));
    EXPECT_FALSE(h.callEntryPointFromThread("Nothing"));
}

TEST(HarnessHost, HandlersAreRegisteredAtEachLaunchAndCallsRecorded)
{
    int registrations = 0;
    int handled = 0;
    auto config = fixtureConfig();
    // Runs once per launch, since a relaunch stands for a new process with no handlers. The
    // fixture calls "hello" once in start-up, so both counters go from 1 to 2.
    config.registerHostMethods = [&] {
        ++registrations;
        // Registered under the short class name, yet it answers the fixture's call to
        // "org/fixture/Host".
        eng::HostCalls::getInstance()->registerMethod("Host", "hello", [&](const eng::HostCall&) {
            ++handled;
            return eng::HostValue{};
        });
    };
    {
        Harness h(config);
        EXPECT_EQ(registrations, 1);
        EXPECT_EQ(handled, 1);
        EXPECT_EQ(h.hostCallCount("hello"), 1);
        h.relaunch();
        EXPECT_EQ(registrations, 2);
        EXPECT_EQ(handled, 2);
        EXPECT_EQ(h.hostCallCount("hello"), 1); // records start afresh with the new process
    }
    // The handler holds a reference to a local of this test, so its registration must not outlive
    // the harness.
    EXPECT_FALSE(eng::HostCalls::getInstance()->hasMethod("Host", "hello"));
}

TEST(HarnessHost, LifecycleHooksReachTheApplication)
{
    Harness h(fixtureConfig());
    h.background();
    h.foreground();
    EXPECT_EQ(state().lifecycle, (std::vector<std::string>{"background", "foreground"}));
}

TEST(HarnessRelaunch, KeepsTheStoreAndResetsEverythingElse)
{
    Harness h(fixtureConfig());
    eng::UserDefault::getInstance()->setStringForKey("kept", "yes");
    eng::UserDefault::getInstance()->flush();
    // Left unflushed on purpose: it can reach the second launch only if the relaunch closes the
    // store properly.
    eng::UserDefault::getInstance()->setStringForKey("unflushed", "kept by close");
    // Marks the old state. If the reset were skipped, this entry would still be there after the
    // relaunch.
    state().seen.push_back({"stale"});
    h.step(10);
    // Keeps the old scene alive across the relaunch. Without the reference it could be freed, its
    // address might be reused by the new scene, and isRunning() would read a dead object.
    const eng::RefPtr<eng::Scene> firstScene(h.runningScene());

    ASSERT_TRUE(h.relaunch());
    EXPECT_EQ(eng::UserDefault::getInstance()->getIntegerForKey("launches"), 2);
    EXPECT_EQ(eng::UserDefault::getInstance()->getStringForKey("kept"), "yes");
    // close() flushes, as a clean shutdown does.
    EXPECT_EQ(eng::UserDefault::getInstance()->getStringForKey("unflushed"), "kept by close");
    EXPECT_TRUE(state().seen.empty());          // the game's globals were reset...
    EXPECT_EQ(state().launchedValue, 7);        // ...before the new start-up ran
    EXPECT_EQ(h.frames(), 0);
    EXPECT_NE(h.runningScene(), nullptr);
    EXPECT_NE(h.runningScene(), firstScene.get());
    EXPECT_FALSE(firstScene->isRunning());
    EXPECT_EQ(eng::Application::getInstance(), h.application());
    EXPECT_EQ(h.sceneHistory().size(), 1u);
    // The second start-up logged the same line again; a count of 1 shows that the first launch's
    // log records were dropped.
    EXPECT_EQ(h.logCount("fixture launched"), 1);
}

TEST(HarnessRelaunch, DestructorResetsTheGameState)
{
    {
        Harness h(fixtureConfig());
        EXPECT_EQ(state().launchedValue, 7);
    }
    EXPECT_EQ(state().launchedValue, 0);
    // Director and application are reached through globals, so a pointer left behind here would
    // reach the next test.
    EXPECT_EQ(eng::Director::getInstance()->getRunningScene(), nullptr);
    EXPECT_EQ(eng::Application::getInstance(), nullptr);
}

TEST(HarnessClock, ConfiguredClockReachesTheHookAndBadTextIsRefused)
{
    std::vector<std::string> seen;
    auto config = fixtureConfig();
    // A configured clock is passed to the hook during launch, before the test asks for anything.
    config.clock = "2023-07-04 23:59";
    config.setLocalClock = [&](const std::optional<std::tm>& local) {
        seen.push_back(local ? eng::formatLocalTime(*local) : "system");
    };
    {
        Harness h(config);
        // 2024 is a leap year and has a 29 February, 2023 does not. A refused text returns false
        // and leaves the hook uncalled.
        EXPECT_TRUE(h.setClock("2024-02-29 00:01"));
        EXPECT_FALSE(h.setClock("2023-02-29 00:01"));
        EXPECT_FALSE(h.setClock("9:05"));
        h.useSystemClock();
    }
    // Checked after the block because the destructor also returns to the system clock: one
    // "system" comes from useSystemClock(), the other from the destructor.
    EXPECT_EQ(seen, (std::vector<std::string>{"2023-07-04 23:59", "2024-02-29 00:01", "system", "system"}));
}

TEST(HarnessFind, NodesByClassTagAndName)
{
    Harness h(fixtureConfig());
    eng::Node* layer = h.find<harness_fixture::FixtureLayer>();
    ASSERT_NE(layer, nullptr);
    eng::Node* a = eng::Node::create();
    a->setTag(5);
    a->setName("a");
    eng::Node* b = eng::Node::create();
    b->setTag(5);
    b->setName("b");
    layer->addChild(a);
    a->addChild(b);

    // A search by class includes derived classes and the running scene itself: the fixture's layer
    // counts as a Layer, and all four objects count as Node.
    EXPECT_EQ(h.findAll<eng::Scene>().size(), 1u);
    EXPECT_EQ(h.findAll<eng::Layer>().size(), 1u);
    EXPECT_EQ(h.findAll<eng::Node>().size(), 4u); // scene, layer, a, b
    EXPECT_EQ(h.findByTag(5), a);
    // Both nodes carry tag 5. The parent comes before its child, and the single search returns the
    // first of them.
    EXPECT_EQ(h.findAllByTag(5), (std::vector<eng::Node*>{a, b}));
    EXPECT_EQ(h.findByName("b"), b);
    EXPECT_EQ(h.findByName("c"), nullptr);
    EXPECT_EQ(h.find<eng::LayerColor>(), nullptr);
}

TEST(HarnessFind, TapOnANodeHitsTheCentreOfItsBox)
{
    Harness h(fixtureConfig());
    eng::Node* box = eng::Node::create();
    box->setContentSize(eng::Size(100, 50));
    box->setPosition(200, 300);
    box->setScale(2);
    h.find<harness_fixture::FixtureLayer>()->addChild(box);
    state().seen.clear();
    h.tap(box);
    ASSERT_EQ(state().seen.size(), 2u);
    // The box is 100 by 50 at scale 2, so 200 by 100, with its lower-left corner at (200, 300).
    // The centre is 200 + 100 = 300 across and 300 + 50 = 350 up.
    EXPECT_FLOAT_EQ(state().seen[0].x, 300);
    EXPECT_FLOAT_EQ(state().seen[0].y, 350);
}

// Gives each test its own asset directory with one sound. The harness is a local of the test body,
// so it is gone before TearDown deletes the files.
class HarnessAudio : public ::testing::Test {
protected:
    void SetUp() override
    {
        char pattern[] = "/tmp/tobble-harness-assets-XXXXXX";
        ASSERT_NE(::mkdtemp(pattern), nullptr);
        assets_ = pattern;
        std::ofstream(assets_ + "/beep.mp3") << "not decoded: the length table gives its length";
        // File name and length in seconds, separated by a tab. At 60 frames a second, 0.5 s is 30
        // frames, the number the tests below count with.
        std::ofstream(assets_ + "/sound-lengths.tsv") << "beep.mp3\t0.5\n";
    }
    void TearDown() override { std::filesystem::remove_all(assets_); }
    std::string assets_;
};

TEST_F(HarnessAudio, EffectsEndByGameTimeAsFramesRun)
{
    auto config = fixtureConfig();
    config.assetDir = assets_;
    Harness h(config);
    auto* audio = eng::SimpleAudioEngine::getInstance();
    audio->playEffect("beep.mp3");
    audio->playEffect("beep.mp3", true);
    EXPECT_EQ(h.effectsPlayed(), (std::vector<std::string>{"beep.mp3", "beep.mp3"}));
    // One frame short of the 30 that the sound lasts, so both voices still sound. The next frame
    // ends the plain one and leaves the looping one.
    h.step(29);
    EXPECT_EQ(h.effectsSounding().size(), 2u);
    h.step(1);
    EXPECT_EQ(h.effectsSounding(), std::vector<std::string>{"beep.mp3"});
    EXPECT_EQ(h.effectsLooping(), std::vector<std::string>{"beep.mp3"});
    const unsigned third = audio->playEffect("beep.mp3");
    audio->stopEffect(third);
    // Stopping an effect that is no longer playing adds no record, so three calls leave one entry.
    audio->stopEffect(third);
    audio->stopEffect(1); // the first one ended by itself
    EXPECT_EQ(h.effectsStopped(), std::vector<std::string>{"beep.mp3"});
    audio->stopAllEffects();
    EXPECT_EQ(h.stopAllEffectsCount(), 1);
    audio->playBackgroundMusic("beep.mp3", true);
    EXPECT_EQ(h.musicName(), "beep.mp3");
    h.clearRecords();
    EXPECT_TRUE(h.effectsPlayed().empty());
    EXPECT_TRUE(h.logLines().empty());
}

TEST_F(HarnessAudio, WithoutKeepRecordsNothingIsKeptButTheObserversSeeEverything)
{
    auto config = fixtureConfig();
    config.assetDir = assets_;
    config.keepRecords = false;
    int logLines = 0, scenes = 0;
    config.onLogLine = [&](const std::string&, const std::string&) { ++logLines; };
    config.onSceneChange = [&](const std::string&) { ++scenes; };
    config.registerHostMethods = [] {
        eng::HostCalls::getInstance()->registerMethod("Host", "hello", [](const eng::HostCall&) {
            return eng::HostValue{};
        });
    };
    Harness h(config);
    auto* audio = eng::SimpleAudioEngine::getInstance();
    for (int i = 0; i < 100; ++i) {
        audio->playEffect("beep.mp3");
        eng::log("line %d", i);
        eng::HostCalls::getInstance()->callStaticVoidMethod("Host", "hello", "()V");
    }
    // 40 frames are more than the 30 a sound lasts, so all 100 voices should have ended.
    h.step(40);
    // A lower bound, because start-up logs lines of its own. The scene count is exact: only the
    // launch changes the scene.
    EXPECT_GE(logLines, 100);
    EXPECT_EQ(scenes, 1);
    EXPECT_TRUE(h.logLines().empty());
    EXPECT_TRUE(h.hostCalls().empty());
    // The count is taken from the kept records, so it stays 0 although "hello" was called 101
    // times, once by start-up.
    EXPECT_EQ(h.hostCallCount("hello"), 0);
    EXPECT_TRUE(h.sceneHistory().empty());
    EXPECT_TRUE(h.audio().events().empty());
    EXPECT_TRUE(h.audio().playingEffects().empty()) << "voices still end by game time";
}

TEST_F(HarnessAudio, AssetsAndTheVideoFolderAreCopiedIntoTheDataDirectory)
{
    std::filesystem::create_directory(assets_ + "/videos");
    std::ofstream(assets_ + "/videos/Twinkal.3gp") << "stand-in";
    std::ofstream(assets_ + "/videos/RainRain.3gp") << "stand-in";
    auto config = fixtureConfig();
    config.assetDir = assets_;
    Harness h(config);
    EXPECT_TRUE(h.copyAssetToDataDir("beep.mp3"));
    EXPECT_TRUE(std::filesystem::exists(h.dataDir() + "beep.mp3"));
    EXPECT_FALSE(h.copyAssetToDataDir("videos/none.3gp"));
    // A missing asset makes the copy return false and log a line, and the harness carries on.
    EXPECT_TRUE(h.logContains("no asset"));
    EXPECT_EQ(h.installVideos(), 2);
    // The copies land directly in the data directory, without the "videos" folder they came from.
    EXPECT_TRUE(std::filesystem::exists(h.dataDir() + "Twinkal.3gp"));
    EXPECT_TRUE(std::filesystem::exists(h.dataDir() + "RainRain.3gp"));
}

// Draws a filled rectangle, so a screenshot has something to show.
class Swatch : public eng::Node {
public:
    ENG_CREATE_FUNC(Swatch)
    void draw(eng::Renderer& renderer, const eng::AffineTransform& nodeToWorld) override
    {
        const eng::Rect box(0, 0, getContentSize().width, getContentSize().height);
        // No texture is given, so the colour alone decides the pixels; the transform puts the box
        // where the node stands in the scene.
        renderer.drawQuad(nullptr, eng::Renderer::makeQuad(nodeToWorld, box, 0, 0, 1, 1, eng::Color4B(255, 0, 0, 255)));
    }
};

TEST(HarnessPixels, ScreenshotDrawsTheRunningSceneToAPng)
{
    Harness h(fixtureConfig());
    Swatch* swatch = Swatch::create();
    swatch->setContentSize(eng::Size(100, 100));
    swatch->setPosition(0, 0);
    h.find<harness_fixture::FixtureLayer>()->addChild(swatch);
    // Inside the temporary data directory, so the picture is removed together with the harness.
    const std::string path = h.dataDir() + "shot.png";
    ASSERT_TRUE(h.screenshot(path));

    eng::Image image;
    ASSERT_TRUE(image.initWithImageFile(path));
    EXPECT_EQ(image.getWidth(), 768);
    EXPECT_EQ(image.getHeight(), 1024);
    // The swatch sits at the bottom-left of the design area, which is the image's lower-left corner.
    EXPECT_EQ(image.pixelRGBA(50, 1024 - 50), 0xFF0000FFu);
    // Outside the swatch the picture is opaque black, so the background has full alpha too.
    EXPECT_EQ(image.pixelRGBA(300, 300), 0x000000FFu);
}

} // namespace
