// The mini-game panel: its four states, the page buttons and their labels by language, and the eight tiles
// that push their games over the room.
#include "HubFixture.h"

#include "platform/engine/Label.h"
#include "platform/engine/Sprite.h"

#include <array>

namespace {

using hub_test::HubTest;
using hub_test::shows;

// What is shown in each state of the panel.
enum class Panel { Closed, Open, Indoor, Outdoor };

// Checks a state as a whole, both what must show and what must be hidden, so a node left over from
// the previous state fails as well.
void expectPanel(HUDLayer* hud, Panel state)
{
    // True only for the panel with its two page buttons. On the Indoor and Outdoor pages the hub
    // still counts the panel as open, but these nodes are hidden.
    const bool open = state == Panel::Open;
    EXPECT_EQ(hud->isMiniGamePanelOpen, state != Panel::Closed);
    for (eng::Sprite* node : {hud->panelBackground, hud->indoorButton, hud->outdoorButton, hud->panelCloseButton})
        EXPECT_EQ(node->isVisible(), open);
    // The mini-game button stays in view over the open panel, where it serves to close it, and
    // disappears on the two pages.
    EXPECT_EQ(hud->miniGameButton->isVisible(), state == Panel::Closed || open);
    for (eng::Sprite* node : hud->roomButtons)
        EXPECT_EQ(node->isVisible(), state == Panel::Closed);
    const std::array<eng::Sprite*, 6> indoor{hud->indoorPageBackground, hud->indoorTiles[0], hud->indoorTiles[1],
                                             hud->indoorTiles[2], hud->indoorTiles[3], hud->indoorCloseButton};
    const std::array<eng::Sprite*, 6> outdoor{hud->outdoorPageBackground, hud->outdoorTiles[0], hud->outdoorTiles[1],
                                              hud->outdoorTiles[2], hud->outdoorTiles[3], hud->outdoorCloseButton};
    for (eng::Sprite* node : indoor)
        EXPECT_EQ(node->isVisible(), state == Panel::Indoor);
    for (eng::Sprite* node : outdoor)
        EXPECT_EQ(node->isVisible(), state == Panel::Outdoor);
}

// The steps form one path, each starting from the state the last one left, so their order matters.
// Together they cover opening, both ways of closing, and each page there and back.
TEST_F(HubTest, PanelMovesThroughItsStatesAndNeverShowsTheGlowAgain)
{
    HUDLayer* hud = showHub(1);
    waitForPopIn();
    expectPanel(hud, Panel::Closed);

    struct Step {
        const char* what;
        // A pointer to a member lets the table name a button without a hub at hand; hud->*s.button
        // picks the actual sprite at the tap.
        eng::Sprite* HUDLayer::*button;
        Panel after;
    };
    const Step kSteps[] = {
        {"mini-game button opens", &HUDLayer::miniGameButton, Panel::Open},
        {"mini-game button closes", &HUDLayer::miniGameButton, Panel::Closed},
        {"mini-game button opens again", &HUDLayer::miniGameButton, Panel::Open},
        {"Indoor page", &HUDLayer::indoorButton, Panel::Indoor},
        {"Indoor close", &HUDLayer::indoorCloseButton, Panel::Open},
        {"Outdoor page", &HUDLayer::outdoorButton, Panel::Outdoor},
        {"Outdoor close", &HUDLayer::outdoorCloseButton, Panel::Open},
        {"panel close", &HUDLayer::panelCloseButton, Panel::Closed},
    };
    for (const Step& s : kSteps) {
        SCOPED_TRACE(s.what);
        game().clearRecords();
        game().tap(hud->*s.button);
        expectPanel(hud, s.after);
        EXPECT_EQ(countOf(game().effectsPlayed(), "Other button.mp3"), 1);
        // The glow goes with the first opening and is still expected to be hidden after the two
        // steps that end in the closed state.
        EXPECT_FALSE(hud->currentRoomGlow->isVisible());
        game().stepSeconds(0.35); // the press pulse keeps a button busy for 0.3 s
    }
}

TEST_F(HubTest, MiniGameButtonIsInertOutsideTheLivingRoom)
{
    for (int room = 2; room <= 6; ++room) {
        SCOPED_TRACE(room);
        HUDLayer* hud = showHub(room);
        waitForPopIn();
        game().clearRecords();
        // Outside room 1 the tap must leave no trace: no panel, no sound, and the glow still
        // visible, which an opening would have hidden.
        game().tap(hud->miniGameButton);
        expectPanel(hud, Panel::Closed);
        EXPECT_TRUE(game().effectsPlayed().empty());
        EXPECT_TRUE(hud->currentRoomGlow->isVisible());
    }
}

TEST_F(HubTest, ButtonsTakeNoTapWhileTheyPopIn)
{
    HUDLayer* hud = showHub(0);
    // Halfway into the pop-in. The second wait of 0.5 s is longer than the delay of a room change,
    // so an accepted tap would show by then.
    game().stepSeconds(0.5);
    game().tap(hud->miniGameButton);
    game().tap(hud->roomButtons[2]);
    game().stepSeconds(0.5);
    EXPECT_FALSE(hud->isMiniGamePanelOpen);
    EXPECT_EQ(LastView, 0);
}

// Each tile gets a new hub and the full way to it: panel, page, tile, game and back. Since the
// game is pushed and not swapped in, the same hub is still there afterwards and hud remains
// usable.
TEST_F(HubTest, TilesPushTheirGamesHalfASecondLaterAndTheRoomComesBackWithThePageOpen)
{
    struct TileCase {
        int game;
        const char* image;
        const char* scene;
    };
    const TileCase kTiles[] = {
        {1, "Indoor_Coulring_book.png", "PaintView"},        {2, "Indoor_Memory.png", "Memory_Playarea"},
        {3, "Indoor_pumpkin_Maker.png", "PumpkinMaker"},     {4, "Indoor_Puzzle.png", "JigsawPuzzle"},
        {5, "Outdoor_Dedizu_Zavav.png", "FlappyFruit_Level3"}, {6, "Outdoor_football.png", "Foot_ball"},
        {7, "Outdoor_Fruite_Ninja.png", "Fruit_Crush_Game"}, {8, "Outdoor_jumping_Witch.png", "JumpingGame"},
    };
    for (const TileCase& c : kTiles) {
        SCOPED_TRACE(c.scene);
        HUDLayer* hud = showHub(1);
        waitForPopIn();
        const bool indoor = c.game <= 4;
        // Games 1 to 4 are the indoor tiles and 5 to 8 the outdoor ones, so game 6 is
        // outdoorTiles[1].
        eng::Sprite* tile = indoor ? hud->indoorTiles[c.game - 1] : hud->outdoorTiles[c.game - 5];
        EXPECT_TRUE(shows(tile, c.image));
        game().tap(hud->miniGameButton);
        // Waits out the press pulse of the button, as in the panel test above.
        game().stepSeconds(0.35);
        game().tap(indoor ? hud->indoorButton : hud->outdoorButton);
        game().stepSeconds(0.35);
        // Drops the sounds and calls of the two buttons before, so that the counts below are those
        // of the tile alone.
        game().clearRecords();

        // The tiles of both pages stand at the same places: only the shown page's tile is taken.
        game().tap(tile);
        EXPECT_EQ(hud->selectedMiniGame, c.game);
        EXPECT_EQ(game().hostCallCount("stopListnening"), 1);
        EXPECT_EQ(game().stopAllEffectsCount(), 1);
        EXPECT_EQ(game().effectsPlayed(), std::vector<std::string>{"Other button.mp3"});
        // One frame short of the delay the stack must still hold the room alone; the next frame
        // adds the game.
        game().step(framesAfterTap(0.5) - 1);
        EXPECT_EQ(director()->getSceneCount(), 1u);
        game().step(1);
        ASSERT_EQ(game().runningSceneName(), c.scene) << "0.5 s after the tap";
        EXPECT_EQ(director()->getSceneCount(), 2u) << "pushed over the room";

        game().stepSeconds(2);
        game().back();
        game().step(1);
        ASSERT_EQ(game().runningSceneName(), "hub_test::HubStage") << "the game pops itself";
        // The page from which the game was started must still be open, with the room buttons
        // hidden.
        expectPanel(hud, indoor ? Panel::Indoor : Panel::Outdoor);
    }
}

TEST_F(HubTest, SecondTileWhileAGameIsOnItsWayIsIgnored)
{
    HUDLayer* hud = showHub(1);
    waitForPopIn();
    game().tap(hud->miniGameButton);
    game().stepSeconds(0.35);
    game().tap(hud->indoorButton);
    game().stepSeconds(0.35);
    game().tap(hud->indoorTiles[0]);
    // Cleared between the two taps, so that a sound from the second one would stand out.
    game().clearRecords();
    // The first game is chosen but its 0.5 s have not passed. The second tile must neither replace
    // the choice nor add a push of its own.
    game().tap(hud->indoorTiles[1]);
    EXPECT_EQ(hud->selectedMiniGame, 1);
    EXPECT_TRUE(game().effectsPlayed().empty());
    game().stepSeconds(0.5);
    ASSERT_EQ(game().runningSceneName(), "PaintView");
    EXPECT_EQ(director()->getSceneCount(), 2u);

    game().stepSeconds(2);
    game().back();
    // Twice the delay of a push, so a second game that had merely been held back would appear in
    // this time.
    game().stepSeconds(1);
    EXPECT_EQ(game().runningSceneName(), "hub_test::HubStage") << "no second game follows the first";
    EXPECT_EQ(director()->getSceneCount(), 1u);

    // Back in the room, the tiles work again.
    game().tap(hud->indoorTiles[1]);
    game().stepSeconds(0.5);
    EXPECT_EQ(game().runningSceneName(), "Memory_Playarea");
}

TEST_F(HubTest, PageButtonsAreImagesInEnglishAndLabelledOtherwise)
{
    HUDLayer* english = showHub(1);
    EXPECT_TRUE(shows(english->indoorButton, "HUD_Indoor.png"));
    EXPECT_TRUE(shows(english->outdoorButton, "HUD_Outdooe.png"));
    EXPECT_TRUE(english->indoorButton->getChildren().empty());
    EXPECT_TRUE(english->outdoorButton->getChildren().empty());

    // The language is set both in the store and in the global LanguageID, and before the new hub
    // is built, because the buttons are expected to differ from those of the first hub.
    store()->setBoolForKey("IsLocalAppLanguage", true);
    store()->setIntegerForKey("MyMultiLanguageID", 19);
    store()->flush();
    LanguageID = 19;
    HUDLayer* french = showHub(1);
    // Both buttons share the same empty picture, so only the label tells them apart. Its text
    // comes from the entry named by the key at index 19.
    for (auto [button, key] : {std::pair{french->indoorButton, "Indoor"}, std::pair{french->outdoorButton, "Outdoor"}}) {
        SCOPED_TRACE(key);
        EXPECT_TRUE(shows(button, "Indoor_Empty.png"));
        // Exactly one child is required before it is taken by its index; in English the buttons
        // have none.
        ASSERT_EQ(button->getChildrenCount(), 1u);
        auto* label = dynamic_cast<eng::Label*>(button->getChildren()[0]);
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->getString(), towerPositions[key].asValueVector()[19].asString());
        EXPECT_FLOAT_EQ(label->getSystemFontSize(), 30);
        // The label is centred by half the button's own size, as a child's position is measured
        // from its parent's lower left corner.
        EXPECT_EQ(label->getPosition(),
                  eng::Vec2(button->getContentSize().width / 2, button->getContentSize().height / 2));
    }
}

} // namespace
