// The loading screen: its picture and localised label, the living room exactly 3 s after its set-up, and
// input that changes nothing on the way.
#include "HubFixture.h"

#include "hub/LoadingScreen.h"
#include "platform/engine/Label.h"

namespace {

using hub_test::HubTest;
using hub_test::shows;

// Runs the same check for three languages, each on a freshly created screen, so a label cached
// from the previous language would fail it.
TEST_F(HubTest, LoadingScreenShowsTheLocalisedWordThenTheLivingRoomThreeSecondsLater)
{
    skipLivingRoomFirstVisit();
    for (int language : {13, 41, 54}) {
        SCOPED_TRACE(language);
        // Language 13 is stored with the flag off, 41 and 54 with it on. The label is expected to
        // come from the entry at the language's own index either way.
        store()->setBoolForKey("IsLocalAppLanguage", language != 13);
        store()->setIntegerForKey("MyMultiLanguageID", language);
        store()->flush();
        // Records are cleared just before the scene switch, so the single stopListnening call
        // counted below belongs to this screen.
        game().clearRecords();
        switchTo(LoadingScreen::createScene());
        auto* screen = game().find<LoadingScreen>();
        ASSERT_NE(screen, nullptr);
        EXPECT_TRUE(shows(screen->background, "Loading_Screen.png"));
        EXPECT_EQ(screen->background->getPosition(), eng::Vec2(384, 512));
        ASSERT_NE(screen->loadingLabel, nullptr);
        EXPECT_EQ(screen->loadingLabel->getString(),
                  towerPositions["Loading"].asValueVector()[language].asString() + "...");
        EXPECT_EQ(screen->loadingLabel->getPosition(), eng::Vec2(384, 382));
        EXPECT_FLOAT_EQ(screen->loadingLabel->getSystemFontSize(), 30);
        EXPECT_EQ(game().hostCallCount("stopListnening"), 1);

        // 179 frames and then one more make 180, which is 3 s at 60 frames a second. The pair of
        // checks fails if the change comes a frame early or a frame late.
        game().step(179);
        EXPECT_EQ(game().runningSceneName(), "LoadingScreen");
        game().step(1);
        EXPECT_EQ(game().runningSceneName(), "CareView");
    }
}

TEST_F(HubTest, TouchesAndTheBackKeyChangeNothingOnTheLoadingScreen)
{
    skipLivingRoomFirstVisit();
    switchTo(LoadingScreen::createScene());
    // The frame count is taken before the gestures because taps and drags use frames of their own.
    const long long start = game().frames();
    const auto before = store()->dump();
    const int lastView = LastView;
    game().clearRecords();
    game().back();
    game().tap(384, 512);
    game().tap(62, 584.8f);
    game().stepSeconds(1);
    game().back();
    game().drag(100, 100, 600, 900, 0.5);
    game().tap(268, 200);
    EXPECT_EQ(game().runningSceneName(), "LoadingScreen");
    EXPECT_EQ(store()->dump(), before);
    EXPECT_EQ(LastView, lastView);
    EXPECT_TRUE(game().effectsPlayed().empty());
    EXPECT_TRUE(game().hostCalls().empty());
    EXPECT_TRUE(game().logContains("Vec2(POSX*268,POSY*200)")) << "the end of a touch is logged";
    // Steps to one frame short of the deadline, however long the gestures took. If they used 100
    // frames, this steps 79 and the last single step reaches 180.
    game().step(int(start + 180 - game().frames()) - 1);
    EXPECT_EQ(game().runningSceneName(), "LoadingScreen");
    game().step(1);
    EXPECT_EQ(game().runningSceneName(), "CareView") << "3 s whatever the child did";
}

} // namespace
