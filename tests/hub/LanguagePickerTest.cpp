// The language picker: each button's language, what a pick stores and tells the host, the new title screen
// 0.1 s later, the close button, touches on and off the backing, and the pick's effect after a relaunch.
#include "HubFixture.h"

#include "hub/LanguageSelection.h"
#include "hub/LoadingScreen.h"
#include "hub/MainScreen.h"
#include "platform/engine/Label.h"
#include "platform/engine/MenuItemImage.h"

namespace {

using hub_test::HubTest;
using hub_test::shows;

// The picker's tests share this fixture, which opens the popup on the title screen that the launch
// leaves running. A typical test taps an item, checks the store and the host calls at once, then
// steps frames until the title screen is replaced. title() searches again on each call, so it
// gives the new screen after a replacement, while a pointer kept from before can show that the
// change took place.
class PickerTest : public HubTest {
protected:
    MainScreen* title() { return game().find<MainScreen>(); }
    // Opens the picker on the running title screen as its language button does, without the second of
    // input off that the button adds.
    LanguageSelection* openPicker()
    {
        auto* picker = LanguageSelection::create();
        // The tag is how the tests later find the popup, or prove that it has gone, through
        // getChildByTag.
        title()->addChild(picker, 1001, MainScreen::kLanguagePopupTag);
        game().step(1);
        return picker;
    }
    // The history also holds earlier title screens, so a test compares this with a count taken
    // beforehand rather than with a fixed number.
    int titleScreensShown() { return countOf(game().sceneHistory(), "MainScreen"); }
};

TEST_F(PickerTest, EachButtonStoresItsLanguageTellsTheHostAndRebuildsTheTitle)
{
    // The button's tag and the language ID are separate numberings: tag 1 stores 19, and tag 10
    // stores 13 while ID 10 belongs to tag 2.
    struct PickCase {
        int tag;
        int language;
        const char* title; // nullptr: the animated English title
    };
    const PickCase kPicks[] = {
        {0, 54, "Chinese(Simplified).png"}, {1, 19, "French.png"},  {2, 10, "German.png"}, {3, 15, "Spanish.png"},
        {4, 41, "Russian.png"},             {5, 29, "Korean.png"},  {6, 26, "Japanese.png"}, {7, 34, "Dutch.png"},
        {8, 2, "Arabic.png"},               {9, 21, "Hindi.png"},   {10, 13, nullptr},
    };
    for (const PickCase& c : kPicks) {
        SCOPED_TRACE(c.tag);
        // Each pick ends by replacing the title screen, so each case starts from a new one with no
        // popup on it.
        switchTo(MainScreen::createScene());
        MainScreen* before = title();
        LanguageSelection* picker = openPicker();
        EXPECT_TRUE(shows(picker->languageItems[c.tag]->getNormalImage(), "Language_" + std::to_string(c.tag) + ".png"));
        game().clearRecords();
        game().tap(picker->languageItems[c.tag]);
        EXPECT_EQ(LanguageID, c.language);
        EXPECT_TRUE(store()->getBoolForKey("IsLocalAppLanguage"));
        EXPECT_EQ(store()->getIntegerForKey("MyMultiLanguageID"), c.language);
        // Comparing the whole list proves that the host is told once and nothing else is called.
        // For tag 2 the entry is AppActivity.call_multilang(10).
        EXPECT_EQ(game().hostCalls(),
                  std::vector<std::string>{"AppActivity.call_multilang(" + std::to_string(c.language) + ")"});
        EXPECT_EQ(game().effectsPlayed(), std::vector<std::string>{"Other button.mp3"});

        // framesAfterTap(0.1) is int(6.5) - 1 = 5, so 4 frames run here with the old screen still
        // in place, and the fifth, below, brings the new one.
        game().step(framesAfterTap(0.1) - 1);
        EXPECT_EQ(title(), before) << "the popup stays until the scene is replaced";
        game().step(1);
        // The old pointer serves only for comparison and is not followed, since its screen has
        // been replaced by now. The assertion stops the test before the checks below could read
        // the wrong screen.
        ASSERT_NE(title(), before) << "a new title screen 0.1 s after the pick";
        EXPECT_EQ(title()->getChildByTag(MainScreen::kLanguagePopupTag), nullptr);
        if (c.title) {
            EXPECT_TRUE(shows(title()->localTitle, c.title));
        } else {
            EXPECT_NE(title()->titleLayer, nullptr);
        }
    }
}

TEST_F(PickerTest, SecondPickWithinATenthOfASecondWinsAndOneTitleScreenFollows)
{
    LanguageSelection* picker = openPicker();
    game().clearRecords();
    const int shown = titleScreensShown();
    game().tap(picker->languageItems[2]); // German
    game().tap(picker->languageItems[1]); // French, 2 frames later
    EXPECT_EQ(store()->getIntegerForKey("MyMultiLanguageID"), 19);
    EXPECT_EQ(game().hostCallCount("call_multilang"), 2);
    // Of the 5 frames after the first tap, the second tap has used 2. This runs 5 - 3 = 2 more,
    // and the single step below reaches the fifth.
    game().step(framesAfterTap(0.1) - 3);
    EXPECT_EQ(titleScreensShown(), shown);
    game().step(1);
    EXPECT_EQ(titleScreensShown(), shown + 1) << "0.1 s after the first pick";
    // Half a second goes well past the second pick's own 0.1 s, so a second replacement would show
    // up in the count.
    game().stepSeconds(0.5);
    EXPECT_EQ(titleScreensShown(), shown + 1);
    EXPECT_TRUE(shows(title()->localTitle, "French.png"));
}

TEST_F(PickerTest, CloseRemovesThePopupAndChangesNothingButI5Height)
{
    EXPECT_EQ(I5_Height, 0);
    LanguageSelection* picker = openPicker();
    EXPECT_EQ(I5_Height, 44);
    EXPECT_TRUE(game().logContains("winSize.height====1024.000000"));
    // The dump is taken after the picker opens, so the later comparison covers just what closing
    // does to the store.
    const auto before = store()->dump();
    game().clearRecords();
    game().tap(picker->closeItem);
    EXPECT_EQ(title()->getChildByTag(MainScreen::kLanguagePopupTag), nullptr);
    EXPECT_EQ(game().effectsPlayed(), std::vector<std::string>{"Other button.mp3"});
    game().stepSeconds(0.5);
    EXPECT_EQ(LanguageID, 13);
    EXPECT_EQ(store()->dump(), before);
    EXPECT_EQ(I5_Height, 44) << "stays for the process";
    EXPECT_EQ(game().hostCallCount("call_multilang"), 0);
}

TEST_F(PickerTest, BackingTakesItsTouchesAndTheTitleScreenGetsTheRest)
{
    game().stepSeconds(2);
    openPicker();
    game().clearRecords();
    // Over the play button but on the backing, outside every language button.
    game().tap(268, 512 + (150 - 512) * 0.8f);
    EXPECT_TRUE(game().effectsPlayed().empty());
    // The tap's y undoes the 0.8 vertical scale about the middle, 512: the title screen's 150 lies
    // at 512 - 289.6 = 222.4 on the screen.
    EXPECT_FALSE(game().logContains("Vec2(POSX*268")) << "the title screen never saw it";
    // Left of the backing: the title screen's handlers get it (and log it).
    game().tap(10, 512 + (300 - 512) * 0.8f);
    // The tap lands at 512 - 169.6 = 342.4 on the screen, yet the log gives 300, so the handler
    // reports the title screen's own coordinates.
    EXPECT_TRUE(game().logContains("Vec2(POSX*10,POSY*300)"));
    EXPECT_TRUE(game().logContains("POSX*10.00,POSY*300.00")) << "the popup tracks it too";
}

TEST_F(PickerTest, LanguageButtonOpensThePickerWhoseButtonsWaitForInput)
{
    game().stepSeconds(2);
    // The button stands at y 603 in the title screen, which is 512 + 91 * 0.8 = 584.8 on the
    // screen.
    game().tap(62, 584.8f);
    auto* picker = dynamic_cast<LanguageSelection*>(title()->getChildByTag(MainScreen::kLanguagePopupTag));
    ASSERT_NE(picker, nullptr);
    EXPECT_EQ(picker->getLocalZOrder(), 1001);
    game().stepSeconds(0.5);
    game().tap(picker->languageItems[2]);
    EXPECT_FALSE(store()->getBoolForKey("IsLocalAppLanguage")) << "input is off for 1 s";
    // The two half seconds and the frames of the ignored tap together pass the 1 s without input,
    // so the same tap now counts.
    game().stepSeconds(0.5);
    game().tap(picker->languageItems[2]);
    EXPECT_EQ(store()->getIntegerForKey("MyMultiLanguageID"), 10);
}

TEST_F(PickerTest, PickDecidesTheLanguageOfLaterLaunchesWhateverTheDevice)
{
    LanguageSelection* picker = openPicker();
    game().tap(picker->languageItems[2]); // German
    // This lets the title screen's replacement, due 0.1 s after the pick, happen before the
    // relaunch.
    game().stepSeconds(0.2);

    // The device now asks for French, ID 19, so finding 10 after the relaunch shows that the
    // stored pick wins.
    game().setLanguageCode("fr");
    ASSERT_TRUE(game().relaunch());
    EXPECT_EQ(LanguageID, 10);
    EXPECT_EQ(I5_Height, 0) << "not persisted";
    ASSERT_NE(title(), nullptr);
    EXPECT_TRUE(shows(title()->localTitle, "German.png"));
    EXPECT_EQ(game().hostCalls().front(), "AppActivity.call_multilang(10)");

    switchTo(LoadingScreen::createScene());
    EXPECT_EQ(game().find<LoadingScreen>()->loadingLabel->getString(),
              towerPositions["Loading"].asValueVector()[10].asString() + "...");

    HUDLayer* hud = showHub(1);
    // In English this button shows HUD_Indoor.png, as LayoutTest checks, so the image proves that
    // the hub follows the pick too.
    EXPECT_TRUE(shows(hud->indoorButton, "Indoor_Empty.png"));

    // Picking English is a pick too: the device language no longer counts.
    switchTo(MainScreen::createScene());
    picker = openPicker();
    // Index 10 is the button's tag, the English one, not language ID 10.
    game().tap(picker->languageItems[10]);
    game().setLanguageCode("de");
    // No frames are stepped between the tap and the relaunch, so the pick must already be stored
    // when the tap returns and cannot wait for the new title screen.
    ASSERT_TRUE(game().relaunch());
    EXPECT_EQ(LanguageID, 13);
    EXPECT_NE(title()->titleLayer, nullptr);
}

} // namespace
