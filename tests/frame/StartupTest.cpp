// Start-up: persisted defaults, the launch bookkeeping and the need decay across launches.
#include "FrameFixture.h"

#include "frame/NeedDecay.h"
#include "hub/MainScreen.h"
#include "platform/engine/GLView.h"
#include "platform/files/FileUtils.h"
#include "platform/engine/Scene.h"

#include <string>

namespace {

// Each tag has a "View" key for the meter's current level and a "LastPercentage" key, and the
// loops below go through all six.
const int kTags[] = {112, 113, 114, 115, 116, 117};

std::string viewKey(int tag) { return "View" + std::to_string(tag); }
std::string lastKey(int tag) { return "LastPercentage" + std::to_string(tag); }

} // namespace

// Each row launches at lastLaunch, overwrites the meters, relaunches at `now` and reads the store
// back. The drop depends on clock fields, not elapsed time: another day of the month empties the
// meters, then the hour difference counts (1 to 4 take 10 each, 5 or a negative one empties), and
// only within the same hour do the minutes count.
TEST_F(FrameTest, NeedDecayAcrossLaunches)
{
    struct DecayCase {
        const char* what;
        const char* lastLaunch;  // nullptr: this is the very first launch
        float before;            // every meter just before the launch at `now`
        const char* now;
        float after;             // every meter after it
        int day, hour, minute;   // the launch keys after it
    };
    // The minute rows sit at the edges of the steps: 10 minutes still take 3 and 11 take 6, 30
    // take 6 and 31 take 9. From 09:05 to 10:50 the hour difference is 1, so 60 becomes 50
    // although 105 minutes have passed. The subtraction has no floor: 1 - 3 is stored as -2, while
    // emptying sets exactly 0.
    const DecayCase kCases[] = {
        {"first launch sets every meter to 60", nullptr, 0, "2024-03-05 09:05", 60, 5, 9, 5},
        {"same minute lowers by 3", "2024-03-05 09:05", 60, "2024-03-05 09:05", 57, 5, 9, 5},
        {"10 minutes lowers by 3", "2024-03-05 09:05", 60, "2024-03-05 09:15", 57, 5, 9, 15},
        {"11 minutes lowers by 6", "2024-03-05 09:05", 60, "2024-03-05 09:16", 54, 5, 9, 16},
        {"30 minutes lowers by 6", "2024-03-05 09:05", 60, "2024-03-05 09:35", 54, 5, 9, 35},
        {"31 minutes lowers by 9", "2024-03-05 09:05", 60, "2024-03-05 09:36", 51, 5, 9, 36},
        {"45 minutes lowers by 9", "2024-03-05 09:05", 60, "2024-03-05 09:50", 51, 5, 9, 50},
        {"51 minutes lowers by 12", "2024-03-05 09:00", 60, "2024-03-05 09:51", 48, 5, 9, 51},
        {"one hour lowers by 10 whatever the minutes", "2024-03-05 09:05", 60, "2024-03-05 10:50", 50, 5, 10, 50},
        {"two hours lower by 20", "2024-03-05 09:05", 60, "2024-03-05 11:00", 40, 5, 11, 0},
        {"four hours lower by 40", "2024-03-05 09:05", 60, "2024-03-05 13:59", 20, 5, 13, 59},
        {"five hours empty the meters", "2024-03-05 09:05", 60, "2024-03-05 14:05", 0, 5, 14, 5},
        {"another day empties, even a minute after midnight", "2024-03-05 23:59", 60, "2024-03-06 00:00", 0, 6, 0, 0},
        {"same day of a later month: minute rule only", "2024-03-05 09:05", 60, "2024-04-05 09:20", 54, 5, 9, 20},
        {"clock set back within the day empties", "2024-03-05 09:05", 60, "2024-03-05 08:30", 0, 5, 8, 30},
        {"clock set back within the hour lowers by 3", "2024-03-05 09:30", 60, "2024-03-05 09:05", 57, 5, 9, 5},
        {"a meter at 1 is driven below 0", "2024-03-05 09:05", 1, "2024-03-05 09:05", -2, 5, 9, 5},
        {"a meter below 0 keeps falling", "2024-03-05 09:05", -2, "2024-03-05 09:20", -8, 5, 9, 20},
    };
    for (const DecayCase& c : kCases) {
        SCOPED_TRACE(c.what);
        // gtest has run SetUp once before the body and runs TearDown once after it, so tearing
        // down first keeps the two paired for every row.
        TearDown();
        SetUp();
        if (c.lastLaunch) {
            ASSERT_TRUE(Date::setFixedLocalTime(std::string(c.lastLaunch)));
            launch();
            for (int tag : kTags) {
                // Stored after launch(), because the first launch sets every meter to 60 and would
                // overwrite the row's value.
                store()->setFloatForKey(viewKey(tag), c.before);
                store()->flush();
            }
            ASSERT_TRUE(Date::setFixedLocalTime(std::string(c.now)));
            relaunch();
        } else {
            ASSERT_TRUE(Date::setFixedLocalTime(std::string(c.now)));
            launch();
        }
        for (int tag : kTags) {
            SCOPED_TRACE(tag);
            // The fallback 999 matches no expected level, so a missing key fails here even in the
            // rows that expect 0.
            EXPECT_FLOAT_EQ(store()->getFloatForKey(viewKey(tag), 999), c.after);
            EXPECT_FLOAT_EQ(store()->getFloatForKey(lastKey(tag), 999), 60) << "only the first launch writes it";
        }
        // LastDate holds the day of the month, which is why 5 March to 5 April counts as the same
        // day. The keys take the new launch time even when the clock went back, as in the 08:30
        // row.
        EXPECT_EQ(store()->getIntegerForKey("LastDate"), c.day);
        EXPECT_EQ(store()->getIntegerForKey("LastHour"), c.hour);
        EXPECT_EQ(store()->getIntegerForKey("LastMinute"), c.minute);
        EXPECT_TRUE(store()->getBoolForKey("isAppLaunchOnce"));
    }
}

// Two separate readings could put an hour change between the decay and the stored keys. With 10:30
// in place of 09:20 the hour rule would leave 50 instead of 54, and keys from 10:30 would make the
// next launch count from a moment this decay never covered.
TEST_F(FrameTest, LaterLaunchReadsTheClockOnceForDecayAndLaunchKeys)
{
    ASSERT_TRUE(Date::setFixedLocalTime(std::string("2024-03-05 09:05")));
    launch();

    // A clock that moves on after its first reading: 09:20, then 10:30 for every later reading.
    auto at = [](int hour, int minute) {
        std::tm local{};
        local.tm_year = 2024 - 1900;
        local.tm_mon = 2;
        local.tm_mday = 5;
        local.tm_hour = hour;
        local.tm_min = minute;
        // A negative value lets mktime decide whether daylight saving applies; the 0 left by the
        // initializer would claim it does not.
        local.tm_isdst = -1;
        return std::chrono::system_clock::from_time_t(std::mktime(&local));
    };
    const auto first = at(9, 20);
    const auto later = at(10, 30);
    int readings = 0;
    // The postfix increment hands `first` to reading 0 and `later` to the rest. The lambda refers
    // to locals of this test, so it must be taken out before they go out of scope.
    Date::setClockForTesting([&] { return readings++ == 0 ? first : later; });
    relaunch();
    Date::setClockForTesting(nullptr);

    EXPECT_EQ(readings, 1);
    for (int tag : kTags)
        EXPECT_FLOAT_EQ(store()->getFloatForKey(viewKey(tag), 999), 54) << tag << ": 15 minutes lower by 6";
    EXPECT_EQ(store()->getIntegerForKey("LastHour"), 9) << "the keys hold the moment the decay used";
    EXPECT_EQ(store()->getIntegerForKey("LastMinute"), 20);
}

TEST(NeedDecayChange, StoredValuesFarOutOfRangeDoNotOverflow)
{
    // The launch keys come from the store file; extreme values must compare without overflow.
    EXPECT_EQ(needDecayChange(5, INT_MIN, 0, 5, 23, 0), (NeedDecayChange{true, 0}));
    EXPECT_EQ(needDecayChange(5, 9, INT_MIN, 5, 9, 59), (NeedDecayChange{}));
    // 0 - INT_MAX fits but is negative, and takes the same 3 as a clock set back within the hour.
    EXPECT_EQ(needDecayChange(5, 9, INT_MAX, 5, 9, 0), (NeedDecayChange{false, 3}));
}

// Steps 5 and 6 belong to a later launch: the first one goes from 4 straight to 7, the relaunch
// runs through 1 to 8.
TEST_F(FrameTest, StartupLogsItsStepsInOrder)
{
    launch();
    const std::vector<std::string> first = {"Log 1", "Log 2", "Log 3", "Log 4", "Log 7", "Log 8"};
    std::vector<std::string> seen;
    for (const std::string& l : logTexts())
        if (l.rfind("Log ", 0) == 0)
            seen.push_back(l);
    EXPECT_EQ(seen, first);

    clearLog();
    relaunch();
    seen.clear();
    for (const std::string& l : logTexts())
        if (l.rfind("Log ", 0) == 0)
            seen.push_back(l);
    EXPECT_EQ(seen, (std::vector<std::string>{"Log 1", "Log 2", "Log 3", "Log 4", "Log 5", "Log 6", "Log 7", "Log 8"}));
}

TEST_F(FrameTest, StartupWritesDefaultsAndSetsUpTheEngine)
{
    // Both values differ from the defaults expected below, so the checks show that start-up
    // overwrites stored settings rather than filling in missing ones.
    store()->setFloatForKey("Scale_Ratio", 0.5f);
    store()->setBoolForKey("SoundCheck", false);
    store()->flush();
    launch();

    EXPECT_FLOAT_EQ(store()->getFloatForKey("Scale_Ratio"), 1.0f);
    EXPECT_TRUE(store()->getBoolForKey("SoundCheck"));
    EXPECT_TRUE(isIphone5);
    EXPECT_EQ(I5_Width, 44);
    EXPECT_EQ(I5_Height, 0);
    EXPECT_FALSE(towerPositions.empty()) << "MultiLanguage.plist is loaded";

    const eng::GLContextAttrs attrs = eng::GLView::getGLContextAttrs();
    EXPECT_EQ((std::vector<int>{attrs.redBits, attrs.greenBits, attrs.blueBits, attrs.alphaBits, attrs.depthBits,
                                attrs.stencilBits}),
              (std::vector<int>{8, 8, 8, 8, 24, 8}));

    eng::Director* director = eng::Director::getInstance();
    ASSERT_NE(director->getOpenGLView(), nullptr);
    EXPECT_EQ(director->getOpenGLView()->getViewName(), "tobble") << "the surface the program made is kept";
    EXPECT_EQ(director->getOpenGLView()->getResolutionPolicy(), eng::ResolutionPolicy::EXACT_FIT);
    EXPECT_FLOAT_EQ(director->getWinSize().width, 768);
    EXPECT_FLOAT_EQ(director->getWinSize().height, 1024);
    EXPECT_DOUBLE_EQ(director->getAnimationInterval(), 1.0 / 60);

    // The title screen runs as the first scene, and the host is told the language, then to stop listening.
    step();
    ASSERT_NE(director->getRunningScene(), nullptr);
    bool hasTitle = false;
    for (eng::Node* child : director->getRunningScene()->getChildren())
        hasTitle = hasTitle || dynamic_cast<MainScreen*>(child) != nullptr;
    EXPECT_TRUE(hasTitle);
    const auto calls = host()->lines();
    ASSERT_FALSE(calls.empty());
    EXPECT_EQ(calls.front(), "AppActivity.call_multilang(13)");
    // front() alone would not notice the language being sent a second time.
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "AppActivity.call_multilang(13)"), 1);
}

TEST(Startup, MakesTheDrawingSurfaceWhenTheEngineHasNone)
{
    // Without the harness: a bare engine with no view, as when the host has not made one.
    char pattern[] = "/tmp/tobble-frame-bare-XXXXXX";
    // mkdtemp replaces the X's in place, so pattern has to be a writable array and holds the
    // directory's real name from here on.
    ASSERT_NE(mkdtemp(pattern), nullptr);
    eng::FileUtils::getInstance()->setWritablePath(pattern);
    eng::UserDefault::getInstance()->open(std::string(pattern) + "/UserDefault.sqlite");
    eng::Director::getInstance()->reset();
    resetGameState();
    // setLogSink returns the sink it replaces, which is put back at the end because later tests in
    // the process share it.
    const eng::LogSink saved = eng::setLogSink([](eng::LogPriority, const std::string&, const std::string&) {});
    {
        // The inner block ends host and app before the game state is reset and the store closed.
        eng::RecordingHost host;
        GameApplication app;
        EXPECT_TRUE(app.applicationDidFinishLaunching());
        // The language goes to the host first; telling it to stop listening is start-up's last call (the
        // title screen, made before it, may call the host in between).
        const auto calls = host.lines();
        ASSERT_GE(calls.size(), 2u);
        EXPECT_EQ(calls.front(), "AppActivity.call_multilang(13)");
        EXPECT_EQ(calls.back(), "AppActivity.stopListnening()");
        eng::GLView* view = eng::Director::getInstance()->getOpenGLView();
        ASSERT_NE(view, nullptr);
        EXPECT_EQ(view->getViewName(), "RevirevIdirudErivudi");
        EXPECT_FLOAT_EQ(view->getDesignResolutionSize().width, 768);
        EXPECT_FLOAT_EQ(view->getDesignResolutionSize().height, 1024);
        eng::Director::getInstance()->reset();
    }
    resetGameState();
    eng::UserDefault::getInstance()->close();
    eng::setLogSink(saved);
    std::filesystem::remove_all(pattern);
}

TEST_F(FrameTest, RelaunchStartsFromTheLoadValuesWithSoundOn)
{
    launch();
    // Every value set here differs from its load value, so one that survived relaunch() would
    // show. SoundCheck is stored as false and still ends as true, because start-up writes it
    // again.
    music = 0;
    I5_Height = 44;
    isLightOn = true;
    isWantToilet = 1;
    diff = eng::Vec2(3, 4);
    ScalePixels = 90;
    store()->setBoolForKey("SoundCheck", false);
    store()->flush();

    relaunch();
    EXPECT_EQ(music, 1);
    EXPECT_EQ(effects, 1);
    EXPECT_EQ(I5_Height, 0) << "not persisted";
    EXPECT_FALSE(isLightOn);
    EXPECT_EQ(isWantToilet, 0);
    EXPECT_FLOAT_EQ(diff.x, 0);
    EXPECT_FLOAT_EQ(ScalePixels, 100);
    EXPECT_TRUE(store()->getBoolForKey("SoundCheck"));
    EXPECT_TRUE(store()->getBoolForKey("isAppLaunchOnce")) << "the store outlives the process";
}

TEST(GameState, ResetRestoresEveryLoadValue)
{
    // Nothing here is left at its load value, so a variable that resetGameState() misses fails
    // below.
    LanguageID = 3; music = 0; effects = 0; LastView = 5; isIphone5 = true; I5_Width = 44; I5_Height = 44;
    isIphone = true; towerPositions["k"] = eng::Value(1); ScalePixels = 9; isRhymesView = true;
    isSleepingView = isDressupView = isKitchenView = isDjView = isLightOn = isSwipeDisable = true;
    disableTapAnimation = isBubbleOnCharacter = isFoodMoving = isPotty = isPetContinue = true;
    isTired = isHungry = isWantToilet = isSleepy = 2;
    diff = move_diff = eng::Vec2(1, 2);
    check_layer_pos = 7; check_kitchen_inner_view = 2; RhymesCount = 5; MemoryLevel = 4; JigsawLavel = 9;

    resetGameState();
    EXPECT_EQ(LanguageID, 10);
    EXPECT_EQ((std::vector<int>{music, effects, LastView, I5_Width, I5_Height, isTired, isHungry, isWantToilet, isSleepy}),
              (std::vector<int>{1, 1, 1, 0, 0, 0, 0, 0, 0}));
    // The 14 must match the number of flags listed, since vectors of unequal length never compare
    // equal.
    EXPECT_EQ((std::vector<bool>{isIphone5, isIphone, isRhymesView, isSleepingView, isDressupView, isKitchenView,
                                 isDjView, isLightOn, isSwipeDisable, disableTapAnimation, isBubbleOnCharacter,
                                 isFoodMoving, isPotty, isPetContinue}),
              std::vector<bool>(14, false));
    EXPECT_TRUE(towerPositions.empty());
    EXPECT_FLOAT_EQ(ScalePixels, 100);
    EXPECT_EQ(_videoPlayer, nullptr);
    // One sum covers four components: the values set above are all positive, so leftovers cannot
    // cancel out; an untouched diff alone would give 3.
    EXPECT_FLOAT_EQ(diff.x + diff.y + move_diff.x + move_diff.y, 0);
    EXPECT_EQ((std::vector<int>{check_layer_pos, check_kitchen_inner_view, RhymesCount, MemoryLevel, JigsawLavel}),
              (std::vector<int>{1, 0, 1, 1, 1}));
}
