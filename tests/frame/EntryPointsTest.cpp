// The native entry points the host calls: flags in the store, logs, message boxes, the view rescale, and
// calls from other threads.
#include "FrameFixture.h"

#include "frame/NativeEntryPoints.h"
#include "platform/engine/Scene.h"

#include <atomic>
#include <climits>
#include <thread>

TEST_F(FrameTest, TalkingEventsSetTheirFlag)
{
    struct EventCase {
        const char* name;
        void (*call)();
    };
    // One string per row serves as the store key and as the expected log line, since each call
    // uses its own name for both.
    const EventCase kEvents[] = {
        {"TalkingEventStartTalking", TalkingEventStartTalking},
        {"TalkingEventEndTalking", TalkingEventEndTalking},
        {"TalkingEventPlayTalking", TalkingEventPlayTalking},
        {"TalkingEventPlayEndedTalking", TalkingEventPlayEndedTalking},
    };
    for (const EventCase& e : kEvents) {
        SCOPED_TRACE(e.name);
        // The whole log is compared below, so a line left from the previous row would fail this
        // one.
        clearLog();
        e.call();
        EXPECT_TRUE(store()->getBoolForKey(e.name));
        EXPECT_EQ(logTexts(), std::vector<std::string>{e.name});
        // Flushed at once: a store reopened from its file (a killed process) still has it.
        store()->close();
        EXPECT_TRUE(store()->getBoolForKey(e.name));
        store()->setBoolForKey(e.name, false);
        store()->flush();
    }
}

TEST_F(FrameTest, TwoStartTalkingEventsBeforeAFrameLeaveOneFlag)
{
    TalkingEventStartTalking();
    TalkingEventStartTalking();
    EXPECT_TRUE(store()->getBoolForKey("TalkingEventStartTalking"));
    // The pet clears it once in its next frame; nothing else is queued behind it.
    store()->setBoolForKey("TalkingEventStartTalking", false);
    store()->flush();
    // Had the second call left a write waiting for the game thread, this frame would set the flag
    // again.
    step();
    EXPECT_FALSE(store()->getBoolForKey("TalkingEventStartTalking"));
}

TEST_F(FrameTest, DownloadFinishedMarksTheFile)
{
    struct DownloadCase {
        const char* what;
        const char* name;
        bool rhymesViewKey;
        bool expectSuccess;
    };
    // The success flag follows the "isRhymesView" key and not the file name: the odd name gets it
    // with the key set, and a real rhyme file does not without it. The name itself is marked in
    // either case.
    const DownloadCase kCases[] = {
        {"a rhyme file while the player is open", "RainRain.3gp", true, true},
        {"a rhyme file with the player closed", "Twinkal.3gp", false, false},
        {"a name that is no rhyme file", "Other video.3gp", false, false},
        {"an odd name is just a key", "'; DROP TABLE x; --", true, true},
    };
    for (const DownloadCase& c : kCases) {
        SCOPED_TRACE(c.what);
        // Each row needs a new store and log: the "isRhymesViewSuccess" set by the first row would
        // otherwise still be true in the second, which expects false. TearDown comes first because
        // it gives the log sink back to the harness before SetUp builds a new one; the test's own
        // TearDown then matches the last SetUp.
        TearDown();
        SetUp();
        store()->setBoolForKey("isRhymesView", c.rhymesViewKey);
        store()->flush();
        downloadVideoSuccess(c.name);
        EXPECT_TRUE(store()->getBoolForKey(c.name));
        EXPECT_EQ(store()->getBoolForKey("isRhymesViewSuccess"), c.expectSuccess);
        EXPECT_EQ(logTexts(), (std::vector<std::string>{std::string(c.name) + " ==> Downloaded",
                                                        std::string("VideoName ") + c.name}));
    }
}

TEST_F(FrameTest, DownloadFinishedWithoutANameIsIgnored)
{
    downloadVideoSuccess(nullptr);
    // The game is not launched in this test, so the store starts empty and even one key written
    // for the null name would be counted.
    EXPECT_EQ(store()->dump().size(), 0u);
    EXPECT_EQ(logCountContaining("no file name"), 1);
}

TEST_F(FrameTest, VideoAdvertisementAndShareEntryPoints)
{
    videoCompleteCallBack();
    EXPECT_TRUE(store()->getBoolForKey("VideoCompleteCallBack"));
    EXPECT_EQ(logCount("VideoCompleteCallBack"), 1);

    isAdColonyAdAvailable();
    EXPECT_TRUE(store()->getBoolForKey("isAdColonyAdAvailable"));
    AdColonyVideoShown();
    EXPECT_FALSE(store()->getBoolForKey("isAdColonyAdAvailable"));
    // getBoolForKey gives false for a missing key too; the text with its "absent" default tells a
    // stored false from a deleted key.
    EXPECT_EQ(store()->getStringForKey("isAdColonyAdAvailable", "absent"), "false") << "written, not deleted";
    // The fixture records each box as title, bar, text, in the order shown.
    EXPECT_EQ(messageBoxes(), (std::vector<std::string>{"AdColony ad Available|AdColony ad Available",
                                                        "AdColony Video Compelte|AdColony Video Compelte"}));

    saveShareCallback();
    EXPECT_EQ(logCount("Sharing Done"), 1);
}

TEST_F(FrameTest, DispatcherCallsEveryEntryPointByName)
{
    struct DispatchCase {
        const char* name;
        const char* arg;
        const char* key;  // the bool key it sets true (nullptr: none)
    };
    // A null key marks calls that leave no true flag: AdColonyVideoShown writes false, and
    // ScaleMyView finds no running scene here. Each key is checked right after its own call, so
    // the later row that clears "isAdColonyAdAvailable" does not disturb the earlier one.
    const DispatchCase kCases[] = {
        {"TalkingEventStartTalking", "", "TalkingEventStartTalking"},
        {"TalkingEventEndTalking", "", "TalkingEventEndTalking"},
        {"TalkingEventPlayTalking", "", "TalkingEventPlayTalking"},
        {"TalkingEventPlayEndedTalking", "", "TalkingEventPlayEndedTalking"},
        {"downloadVideoSuccess", "Oldmacdonald.3gp", "Oldmacdonald.3gp"},
        {"videoCompleteCallBack", "", "VideoCompleteCallBack"},
        {"isAdColonyAdAvailable", "", "isAdColonyAdAvailable"},
        {"AdColonyVideoShown", "", nullptr},
        {"saveShareCallback", "ignored", nullptr},
        {"ScaleMyView", "89", nullptr},
    };
    for (const DispatchCase& c : kCases) {
        SCOPED_TRACE(c.name);
        EXPECT_TRUE(callNativeEntryPoint(c.name, c.arg));
        if (c.key) {
            EXPECT_TRUE(store()->getBoolForKey(c.key));
        }
    }
    // A true result alone would not prove that the function behind the name ran; its log line
    // does.
    EXPECT_EQ(logCount("Sharing Done"), 1);

    // Names must match exactly, including case and trailing spaces. The key count before and after
    // shows that a refused name writes nothing new.
    const size_t keys = store()->dump().size();
    for (const char* unknown : {"", "talkingeventstarttalking", "TalkingEventStartTalking ", "Nope"}) {
        SCOPED_TRACE(unknown);
        EXPECT_FALSE(callNativeEntryPoint(unknown, "x"));
    }
    EXPECT_EQ(store()->dump().size(), keys);
}

TEST(ClampedAtoi, ReadsLikeAtoiWithoutOverflow)
{
    struct AtoiCase {
        const char* text;
        int value;
    };
    // Leading white space and one sign are accepted, and reading stops at the first character that
    // is no digit, so "- 3" gives 0. Values past either end stick there: 2147483648 becomes
    // INT_MAX. The long row of zeros before 12 shows that the range is judged by value and not by
    // the number of digits.
    const AtoiCase kCases[] = {
        {nullptr, 0}, {"", 0}, {"abc", 0}, {"89", 89}, {"  42", 42}, {"\t\n\v\f\r 5", 5}, {"+7", 7}, {"-7", -7},
        {"12abc", 12}, {"1 2", 1}, {"- 3", 0}, {"2147483647", INT_MAX}, {"-2147483648", INT_MIN},
        {"2147483648", INT_MAX}, {"-2147483649", INT_MIN}, {"99999999999999999999999", INT_MAX},
        {"-99999999999999999999999", INT_MIN}, {"000000000000000000000012", 12},
    };
    for (const AtoiCase& c : kCases) {
        SCOPED_TRACE(c.text ? c.text : "(null)");
        EXPECT_EQ(clampedAtoi(c.text), c.value);
    }
}

class ScaleMyViewTest : public FrameTest {
protected:
    // ScaleMyView acts only on a running scene, so the game is launched first. The scene pointer
    // is borrowed from the director and not retained here.
    void SetUp() override
    {
        FrameTest::SetUp();
        launch();
        step();
        scene_ = eng::Director::getInstance()->getRunningScene();
        ASSERT_NE(scene_, nullptr);
    }
    eng::Scene* scene_ = nullptr;
};

TEST_F(ScaleMyViewTest, RescalesTheSceneVerticallyOnTheGameThread)
{
    struct ScaleCase {
        const char* arg;
        float scale;
        const char* scaleLog;
        const char* viewLog;
    };
    // The scale is the parsed number plus one, divided by 100: "89" gives 90 / 100 = 0.90, and
    // text without a number counts as 0 and gives 0.01. The view log shows the parsed number, not
    // the text passed in.
    const ScaleCase kCases[] = {
        {"89", 0.90f, "Scale : 0.900000", "89 View Scale"},
        {"100", 1.01f, "Scale : 1.010000", "100 View Scale"},
        {"abc", 0.01f, "Scale : 0.010000", "0 View Scale"},
        {"", 0.01f, "Scale : 0.010000", "0 View Scale"},
        {" 49 pixels", 0.50f, "Scale : 0.500000", "49 View Scale"},
    };
    for (const ScaleCase& c : kCases) {
        SCOPED_TRACE(c.arg);
        // Two neighbouring rows both lead to 0.01. Without this reset the second would find the
        // scene already at its scale and count as no change.
        scene_->setScale(1.0f);
        scene_->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
        clearLog();
        ScaleMyView(c.arg);
        EXPECT_EQ(scene_->getAnchorPoint().y, 0.5f) << "nothing happens before the next frame";
        step();
        EXPECT_EQ(scene_->getAnchorPoint().x, 0.5f);
        EXPECT_EQ(scene_->getAnchorPoint().y, 1.0f) << "hangs from its top edge";
        EXPECT_FLOAT_EQ(ScalePixels, c.scale * 100);
        EXPECT_FLOAT_EQ(store()->getFloatForKey("Scale_Ratio"), c.scale);
        // The scale is reached by an action over several frames, so it is read only 31 frames
        // after the call, while the anchor, ScalePixels and the stored ratio are already set in
        // the first.
        step(30);
        EXPECT_FLOAT_EQ(scene_->getScaleY(), c.scale);
        EXPECT_FLOAT_EQ(scene_->getScaleX(), 1.0f);
        EXPECT_EQ(logCount(c.scaleLog), 1);
        EXPECT_EQ(logCount(c.viewLog), 1);
    }
}

TEST_F(ScaleMyViewTest, TheSameValueAgainChangesNothing)
{
    ScaleMyView("100");
    // Waits until the first scale action has ended, so the count of running actions below can only
    // come from the second call.
    step(31);
    ASSERT_FLOAT_EQ(scene_->getScaleY(), 1.01f);
    EXPECT_EQ(scene_->getNumberOfRunningActions(), 0u);

    // A marker value: a second write of the ratio would replace 5.0 with 1.01.
    store()->setFloatForKey("Scale_Ratio", 5.0f);
    store()->flush();
    ScaleMyView("100");
    step();
    EXPECT_EQ(scene_->getNumberOfRunningActions(), 0u) << "no new scale action";
    EXPECT_FLOAT_EQ(store()->getFloatForKey("Scale_Ratio"), 5.0f) << "not rewritten";
    EXPECT_FLOAT_EQ(scene_->getScaleY(), 1.01f);
}

TEST_F(ScaleMyViewTest, HugeValuesAreClampedNotOverflowed)
{
    ScaleMyView("99999999999999");
    step();
    // The one is added in float, where the sum is 2147483648; adding it to INT_MAX as an int would
    // overflow.
    EXPECT_FLOAT_EQ(ScalePixels, static_cast<float>(INT_MAX) + 1.0f);
    EXPECT_EQ(logCount("2147483647 View Scale"), 1);
}

TEST_F(FrameTest, ScaleMyViewWithoutARunningSceneDoesNothing)
{
    ScaleMyView("89");
    step(2);
    EXPECT_FLOAT_EQ(ScalePixels, 100);
    // The default of -1 shows that no ratio was stored at all.
    EXPECT_FLOAT_EQ(store()->getFloatForKey("Scale_Ratio", -1), -1);
    EXPECT_EQ(logCountContaining("View Scale"), 0);
}

TEST_F(ScaleMyViewTest, EntryPointsFromHostThreadsWhileTheGameWritesTheStore)
{
    constexpr int kRounds = 200;
    // Holds the host threads back until all are created, so that their calls overlap with the
    // frames below.
    std::atomic<bool> go{false};
    std::vector<std::thread> hosts;
    const char* talking[] = {"TalkingEventStartTalking", "TalkingEventEndTalking", "TalkingEventPlayTalking",
                             "TalkingEventPlayEndedTalking"};
    for (const char* name : talking) {
        // The name is copied because the loop variable changes, while the flag is shared by
        // reference and must outlive the threads. They are joined before it goes out of scope.
        hosts.emplace_back([&go, name] {
            while (!go)
                std::this_thread::yield();
            for (int i = 0; i < kRounds; ++i)
                callNativeEntryPoint(name, "");
        });
    }
    hosts.emplace_back([&go] {
        while (!go)
            std::this_thread::yield();
        // The remainder gives the five names Video0.3gp to Video4.3gp, 40 calls each, so the same
        // keys are written again while other threads write theirs.
        for (int i = 0; i < kRounds; ++i)
            downloadVideoSuccess(("Video" + std::to_string(i % 5) + ".3gp").c_str());
        ScaleMyView("89");
    });

    go = true;
    // Meanwhile the game thread runs frames and writes the store as the hub and the pet do.
    for (int i = 0; i < kRounds; ++i) {
        store()->setFloatForKey("View112", static_cast<float>(i));
        store()->setBoolForKey("TalkingEventStartTalking", false);
        store()->flush();
        step();
    }
    // An ASSERT between the start of the threads and this join could return early and destroy
    // joinable threads, which ends the process.
    for (std::thread& t : hosts)
        t.join();
    // With the hosts joined, the rescale has been requested; these frames take it up and let its
    // action finish.
    step(32);

    // "TalkingEventStartTalking" is left out because the game thread keeps writing false to it, so
    // its last value depends on the timing.
    for (const char* name : {"TalkingEventEndTalking", "TalkingEventPlayTalking", "TalkingEventPlayEndedTalking"})
        EXPECT_TRUE(store()->getBoolForKey(name)) << name;
    for (int i = 0; i < 5; ++i)
        EXPECT_TRUE(store()->getBoolForKey("Video" + std::to_string(i) + ".3gp"));
    // One line per call, 200 in all: repeated events are not merged and no line is lost between
    // threads.
    EXPECT_EQ(logCount("TalkingEventPlayTalking"), kRounds);
    EXPECT_FLOAT_EQ(scene_->getScaleY(), 0.90f) << "the rescale reached the game thread";

    // Everything flushed from any thread is on disk.
    store()->close();
    // The last round wrote 199.
    EXPECT_FLOAT_EQ(store()->getFloatForKey("View112"), kRounds - 1);
    EXPECT_TRUE(store()->getBoolForKey("Video4.3gp"));
}
