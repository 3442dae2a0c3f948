// The shared room frame, checked on the three rooms built on it here: set-up order and flags against the
// hub, the strict rectangle test, the hub-button and pet-box guards of the tap sounds, the back key, the
// global input switch and the ownership of pet and hub.
#include "RoomsFixture.h"

#include "hub/MainScreen.h"
#include "rooms/BathView.h"
#include "rooms/CareView.h"
#include "rooms/DressupView.h"

#include <functional>

namespace {

// Checks what the living room, dress-up room and bath have in common, with one row of expected
// values per room. Three tests loop over rooms(); the others drive the living room directly, one
// of them going on to the dress-up room. Each pass of a loop replaces the running scene, so a room
// pointer from an earlier pass must not be used again. The rooms also write global flags and a
// global input switch that outlive them, which is why tests set or check these around a room
// change.
struct RoomCase {
    const char* what;
    // Takes the base fixture because RoomFrameTest is declared only further down; the lambdas in
    // rooms() cast back to it.
    std::function<RoomLayer*(RoomsTest&)> enter;
    bool swipeDisable;
    eng::Vec2 petPosition;
    int petZ;
    bool dressupFlag;
};

} // namespace

class RoomFrameTest : public RoomsTest {
protected:
    void SetUp() override
    {
        // The base launches the game and its store, so it has to come before the store write
        // below.
        RoomsTest::SetUp();
        // A later visit: the living room's first-visit fall would switch input off.
        store()->setBoolForKey("CareViewFirstTime", true);
    }

    // The number is the LastView value, which enter() writes before it creates the room's scene.
    RoomLayer* enterCare() { return enter<CareView>(1); }
    RoomLayer* enterDressup() { return enter<DressupView>(2); }
    RoomLayer* enterBath() { return enter<BathView>(5); }

    // The casts in the lambdas hold because the tests pass *this, which is always a RoomFrameTest
    // here. Being written inside a member function lets the lambdas call the protected enter
    // functions.
    std::vector<RoomCase> rooms()
    {
        return {
            {"living room", [](RoomsTest& t) { return static_cast<RoomFrameTest&>(t).enterCare(); }, false,
             {0, -85}, 2, false},
            {"dress-up room", [](RoomsTest& t) { return static_cast<RoomFrameTest&>(t).enterDressup(); }, true,
             {0, -85}, 8, true},
            {"bath", [](RoomsTest& t) { return static_cast<RoomFrameTest&>(t).enterBath(); }, true, {-25, 25}, 8,
             false},
        };
    }
};

TEST_F(RoomFrameTest, SetUpPlacesPetAndHubThenSetsTheRoomFlags)
{
    for (const RoomCase& c : rooms()) {
        SCOPED_TRACE(c.what);
        // Flags the hub clears; a room that needs one sets it after its hub.
        isDressupView = isDjView = isLightOn = true;
        // Starts from the opposite of the expected value, so the later check passes only if
        // entering the room wrote the flag: the bath expects true and starts from false.
        isSwipeDisable = !c.swipeDisable;
        RoomLayer* room = c.enter(*this);
        // A failed ASSERT leaves the whole test, not just this row, because the lines below
        // dereference these pointers.
        ASSERT_NE(room, nullptr);
        ASSERT_NE(room->pet, nullptr);
        ASSERT_NE(room->hud, nullptr);

        EXPECT_EQ(room->pet->getParent(), room);
        EXPECT_EQ(room->pet->getPosition(), c.petPosition);
        EXPECT_EQ(room->pet->getLocalZOrder(), c.petZ);
        EXPECT_EQ(room->hud->getParent(), room);
        EXPECT_EQ(room->hud->getPosition(), eng::Vec2(0, -110));
        EXPECT_EQ(room->hud->getLocalZOrder(), 50);
        // The z orders (2 or 8 against 50) already settle what is drawn on top; the order of
        // arrival shows which of the two was added first.
        EXPECT_LT(room->pet->getOrderOfArrival(), room->hud->getOrderOfArrival()) << "pet before hub";

        EXPECT_EQ(isSwipeDisable, c.swipeDisable);
        EXPECT_EQ(isDressupView, c.dressupFlag);
        EXPECT_FALSE(isDjView);
        EXPECT_FALSE(isLightOn);

        EXPECT_FLOAT_EQ(room->getScaleX(), 1);
        EXPECT_FLOAT_EQ(room->getScaleY(), 0.8f);
        ASSERT_NE(room->background, nullptr);
        EXPECT_EQ(room->background->getPosition(), eng::Vec2(384, 512));
        EXPECT_FLOAT_EQ(room->background->getScaleY(), 1.35f);

        // The records were cleared in enter() just before the scene change, so this stop belongs
        // to the room's set-up.
        EXPECT_GE(h().stopAllEffectsCount(), 1);
        const auto calls = h().hostCalls();
        EXPECT_TRUE(std::any_of(calls.begin(), calls.end(), [](const std::string& call) {
            // The expected text is the same for all three rows, the living room included, and is
            // matched as a substring of the recorded call.
            return call.find("sendScreen(Pellorin : BathView)") != std::string::npos;
        })) << "screen view report";
    }
}

TEST_F(RoomFrameTest, TRIsStrictOnEveryEdge)
{
    RoomLayer* room = enterCare();
    ASSERT_NE(room, nullptr);
    struct TrCase {
        const char* what;
        eng::Vec2 point;
        float xmin, xmax, ymin, ymax;
        bool inside;
    };
    // The left, right and top edges are tried both on the edge and 0.01 inside it. Strict
    // comparison also leaves equal or swapped bounds with no point inside: in the inverted row, y
    // 100 would have to be above 200 and below 0.
    const TrCase cases[] = {
        {"well inside", {100, 100}, 0, 200, 0, 200, true},
        {"on the left edge", {0, 100}, 0, 200, 0, 200, false},
        {"a hair right of the left edge", {0.01f, 100}, 0, 200, 0, 200, true},
        {"on the right edge", {200, 100}, 0, 200, 0, 200, false},
        {"a hair left of the right edge", {199.99f, 100}, 0, 200, 0, 200, true},
        {"on the bottom edge", {100, 0}, 0, 200, 0, 200, false},
        {"on the top edge", {100, 200}, 0, 200, 0, 200, false},
        {"a hair below the top edge", {100, 199.99f}, 0, 200, 0, 200, true},
        {"empty x range", {100, 100}, 100, 100, 0, 200, false},
        {"inverted y range", {100, 100}, 0, 200, 200, 0, false},
        {"outside to the right", {300, 100}, 0, 200, 0, 200, false},
    };
    for (const TrCase& c : cases) {
        SCOPED_TRACE(c.what);
        // TR receives only the bounds and reads the point from this field, so writing it stands in
        // for a real touch.
        room->touchPoint = c.point;
        EXPECT_EQ(room->TR(c.xmin, c.xmax, c.ymin, c.ymax), c.inside);
    }
}

TEST_F(RoomFrameTest, TouchPointIsStoredInTheRoomLayersOwnSpace)
{
    RoomLayer* room = enterCare();
    ASSERT_NE(room, nullptr);
    // The room is scaled 0.8 in y about y 512: window y 512 + (y - 512) * 0.8 is room y.
    h().press(300, 112);
    // x is not scaled. For y, (112 - 512) / 0.8 = -500, and 512 - 500 = 12.
    EXPECT_NEAR(room->touchPoint.x, 300, 1e-3);
    EXPECT_NEAR(room->touchPoint.y, 12, 1e-3);
    h().move(310, 592);
    // (592 - 512) / 0.8 = 100, so room y is 612. The release at 512 lies on the centre of the
    // scaling and stays 512.
    EXPECT_NEAR(room->touchPoint.y, 612, 1e-3);
    h().release(320, 512);
    EXPECT_NEAR(room->touchPoint.x, 320, 1e-3);
    EXPECT_NEAR(room->touchPoint.y, 512, 1e-3);
}

TEST_F(RoomFrameTest, HubButtonsButTheKitchenOneBlockTheTapAreas)
{
    // touchPoint (room space) is compared with each button's box in hub space without conversion, so
    // room point (x, 70) lies in the box of the button at hub (x, 70), and in the living room's floor area.
    struct ButtonCase {
        int tag;
        bool floorSound;
    };
    const ButtonCase cases[] = {{111, false}, {112, false}, {113, false}, {114, true},
                                {115, false}, {116, false}, {117, false}};
    RoomLayer* room = enterCare();
    ASSERT_NE(room, nullptr);
    for (const ButtonCase& c : cases) {
        SCOPED_TRACE(c.tag);
        const eng::Vec2 p = room->hud->getChildByTag(c.tag)->getPosition();
        // On the pet, the result would depend on the pet as well as on the button.
        ASSERT_FALSE(room->pet->skeleton->getBoundingBox().containsPoint(p)) << "pick a point off the pet";
        // playedCount counts from the last clear. Without this, the floor sound of button 114
        // would still be counted for 115 to 117, which expect none.
        h().clearRecords();
        tapRoom(room, p);
        EXPECT_EQ(playedCount("floor tap.mp3"), c.floorSound ? 1 : 0);
    }
}

TEST_F(RoomFrameTest, TheSecondTapSoundStopsTheFirst)
{
    RoomLayer* room = enterCare();
    ASSERT_NE(room, nullptr);
    tapRoom(room, {700, 150});
    ASSERT_TRUE(sounding("floor tap.mp3"));
    // Copied now, because the second tap overwrites the field.
    const unsigned first = room->tapSoundId;
    EXPECT_NE(first, 0u);
    tapRoom(room, {700, 900});
    EXPECT_TRUE(sounding("wall tap 1.mp3"));
    EXPECT_FALSE(sounding("floor tap.mp3"));
    EXPECT_NE(room->tapSoundId, first);
}

TEST_F(RoomFrameTest, BackKeyWaitsOneSecondAndIgnoresOtherKeys)
{
    for (const RoomCase& c : rooms()) {
        SCOPED_TRACE(c.what);
        RoomLayer* room = c.enter(*this);
        ASSERT_NE(room, nullptr);
        h().back(); // within the first second: no keyboard listener yet
        EXPECT_EQ(current<RoomLayer>(), room);
        h().stepSeconds(1);
        otherKey();
        EXPECT_EQ(current<RoomLayer>(), room);
        // Entering the room has already stopped the effects, so only a rise above this count shows
        // that leaving stops them too.
        const int stops = h().stopAllEffectsCount();
        h().back();
        EXPECT_NE(current<MainScreen>(), nullptr);
        EXPECT_GT(h().stopAllEffectsCount(), stops);
    }
}

TEST_F(RoomFrameTest, TouchDisableSilencesEveryListenerAcrossRooms)
{
    RoomLayer* room = enterCare();
    ASSERT_NE(room, nullptr);
    // Long enough for the back key listener to exist; before that, an ignored back key would prove
    // nothing about the switch.
    h().stepSeconds(1.5);
    room->Touch_Disable();
    h().back();
    EXPECT_EQ(current<CareView>(), room) << "back key dropped";
    tapRoom(room, {700, 150});
    EXPECT_EQ(playedCount("floor tap.mp3"), 0) << "room touch dropped";
    // The switch outlives the room: the next room starts with input off.
    RoomLayer* next = enterDressup();
    ASSERT_NE(next, nullptr);
    // The switch sits in the director's event dispatcher, which both rooms share, so replacing the
    // scene does not reset it.
    EXPECT_FALSE(eng::Director::getInstance()->getEventDispatcher()->isEnabled());
    // With input on again the same key leaves the room, so the room had its listener and only the
    // switch held the key back.
    next->Touch_Enable();
    h().stepSeconds(1);
    h().back();
    EXPECT_NE(current<MainScreen>(), nullptr);
}

TEST_F(RoomFrameTest, PetAndHubGoAwayWithTheirRoom)
{
    for (const RoomCase& c : rooms()) {
        SCOPED_TRACE(c.what);
        RoomLayer* room = c.enter(*this);
        ASSERT_NE(room, nullptr);
        // The RefPtrs keep pet and hub alive past their room, so that their counts and parents can
        // still be read; a plain pointer could dangle here.
        eng::RefPtr<BabyAnimation> pet(room->pet);
        eng::RefPtr<HUDLayer> hud(room->hud);
        eng::Director::getInstance()->replaceScene(MainScreen::createScene());
        h().step(2);
        EXPECT_EQ(pet->getReferenceCount(), 1u) << "only this test holds the pet";
        EXPECT_EQ(hud->getReferenceCount(), 1u) << "only this test holds the hub";
        EXPECT_EQ(pet->getParent(), nullptr);
        EXPECT_EQ(hud->getParent(), nullptr);
    }
}
