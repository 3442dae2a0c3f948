// The hub's way through the house: the current room's marks, the room buttons and LastView, the home
// button, and the whole road from the title screen through every room.
#include "HubFixture.h"

#include "hub/MainScreen.h"
#include "platform/engine/Sprite.h"

namespace {

using hub_test::HubTest;

// Room numbers are the values of LastView. The matching button is roomButtons[room - 1] and the
// matching meter has tag 111 + room, so room 4 uses button 3 and meter 115.
struct RoomCase {
    int room;
    const char* scene;
};
const RoomCase kRooms[] = {
    {1, "CareView"}, {2, "DressupView"}, {3, "KitchenView"}, {4, "ToiletView"}, {5, "BathView"}, {6, "SleepingView"},
};

TEST_F(HubTest, CurrentRoomIsMarkedByGlowMiniGameOpacityAndOneLabel)
{
    struct MarkCase {
        int lastView;
        int glowTag;       // the button the glow lies over
        int miniGameOpacity;
        int labelTag;      // the meter whose label shows at entry; 0: none
    };
    // Values 0 and 1 both stand for the living room: the glow lies over 112 and the mini-game
    // button is fully opaque. They differ only in the label, which flashes on entry for 1 but not
    // for 0.
    const MarkCase kCases[] = {
        {0, 112, 255, 0}, {1, 112, 255, 112}, {2, 113, 150, 113}, {3, 114, 150, 114},
        {4, 115, 150, 115}, {5, 116, 150, 116}, {6, 117, 150, 117},
    };
    for (const MarkCase& c : kCases) {
        SCOPED_TRACE(c.lastView);
        storeMeters(60);
        HUDLayer* hud = showHub(c.lastView);
        game().step(1);
        EXPECT_EQ(hud->currentRoomGlow->getPosition(), hud->getChildByTag(c.glowTag)->getPosition());
        EXPECT_TRUE(hud->currentRoomGlow->isVisible());
        EXPECT_EQ(hud->miniGameButton->getOpacity(), c.miniGameOpacity);
        // The parts of the button are checked one by one as well, so dimming the button alone is
        // not enough.
        for (int child : {HUDLayer::kMeterFillTag, HUDLayer::kBackingTag, HUDLayer::kIconTag})
            EXPECT_EQ(hud->miniGameButton->getChildByTag(child)->getOpacity(), c.miniGameOpacity) << child;
        for (int tag = 112; tag <= 117; ++tag) {
            for (int child : {HUDLayer::kPercentLabelTag, HUDLayer::kPercentFrameTag})
                EXPECT_EQ(hud->getChildByTag(tag)->getChildByTag(child)->isVisible(), tag == c.labelTag)
                    << tag << "/" << child;
        }
        EXPECT_FALSE(hud->lampIcon->isVisible());
        EXPECT_FALSE(hud->lampStroke->isVisible());
        // The two steps bracket 3 s: the label of the entered room is still there at about 2.9 s
        // and gone at about 3.1 s. This is longer than the 2 s flash after a change of value.
        game().stepSeconds(2.9);
        if (c.labelTag) {
            EXPECT_TRUE(hud->getChildByTag(c.labelTag)->getChildByTag(HUDLayer::kPercentLabelTag)->isVisible());
        }
        game().stepSeconds(0.2);
        for (int tag = 112; tag <= 117; ++tag)
            EXPECT_FALSE(hud->getChildByTag(tag)->getChildByTag(HUDLayer::kPercentLabelTag)->isVisible()) << tag;
    }
}

TEST_F(HubTest, BuildingAHubClearsTheRoomFlags)
{
    // The flags are raised first, because otherwise a hub that left them alone would pass too.
    isSleepingView = isDressupView = isDjView = isLightOn = true;
    isKitchenView = true;
    showHub(1);
    EXPECT_FALSE(isSleepingView);
    EXPECT_FALSE(isDressupView);
    EXPECT_FALSE(isDjView);
    EXPECT_FALSE(isLightOn);
    EXPECT_TRUE(isKitchenView) << "only the room change and the title screen clear it";
}

// A tap acts in two stages. LastView, the sleeping flag, the sound and the glow change at once;
// the scene and the kitchen flag follow 0.3 s later.
TEST_F(HubTest, RoomButtonSetsLastViewAtOnceAndReplacesTheScene0Point3SecondsLater)
{
    skipLivingRoomFirstVisit();
    for (const RoomCase& c : kRooms) {
        SCOPED_TRACE(c.scene);
        storeMeters(60);
        // Starting from 0 makes none of the six buttons the current room's, so each of them takes
        // the tap.
        HUDLayer* hud = showHub(0);
        waitForPopIn();
        isKitchenView = true;
        // Set to the opposite of what is expected after the tap: false for room 6, which must
        // raise it, and true for the others, which must clear it.
        isSleepingView = c.room != 6;
        game().clearRecords();
        game().tap(hud->roomButtons[c.room - 1]);
        EXPECT_EQ(LastView, c.room);
        EXPECT_EQ(isSleepingView, c.room == 6);
        EXPECT_TRUE(isKitchenView) << "cleared only when the scene is replaced";
        EXPECT_EQ(game().hostCallCount("stopListnening"), 1);
        EXPECT_EQ(game().stopAllEffectsCount(), 1);
        EXPECT_EQ(game().effectsPlayed(), std::vector<std::string>{"Other button.mp3"});
        EXPECT_EQ(hud->currentRoomGlow->getPosition(), hud->roomButtons[c.room - 1]->getPosition());

        // Stops one frame before the change is due, so that the next single step pins it to the
        // exact frame.
        game().step(framesAfterTap(0.3) - 1);
        EXPECT_EQ(game().runningSceneName(), "hub_test::HubStage");
        game().step(1);
        EXPECT_EQ(game().runningSceneName(), c.scene) << "0.3 s after the tap";
        EXPECT_EQ(LastView, c.room);
        // The flag is not checked for the kitchen, the room it is named after.
        if (c.room != 3) {
            EXPECT_FALSE(isKitchenView);
        }
        ASSERT_NE(hub(), nullptr) << "every room builds its own hub";
        EXPECT_EQ(hub()->currentRoomGlow->getPosition(), hub()->getChildByTag(111 + c.room)->getPosition());
    }
}

// The wait of 0.5 s outlasts the 0.3 s delay of a room change, so a change that was wrongly
// started would be seen.
TEST_F(HubTest, CurrentRoomButtonDoesNothing)
{
    for (const RoomCase& c : kRooms) {
        SCOPED_TRACE(c.scene);
        HUDLayer* hud = showHub(c.room);
        waitForPopIn();
        game().clearRecords();
        game().tap(hud->roomButtons[c.room - 1]);
        game().stepSeconds(0.5);
        EXPECT_EQ(game().runningSceneName(), "hub_test::HubStage");
        EXPECT_TRUE(game().effectsPlayed().empty());
        EXPECT_EQ(game().hostCallCount("stopListnening"), 0);
    }
}

// The same button gets two short drags from its centre, one on each side of the limit: 12 units
// cancel the tap and 6 do not.
TEST_F(HubTest, MovedTouchIsNotATap)
{
    HUDLayer* hud = showHub(1);
    waitForPopIn();
    // The centre is taken once, before the drags, and both start from it.
    const eng::Vec2 start = game().worldCenter(hud->roomButtons[1]);
    game().drag(start.x, start.y, start.x + 12, start.y, 0.1);
    game().stepSeconds(0.5);
    EXPECT_EQ(LastView, 1);
    EXPECT_EQ(game().runningSceneName(), "hub_test::HubStage");

    game().drag(start.x, start.y, start.x + 6, start.y, 0.1);
    EXPECT_EQ(LastView, 2) << "a move of 6 units is still a tap";
}

TEST_F(HubTest, HomeButtonLeavesForANewTitleScreenWhenTheTouchBegins)
{
    HUDLayer* hud = showHub(2);
    game().step(1); // the home button needs no pop-in
    game().clearRecords();
    const eng::Vec2 home = game().worldCenter(hud->homeButton);
    // Only the press has happened when the checks below run, which shows that this button acts on
    // the start of the touch, unlike the room buttons.
    game().press(home.x, home.y);
    EXPECT_EQ(game().runningSceneName(), "MainScreen");
    EXPECT_EQ(game().stopAllEffectsCount(), 1);
    EXPECT_EQ(game().effectsPlayed(), std::vector<std::string>{"Other button.mp3"});
    EXPECT_EQ(LastView, 0);
    // Ends the touch that is still down, now over the title screen.
    game().release(home.x, home.y);
}

TEST_F(HubTest, HomeButtonWorksWhileThePanelIsOpen)
{
    HUDLayer* hud = showHub(1);
    waitForPopIn();
    // Opening the panel hides the room buttons, but the home button must go on working.
    game().tap(hud->miniGameButton);
    ASSERT_TRUE(hud->isMiniGamePanelOpen);
    game().tap(hud->homeButton);
    EXPECT_EQ(game().runningSceneName(), "MainScreen");
}

// The road a child takes: the title screen, the loading screen, the living room (room 0, as the first room
// after the title screen), every room by its hub button, and home.
TEST_F(HubTest, TitleToLivingRoomThenEveryRoomInTurnAndHome)
{
    skipLivingRoomFirstVisit();
    // Gives the title screen time to settle before its play button is tapped.
    game().stepSeconds(2);
    auto* title = game().find<MainScreen>();
    ASSERT_NE(title, nullptr);
    game().tap(title->playButton);
    game().step(framesAfterTap(1) - 1);
    EXPECT_EQ(game().runningSceneName(), "MainScreen");
    game().step(1);
    EXPECT_EQ(game().runningSceneName(), "LoadingScreen") << "1 s after the play button";
    game().step(179);
    EXPECT_EQ(game().runningSceneName(), "LoadingScreen");
    game().step(1);
    ASSERT_EQ(game().runningSceneName(), "CareView") << "3 s after the loading screen";
    EXPECT_EQ(LastView, 0);
    ASSERT_NE(hub(), nullptr);
    EXPECT_EQ(hub()->miniGameButton->getOpacity(), 255);

    // The first stop is room 1 although CareView is already showing: it was entered as room 0, so
    // the button is not yet the current one and the tap replaces the scene. Room 1 at the end
    // checks the way back from the bedroom.
    const RoomCase kRoad[] = {{1, "CareView"},   {2, "DressupView"}, {3, "KitchenView"}, {4, "ToiletView"},
                              {5, "BathView"},   {6, "SleepingView"}, {1, "CareView"}};
    for (const RoomCase& c : kRoad) {
        SCOPED_TRACE(c.scene);
        // Each new room builds its own hub, whose buttons take no tap until they have popped in.
        // The hub is fetched again on each turn for the same reason.
        game().stepSeconds(1.5);
        ASSERT_NE(hub(), nullptr);
        game().tap(hub()->roomButtons[c.room - 1]);
        game().stepSeconds(0.3);
        ASSERT_EQ(game().runningSceneName(), c.scene);
        EXPECT_EQ(LastView, c.room);
        // Rooms replace one another, so the stack must not grow on the way through the house.
        EXPECT_EQ(director()->getSceneCount(), 1u);
    }
    game().stepSeconds(1.5);
    game().tap(hub()->homeButton);
    EXPECT_EQ(game().runningSceneName(), "MainScreen");
    EXPECT_EQ(LastView, 0);
}

TEST_F(HubTest, LampShowsInTheBedroomAndFollowsLightOnAndOff)
{
    storeMeters(60);
    HUDLayer* hud = showHub(1);
    waitForPopIn();
    game().tap(hud->roomButtons[5]);
    game().stepSeconds(0.3);
    ASSERT_EQ(game().runningSceneName(), "SleepingView");
    // The earlier pointer belongs to the scene that was replaced, so the bedroom's hub has to be
    // looked up anew.
    HUDLayer* bedroomHub = hub();
    EXPECT_TRUE(bedroomHub->lampIcon->isVisible());
    EXPECT_TRUE(bedroomHub->lampStroke->isVisible());
    EXPECT_TRUE(hub_test::shows(bedroomHub->lampIcon, "HUD_Lamp_On.png"));
    // The lamp starts switched on, so it is turned off first and then on again; both calls are
    // checked by the picture they set.
    bedroomHub->LightOff();
    EXPECT_TRUE(hub_test::shows(bedroomHub->lampIcon, "HUD_Lamp_Of.png"));
    bedroomHub->LightOn();
    EXPECT_TRUE(hub_test::shows(bedroomHub->lampIcon, "HUD_Lamp_On.png"));
}

} // namespace
