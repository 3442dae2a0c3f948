// The living room: its scenery, the first visit against a later one, the television, the drum and the
// tap areas.
#include "RoomsFixture.h"

#include "rooms/CareView.h"
#include "rooms/DJView.h"
#include "rooms/DressupView.h"

// Enters the living room both as a first and as a later visit and checks what the stored key
// "CareViewFirstTime" changes. Without the key the pet falls, input is blocked until the sequence
// ends and the alert opens; enterLater writes the key beforehand, so the room is ready at once.
// The scenery tests use enterLater for that reason, then touch fixed points and compare the
// sounds. The harness clock moves only when a test steps it, which lets the timing checks stop a
// few frames around an event.
class CareViewTest : public RoomsTest {
protected:
    CareView* enterLater()
    {
        // Has to be written before the room is entered, or the visit would be prepared as a first
        // one.
        store()->setBoolForKey("CareViewFirstTime", true);
        return enter<CareView>(1);
    }
    // Asks the event dispatcher as a whole, so a disabled state covers touches and the back key
    // alike.
    bool inputOn() { return eng::Director::getInstance()->getEventDispatcher()->isEnabled(); }
};

TEST_F(CareViewTest, ScenerySwipesAndDrumStandWhereTheRoomPutsThem)
{
    // Set to the opposite first, so the check below proves that the room itself clears the flag.
    isSwipeDisable = true;
    CareView* room = enterLater();
    ASSERT_NE(room, nullptr);
    EXPECT_FALSE(isSwipeDisable) << "the only room with turn swipes";
    ASSERT_NE(room->drumButton(), nullptr);
    EXPECT_EQ(room->drumButton()->getPosition(), eng::Vec2(716, 700));
    EXPECT_EQ(room->drumButton()->getLocalZOrder(), 20);
    ASSERT_NE(room->tvPicture(), nullptr);
    EXPECT_FALSE(room->tvPicture()->isVisible());
    EXPECT_EQ(room->tvPicture()->getNumberOfRunningActions(), 1u) << "the flicker runs while hidden";
    EXPECT_EQ(particlesAt(room, 0), 1) << "the sparkle";
}

TEST_F(CareViewTest, FirstVisitFallsWithWingsThenOpensTheAlert)
{
    CareView* room = enter<CareView>(0);
    ASSERT_NE(room, nullptr);
    eng::SkeletonAnimation* skeleton = room->pet->skeleton;
    ASSERT_NE(skeleton, nullptr);
    EXPECT_FALSE(store()->getBoolForKey("CareViewFirstTime")) << "written when the fall starts, not at set-up";

    h().stepSeconds(1);
    EXPECT_TRUE(store()->getBoolForKey("CareViewFirstTime"));
    EXPECT_EQ(current(skeleton), "Fall2_Wing_5");
    EXPECT_FLOAT_EQ(slotAlpha(skeleton, "Wing_5"), 1);
    EXPECT_FALSE(inputOn());
    EXPECT_EQ(room->hud->alertMenu, nullptr);

    const float fall = GetAnimationDuration(skeleton, "Fall2_Wing_5");
    ASSERT_GT(fall, 0);
    // Stops two frames of 1/60 s short of the last call-back. For a fall of 2 s that is 2 + 0.5 -
    // 0.033 = 2.467 s; the next two steps then cross the moment when input returns.
    h().stepSeconds(fall + 0.5 - 2.0 / 60);
    EXPECT_FALSE(inputOn()) << "no input until the last call-back";
    h().step(2);
    EXPECT_TRUE(inputOn());
    EXPECT_NE(room->hud->alertMenu, nullptr) << "the tutorial alert opens";
    EXPECT_FLOAT_EQ(slotAlpha(skeleton, "Wing_5"), 0);
    EXPECT_NE(current(skeleton), "Fall2_Wing_5");

    // The first living room keeps the host from listening every frame.
    const int stops = h().hostCallCount("stopListnening");
    h().step(10);
    // At least one stop per frame gives ten more in ten frames; extra calls from elsewhere do not
    // hurt the check.
    EXPECT_GE(h().hostCallCount("stopListnening"), stops + 10);
}

TEST_F(CareViewTest, ARoomTakenJustBeforeTheFallGetsInputBack)
{
    ASSERT_NE(enter<CareView>(0), nullptr);
    // The tap lands before the fall and the room change comes about 1.1 s after entry, when the
    // fall has already blocked input. The new room must not inherit that block.
    h().stepSeconds(0.8);
    h().tap(280, 70.4); // the hub's dress-up button: the room changes 0.3 s later, after the fall has started
    h().stepSeconds(0.6);
    ASSERT_NE(current<DressupView>(), nullptr);
    EXPECT_TRUE(inputOn()) << "the dress-up room takes touches and the back key";
}

TEST_F(CareViewTest, LaterVisitStartsListeningAtOnceAndNeverFalls)
{
    CareView* room = enterLater();
    ASSERT_NE(room, nullptr);
    EXPECT_GE(h().hostCallCount("startListening"), 1);
    // Waits well past the first second, by which a first visit would already be falling.
    h().stepSeconds(3);
    EXPECT_NE(current(room->pet->skeleton), "Fall2_Wing_5");
    EXPECT_TRUE(inputOn());
    EXPECT_EQ(room->hud->alertMenu, nullptr);
    const int stops = h().hostCallCount("stopListnening");
    h().step(10);
    // Single stops are allowed; just a stop in each of the ten frames would reach the limit.
    EXPECT_LT(h().hostCallCount("stopListnening"), stops + 10) << "no per-frame stop on a later visit";
}

TEST_F(CareViewTest, KeyWrittenBeforeTheFallStartsMakesItALaterVisit)
{
    CareView* room = enter<CareView>(1);
    ASSERT_NE(room, nullptr);
    // The room was entered without the key, so this shows that the key is read again when the fall
    // is due and not just on entry.
    store()->setBoolForKey("CareViewFirstTime", true);
    h().stepSeconds(1);
    EXPECT_NE(current(room->pet->skeleton), "Fall2_Wing_5");
    EXPECT_TRUE(inputOn());
}

TEST_F(CareViewTest, TelevisionFlickersForOneSecondOnAStillTap)
{
    CareView* room = enterLater();
    ASSERT_NE(room, nullptr);
    eng::Sprite* tv = room->tvPicture();
    struct TvCase {
        const char* what;
        // The distance between these two points decides whether the touch counts as a tap: a slide
        // of 14 still does, 15 no longer.
        eng::Vec2 began, ended;
        bool plays;
    };
    const TvCase cases[] = {
        {"a tap on the set", {100, 400}, {100, 400}, true},
        {"a touch that slides 14 units", {100, 400}, {114, 400}, true},
        {"a touch that slides 15 units", {100, 400}, {115, 400}, false},
        {"a tap on the set's edge", {184, 400}, {184, 400}, false},
    };
    for (const TvCase& c : cases) {
        SCOPED_TRACE(c.what);
        // Cases share one room, so the sound count starts at zero for each. A case that plays
        // waits until the picture is hidden, which leaves the set ready for the next.
        h().clearRecords();
        pressRoom(room, c.began);
        releaseRoom(room, c.ended);
        EXPECT_EQ(playedCount("tv tap.mp3"), c.plays ? 1 : 0);
        EXPECT_EQ(tv->isVisible(), c.plays);
        if (c.plays) {
            // A tap while the picture shows plays nothing and does not restart it.
            tapRoom(room, c.began);
            EXPECT_EQ(playedCount("tv tap.mp3"), 1);
            // The hiding sequence starts in the frame of the release (input comes before the action pass).
            h().step(56);
            EXPECT_TRUE(tv->isVisible());
            h().step();
            EXPECT_FALSE(tv->isVisible()) << "hidden 1 s after the first tap";
        }
    }
}

TEST_F(CareViewTest, TapAreasPlayEveryMatchInOrder)
{
    struct AreaCase {
        const char* what;
        eng::Vec2 point;
        std::vector<std::string> sounds;
    };
    // The point (700, 465) lies in two overlapping areas and plays both sounds, so the search does
    // not stop at the first match.
    const std::vector<AreaCase> cases = {
        {"floor right of the pet", {700, 150}, {"floor tap.mp3"}},
        {"chair", {700, 300}, {"chair tap.mp3"}},
        {"chair and the third wall", {700, 465}, {"chair tap.mp3", "wall tap 1.mp3"}},
        {"left wall", {100, 700}, {"wall tap 1.mp3"}},
        {"nothing between the areas", {100, 250}, {}},
    };
    CareView* room = enterLater();
    ASSERT_NE(room, nullptr);
    for (const AreaCase& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_FALSE(room->pet->skeleton->getBoundingBox().containsPoint(c.point));
        h().clearRecords();
        tapRoom(room, c.point);
        EXPECT_EQ(tapSounds(), c.sounds);
    }
    // The later sound of one tap stops the earlier.
    EXPECT_FALSE(sounding("chair tap.mp3"));
}

TEST_F(CareViewTest, PetBoxSilencesTheFloor)
{
    CareView* room = enterLater();
    ASSERT_NE(room, nullptr);
    const eng::Rect box = room->pet->skeleton->getBoundingBox();
    // Takes a point just above the bottom of the pet's box but at least 10 units up: a box
    // starting at -20 gives 10, one starting at 150 gives 151.
    const eng::Vec2 onPet(box.getMidX(), std::max(box.getMinY() + 1, 10.0f));
    ASSERT_TRUE(box.containsPoint(onPet));
    // Without this the silence would prove nothing, as the point might lie above the floor area
    // anyway.
    ASSERT_LT(onPet.y, 202) << "a point of the floor area";
    tapRoom(room, onPet);
    EXPECT_EQ(playedCount("floor tap.mp3"), 0);
}

TEST_F(CareViewTest, DrumPushesTheDiscoStageAndTheWallSoundToo)
{
    CareView* room = enterLater();
    ASSERT_NE(room, nullptr);
    // The drum hangs in front of a wall area and does not swallow the touch, so one tap gives two
    // sounds.
    tapRoom(room, {716, 700});
    EXPECT_EQ(tapSounds(), (std::vector<std::string>{"Other button.mp3", "wall tap 1.mp3"}));
    ASSERT_NE(current<DJView>(), nullptr);
    // Two scenes mean the stage was pushed on top and the living room is still waiting below it.
    EXPECT_EQ(eng::Director::getInstance()->getSceneCount(), 2u);
    EXPECT_TRUE(isSwipeDisable) << "the stage switches swipes off";

    h().stepSeconds(1);
    h().back();
    EXPECT_EQ(current<CareView>(), room) << "the same living room, not a new one";
    EXPECT_FALSE(isDjView);
    // The room clears the flag during set-up alone, so coming back leaves the value that the stage
    // wrote.
    EXPECT_TRUE(isSwipeDisable) << "set-up does not run again";
}
