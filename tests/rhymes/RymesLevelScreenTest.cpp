// The rhyme list: its buttons by language, download buttons that follow the presence keys, taps that open
// the player or ask the host for the video, the close button and the back key.
#include "RhymesFixture.h"

#include "platform/engine/Label.h"
#include "platform/engine/MenuItemImage.h"

namespace {

// Indexed by rhyme number, so entry 0 is only a filler. The points are those of each button's
// parent, not of the button itself.
const eng::Vec2 kRhymePoints[] = {{}, {225, 795}, {525, 795}, {375, 530}, {240, 255}, {550, 255}};

// Null when there is no item or its normal image is not a sprite.
eng::Sprite* normalImage(const eng::MenuItemImage* item)
{
    return item ? dynamic_cast<eng::Sprite*>(item->getNormalImage()) : nullptr;
}

// Returns the first label among the item's direct children, or null, which is the expected result
// when the title is part of the picture.
eng::Label* titleOf(const eng::MenuItemImage* item)
{
    for (eng::Node* child : item->getChildren())
        if (auto* label = dynamic_cast<eng::Label*>(child))
            return label;
    return nullptr;
}

} // namespace

class RymesLevelScreenTest : public RhymesTest {};

TEST_F(RymesLevelScreenTest, ButtonsShowTheTitlePicturesInEnglishAndLocalisedLabelsElsewhere)
{
    struct Case {
        int language;
        const char* imagePattern;
        const char* firstTitle;  // "" for none
    } const cases[] = {
        {13, "Rymes_View_DL_%d.png", ""},
        {19, "Rymes_View_DL_%d_2.png", "Bê bê mouton noir"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.language);
        // The picked language, so that the title lookups keep it.
        store()->setBoolForKey("IsLocalAppLanguage", true);
        // The stored language and the global one are set together, so that they agree whichever is
        // read.
        store()->setIntegerForKey("MyMultiLanguageID", c.language);
        LanguageID = c.language;
        // Set true before each opening, so that finding it false shows that the list's set-up
        // wrote it.
        store()->setBoolForKey("isRhymesView", true);
        Rymes_level_Screen* list = openList();
        ASSERT_NE(list, nullptr);
        EXPECT_FALSE(store()->getBoolForKey("isRhymesView"));
        for (int i = 1; i <= 5; ++i) {
            SCOPED_TRACE(i);
            eng::MenuItemImage* button = list->rhymeButtons[i];
            ASSERT_NE(button, nullptr);
            EXPECT_EQ(button->getTag(), 100 + i);
            EXPECT_EQ(button->getParent()->getPosition(), kRhymePoints[i]);
            EXPECT_TRUE(shows(normalImage(button), getFormatedString(c.imagePattern, i)));
            EXPECT_EQ(titleOf(button) != nullptr, c.language != 13);
            // No rhyme has been made present here, so all five download buttons must show.
            EXPECT_TRUE(list->downloadButtons[i]->isVisible());
            EXPECT_EQ(list->downloadButtons[i]->getTag(), 500 + i);
        }
        if (*c.firstTitle) {
            eng::Label* title = titleOf(list->rhymeButtons[1]);
            EXPECT_EQ(title->getString(), c.firstTitle);
            EXPECT_EQ(title->getPosition(), eng::Vec2(list->rhymeButtons[1]->getContentSize().width / 2, 30));
        }
        // The download button of rhyme 4 sits 20 to the right of its rhyme button, which is at x
        // 240.
        EXPECT_EQ(list->downloadButtons[4]->getParent()->getPosition(), eng::Vec2(260, 255));
        // openList clears the records first, so each pass counts only its own ad request.
        EXPECT_EQ(h().hostCallCount("showInterstitialAd"), 1);
        // Both languages run in one game, so the list is popped to let the next pass push a new
        // one.
        eng::Director::getInstance()->popScene();
        h().step();
    }
}

// The report turns the key true at once, but the button is brought into line only by the next
// frame. The other four must stay visible, so the check covers all five.
TEST_F(RymesLevelScreenTest, AKeyTurningTrueHidesItsDownloadButtonInTheNextFrame)
{
    Rymes_level_Screen* list = openList();
    ASSERT_NE(list, nullptr);
    h().callEntryPoint("downloadVideoSuccess", "Oldmacdonald.3gp");
    EXPECT_TRUE(list->downloadButtons[3]->isVisible());
    h().step();
    for (int i = 1; i <= 5; ++i)
        EXPECT_EQ(list->downloadButtons[i]->isVisible(), i != 3) << i;
}

// The presence key decides what a tap does: a present rhyme sets RhymesCount and opens the player,
// an absent one sends a request and leaves both the count and the screen alone. The rhyme button
// and the download button's spot must behave alike.
TEST_F(RymesLevelScreenTest, APresentRhymeOpensThePlayerAndAnAbsentOneAsksTheHostOnEveryTap)
{
    struct Case {
        const char* what;
        int rhyme;
        bool present;
        bool downloadButton;
    } const cases[] = {
        {"present rhyme 3, its rhyme button", 3, true, false},
        {"present rhyme 5, the spot of its hidden download button", 5, true, true},
        {"absent rhyme 2, its rhyme button", 2, false, false},
        {"absent rhyme 4, its download button right of the rhyme", 4, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TearDown();
        SetUp();
        if (c.present)
            makePresent(c.rhyme);
        Rymes_level_Screen* list = openList();
        ASSERT_NE(list, nullptr);
        h().step(1);
        // For present rhyme 5 this is a hidden button; the tap on its spot must still open the
        // rhyme.
        const eng::Node* target = c.downloadButton ? list->downloadButtons[c.rhyme] : list->rhymeButtons[c.rhyme];
        // Differs from the rhyme of every row, so a changed count can only come from the tap.
        RhymesCount = 1;
        // Until the pop-in ends the buttons are still changing size.
        h().stepSeconds(0.6);  // the pop-in is over
        h().clearRecords();
        tapOn(target);
        h().step();
        EXPECT_EQ(playedCount("Other button.mp3"), 1);
        if (c.present) {
            EXPECT_EQ(RhymesCount, c.rhyme);
            EXPECT_NE(current<RhymesView>(), nullptr);
            EXPECT_EQ(downloadRequests(rhyme(c.rhyme).file), 0);
        } else {
            EXPECT_EQ(RhymesCount, 1);
            EXPECT_EQ(current<Rymes_level_Screen>(), list);
            EXPECT_EQ(downloadRequests(rhyme(c.rhyme).file), 1);
            tapOn(target);
            EXPECT_EQ(downloadRequests(rhyme(c.rhyme).file), 2) << "repeated taps, repeated requests";
            // Counts all host calls, so anything sent besides the two requests would fail.
            EXPECT_EQ(h().hostCalls().size(), 2u) << "nothing but the requests";
        }
    }
}

// The point lies away from all rhyme buttons, so only the background can take the tap. It must do
// so without a sound, a host call or a change of screen.
TEST_F(RymesLevelScreenTest, TheBackgroundTakesTapsAndDoesNothing)
{
    Rymes_level_Screen* list = openList();
    h().stepSeconds(0.6);
    h().clearRecords();
    tapRoom(list, {100, 420});
    h().step();
    EXPECT_EQ(current<Rymes_level_Screen>(), list);
    EXPECT_TRUE(h().effectsPlayed().empty());
    EXPECT_TRUE(h().hostCalls().empty());
    EXPECT_FALSE(h().logContains("Vec2(POSX")) << "the background button swallows the touch";
}

// Closing always plays the tap sound; the sleeping loop is added only in the dark. That makes two
// effects with the lamp off and one with it on.
TEST_F(RymesLevelScreenTest, CloseRestartsTheSleepingLoopOnlyInTheDark)
{
    for (bool dark : {true, false}) {
        SCOPED_TRACE(dark ? "lamp off" : "lamp on");
        TearDown();
        SetUp();
        // The flag runs against its name: true is the dark case here, with the lamp off.
        isLightOn = dark;
        // Taken before the push, so that the pop can be checked to return to this very scene.
        eng::Scene* below = h().runningScene();
        openList();
        h().stepSeconds(0.6);
        h().clearRecords();
        h().tap(700, 920);
        h().step();
        EXPECT_EQ(h().runningScene(), below);
        EXPECT_EQ(playedCount("Other button.mp3"), 1);
        EXPECT_EQ(looping("Bed_Sleep2_Idle.mp3"), dark);
        EXPECT_EQ(h().effectsPlayed().size(), dark ? 2u : 1u);
    }
}

// The dark state is set because there the close button would restart the sleeping loop; the back
// key must leave without doing so.
TEST_F(RymesLevelScreenTest, TheBackKeyWorksFromOneSecondStopsEveryEffectAndPops)
{
    isLightOn = true;
    eng::Scene* below = h().runningScene();
    Rymes_level_Screen* list = openList();
    // Gives the back key a sounding loop to stop.
    eng::SimpleAudioEngine::getInstance()->playEffect("Bed_Sleep2_Idle.mp3", true);
    h().back();
    h().step();
    EXPECT_EQ(current<Rymes_level_Screen>(), list) << "no back key before 1 s";
    h().stepSeconds(1);
    // Only what the accepted key press causes may count below.
    h().clearRecords();
    h().back();
    h().step();
    EXPECT_EQ(h().runningScene(), below);
    EXPECT_GE(h().stopAllEffectsCount(), 1);
    EXPECT_TRUE(h().effectsPlayed().empty()) << "no tap sound, no sleeping loop";
    EXPECT_TRUE(h().effectsSounding().empty());
}

// Pushes the scene directly because openList would run a frame before the first tap. At scale zero
// a node's transform has no inverse, so turning a touch into its space is the delicate case.
TEST_F(RymesLevelScreenTest, ATapWhileTheListIsStillAtScaleZeroIsHarmless)
{
    h().clearRecords();
    eng::Director::getInstance()->pushScene(Rymes_level_Screen::createScene());
    h().tap(384, 512);
    h().step();
    // Aimed at rhyme 1 just after the opening. The rhyme is absent, so the list must still be the
    // current screen afterwards.
    h().tap(225, 795);
    h().step(2);
    EXPECT_NE(current<Rymes_level_Screen>(), nullptr);
}
