// The tutorial alert: seven pages turned by the next button, their texts, pictures and font sizes by
// language, the close that asks the host to listen, and touches that land on the dialog.
#include "HubFixture.h"

#include "frame/Language.h"
#include "platform/engine/Label.h"
#include "platform/engine/Menu.h"
#include "platform/engine/MenuItemImage.h"

namespace {

using hub_test::HubTest;
using hub_test::shows;

// The page table drives the main test: each press of the next button is checked against one row by
// expectPage, which reads the expected text from towerPositions. Rows stand in page order, because
// a page finds its row by number alone. The first size applies to kEnglishLanguageID and the
// second to any other language.
struct PageCase {
    const char* textKey;
    const char* picture;
    float englishSize;
    float otherSize;
};
// Odd spellings must stay as they are: shows() returns false when a name does not resolve to a
// file. The last row expects smaller text, 25 and 20 instead of 30 and 25.
const PageCase kPages[] = {
    {"MiniGameHintText", "Alert_Gameing.png", 30, 25},     {"CareViewHintText", "Alert_Care_VIew.png", 30, 25},
    {"DressupViewHintText", "Alert_Dress_View.png", 30, 25}, {"KitchenViewHintText", "Alert_Food_View.png", 30, 25},
    {"ToiletViewHintText", "Alert_Toiler_View.png", 30, 25}, {"BathViewHintText", "Alert_Bath_View.png", 30, 25},
    {"SleepingViewHintText", "Alert_Sleeping_View.png", 25, 20},
};

// The language ID is used directly as the index into the key's list of texts, without a range
// check, so a new test language needs an entry there.
std::string localised(const std::string& key, int language)
{
    return towerPositions[key].asValueVector()[language].asString();
}

// Pages count from 1: page 1 reads kPages[0] and page 7 reads kPages[6]. Page 8 has no row, so the
// closed state must not be checked through here.
void expectPage(HUDLayer* hud, int page, int language)
{
    const PageCase& c = kPages[page - 1];
    EXPECT_EQ(hud->alertPage, page);
    EXPECT_EQ(hud->alertLabel->getString(), localised(c.textKey, language));
    EXPECT_FLOAT_EQ(hud->alertLabel->getSystemFontSize(), language == kEnglishLanguageID ? c.englishSize : c.otherSize);
    EXPECT_TRUE(shows(hud->alertPicture->getNormalImage(), c.picture));
    // The pressed image has to change with the normal one, or touching the picture would show an
    // earlier page.
    EXPECT_TRUE(shows(hud->alertPicture->getSelectedImage(), c.picture));
}

TEST_F(HubTest, AlertTurnsSevenPagesAndTheLastPressParksItAndStartsListening)
{
    // One English pass and one other pass cover both size columns: page 1 expects 30, then 25.
    for (int language : {kEnglishLanguageID, 10}) {
        SCOPED_TRACE(language);
        const bool english = language == kEnglishLanguageID;
        // Both keys are written before the hub and its alert are built, and the second pass
        // overwrites what the first one stored.
        store()->setBoolForKey("IsLocalAppLanguage", !english);
        store()->setIntegerForKey("MyMultiLanguageID", language);
        store()->flush();
        HUDLayer* hud = showHub(1);
        game().step(1);
        hud->Create_AlertView();
        ASSERT_NE(hud->alertLabel, nullptr);
        EXPECT_EQ(hud->alertMenu->getParent(), hud);
        EXPECT_EQ(hud->alertMenu->getLocalZOrder(), 5);
        EXPECT_EQ(hud->alertBackdrop->getOpacity(), 1);
        EXPECT_EQ(hud->alertPicture->getTag(), HUDLayer::kAlertPictureTag);
        EXPECT_EQ(hud->alertNext->getTag(), HUDLayer::kAlertNextTag);
        EXPECT_EQ(hud->alertLabel->getDimensions(), eng::Size(650, 300));
        EXPECT_EQ(hud->alertLabel->getColor(), eng::Color3B::BLACK);
        expectPage(hud, 1, language);

        // Six presses lead from page 1 to page 7. Clearing the records before each one makes the
        // comparison prove exactly one sound per press.
        for (int page = 2; page <= 7; ++page) {
            SCOPED_TRACE(page);
            game().clearRecords();
            game().tap(hud->alertNext);
            EXPECT_EQ(game().effectsPlayed(), std::vector<std::string>{"Other button.mp3"});
            expectPage(hud, page, language);
        }
        game().clearRecords();
        game().tap(hud->alertNext);
        EXPECT_EQ(hud->alertPage, 8);
        EXPECT_EQ(game().effectsPlayed(), std::vector<std::string>{"Other button.mp3"});
        EXPECT_EQ(game().hostCallCount("startListening"), 1);
        EXPECT_FALSE(hud->alertPicture->isVisible());
        // Menu and label are checked separately because the label is a child of the hub, not of
        // the menu, so moving one does not carry the other.
        EXPECT_EQ(hud->alertMenu->getPosition(), eng::Vec2(54546, 56456456));
        EXPECT_EQ(hud->alertLabel->getPosition(), eng::Vec2(5456564, 654654));
        EXPECT_EQ(hud->alertMenu->getParent(), hud) << "parked, never removed";

        // Parked, the dialog takes no touch: the hub's buttons work again.
        game().stepSeconds(0.5);
        game().tap(hud->miniGameButton);
        EXPECT_TRUE(hud->isMiniGamePanelOpen);
    }
}

TEST_F(HubTest, TouchesOnTheDialogOutsideTheNextButtonDoNothing)
{
    HUDLayer* hud = showHub(1);
    waitForPopIn();
    hud->Create_AlertView();
    game().clearRecords();
    game().tap(hud->alertPicture);
    // The nearly transparent backdrop covers the screen, the hub's buttons included.
    game().tap(hud->miniGameButton);
    game().tap(hud->roomButtons[3]);
    EXPECT_EQ(hud->alertPage, 1);
    EXPECT_TRUE(game().effectsPlayed().empty());
    EXPECT_FALSE(hud->isMiniGamePanelOpen);
    EXPECT_EQ(LastView, 1);

    // Only the next item turns the page, whoever calls back.
    hud->Alert(hud->alertBackdrop);
    // These direct calls bypass touch dispatch, so they test the handler's own check of its
    // sender.
    hud->Alert(hud->alertPicture);
    EXPECT_EQ(hud->alertPage, 1);
}

} // namespace
