// The toilet: the case chosen at entry from isPotty and isWantToilet, the potty and back-view scenes with
// their sounds, skeleton sequences and the toilet meter, the door drag, the flush, the tap areas, the
// back-view reactions and the back key.
#include "Rooms2Fixture.h"

#include "hub/MainScreen.h"
#include "rooms/ToiletView.h"

namespace {

constexpr double kFrame = 1.0 / 60;
const eng::Vec2 kDoorHome(-90, 553);

class ToiletViewTest : public Rooms2Test {
protected:
    // The toilet as the hub opens it, with the toilet meter (and the need flag the last hub left) and the
    // pet's last draw of isPotty.
    ToiletView* enterToilet(float toiletMeter, bool potty)
    {
        storeMeter(115, toiletMeter);
        isWantToilet = toiletMeter < 50 ? 1 : toiletMeter <= 75 ? 2 : 0;
        isPotty = potty;
        room_ = enter<ToiletView>(4);
        // The room's first frame on stage: its sequences take their first step.
        h().step();
        return room_;
    }
    void tap(eng::Vec2 p) { tapRoom(room_, p); }
    eng::SkeletonAnimation* petSkeleton() const { return room_->pet->skeleton; }
    // A point the pet's box (its skeleton's box in the pet layer's space, taken as the room's point) does not
    // hold: only there the scenery answers while the pet stands in the room.
    void expectOffThePet(eng::Vec2 p) const
    {
        EXPECT_FALSE(petSkeleton()->getBoundingBox().containsPoint(p)) << "(" << p.x << ", " << p.y << ") is on the pet";
    }

    ToiletView* room_ = nullptr;
};

TEST_F(ToiletViewTest, TheCaseIsChosenAtEntry)
{
    // With a strong need the room's new pet draws isPotty again in its first idle step (before the room
    // chooses), so the scene follows that draw; with a mild need the last draw stands.
    enum Scene { Potty, BackView, PetStands, AsThePetDrew };
    struct Case {
        const char* what;
        float toiletMeter;
        bool potty;
        Scene scene;
        float meterAfter8s;
    } const cases[] = {
        {"mild need, potty: the toilet character", 60, true, Potty, 100},
        {"mild need, no potty: the back view", 70, false, BackView, 100},
        {"strong need, potty drawn before", 40, true, AsThePetDrew, 100},
        {"strong need, no potty drawn before", 40, false, AsThePetDrew, 100},
        {"no need, potty drawn: the pet stands in the room", 90, true, PetStands, 90},
        {"no need", 80, false, PetStands, 80},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_NE(enterToilet(c.toiletMeter, c.potty), nullptr);
        ASSERT_TRUE(room_->backView && room_->toiletCharacter);
        const Scene scene = c.scene != AsThePetDrew ? c.scene : isPotty ? Potty : BackView;
        if (c.scene != AsThePetDrew) {
            EXPECT_EQ(isPotty, c.potty);
        }
        EXPECT_EQ(room_->backView->isVisible(), scene == BackView);
        EXPECT_EQ(room_->toiletCharacter->isVisible(), scene == Potty);
        EXPECT_EQ(petSkeleton()->isVisible(), scene == PetStands);
        EXPECT_EQ(room_->pet->getPosition(), scene == PetStands ? eng::Vec2(100, 0) : eng::Vec2(-10, 76));
        EXPECT_EQ(hostCalls("startListening"), scene == PetStands ? 1 : 0);
        EXPECT_EQ(playedCount("Toilet_Pose1.mp3"), scene == Potty ? 1 : 0);
        EXPECT_EQ(playedCount("PeePee.mp3"), scene == BackView ? 1 : 0);
        h().stepSeconds(8.1);
        EXPECT_FLOAT_EQ(meter(room_->hud, 115), c.meterAfter8s);
    }
}

TEST_F(ToiletViewTest, SkeletonsAndDoorStandWhereTheRoomPutsThem)
{
    ASSERT_NE(enterToilet(90, false), nullptr);
    EXPECT_EQ(room_->door->getPosition(), kDoorHome);
    EXPECT_EQ(room_->door->getLocalZOrder(), 4);
    EXPECT_EQ(room_->door->getOpacity(), 255);
    EXPECT_EQ(room_->flush->getPosition(), eng::Vec2(393, 350));
    EXPECT_EQ(room_->backView->getPosition(), eng::Vec2(393, -60));
    EXPECT_EQ(room_->toiletCharacter->getPosition(), eng::Vec2(393, 40));
    EXPECT_FLOAT_EQ(room_->toiletCharacter->getScale(), 0.92f);
    EXPECT_EQ(room_->backView->getLocalZOrder(), 3);
    EXPECT_EQ(room_->pet->getLocalZOrder(), 8);
    EXPECT_TRUE(isSwipeDisable);
}

TEST_F(ToiletViewTest, ThePottySceneRunsToTheFlush)
{
    ASSERT_NE(enterToilet(60, true), nullptr);
    eng::SkeletonAnimation* sitting = room_->toiletCharacter;
    eng::SkeletonAnimation* back = room_->backView;
    const double pose1 = GetAnimationDuration(sitting, "Toilet_Pose1"), pose2 = GetAnimationDuration(sitting, "Toilet_Pose2");
    const double pose3 = GetAnimationDuration(sitting, "Toilet_Pose3");
    const double backPose = GetAnimationDuration(back, "Pose1");

    EXPECT_EQ(playing(sitting), "Toilet_Pose1");
    EXPECT_TRUE(sounding("Toilet_Pose1.mp3"));
    EXPECT_GE(hostCalls("stopListnening"), 1);

    h().stepSeconds(pose1 + 2 * kFrame);
    EXPECT_EQ(playing(sitting), "Toilet_Pose2");
    EXPECT_TRUE(sounding("Toilet_Pose2.mp3"));
    EXPECT_FALSE(sounding("Toilet_Pose1.mp3")) << "a sound step ends with its pose";
    EXPECT_NEAR(meter(room_->hud, 115), 60 + 40 * (pose1 + 3 * kFrame) / 8, 0.5);

    // The back view strikes its pose.
    h().stepSeconds(pose2);
    EXPECT_FALSE(sitting->isVisible());
    EXPECT_TRUE(back->isVisible());
    EXPECT_EQ(playing(back), "Pose1");
    EXPECT_EQ(back->getPosition(), eng::Vec2(399, 210));
    EXPECT_EQ(playedCount("Toilet_Pose1.mp3"), 2);

    // The last two poses; the door slides across after the third, then pauses 1.5 s.
    h().stepSeconds(backPose);
    EXPECT_FALSE(back->isVisible());
    EXPECT_TRUE(sitting->isVisible());
    EXPECT_EQ(playing(sitting), "Toilet_Pose3");
    EXPECT_EQ(playedCount("Toilet_Pose3.mp3"), 1);
    EXPECT_EQ(room_->door->getPosition(), kDoorHome);
    h().stepSeconds(pose3 + 0.6 + 2 * kFrame);
    EXPECT_EQ(playing(sitting), "Toilet_Pose4");
    EXPECT_NEAR(room_->door->getPositionX(), 380, 1e-3);
    EXPECT_FLOAT_EQ(meter(room_->hud, 115), 100);

    // The flush: door home, the pet back at its place, listening 4 s later.
    h().stepSeconds(1.5 - 7 * kFrame);
    EXPECT_FALSE(petSkeleton()->isVisible());
    h().stepSeconds(6 * kFrame);
    EXPECT_EQ(room_->door->getPosition(), kDoorHome);
    EXPECT_FALSE(sitting->isVisible());
    EXPECT_TRUE(petSkeleton()->isVisible());
    EXPECT_EQ(room_->pet->getPosition(), eng::Vec2(-10, 76));
    EXPECT_EQ(playedCount("toilet flush.mp3"), 1);
    EXPECT_EQ(hostCalls("startListening"), 0);
    h().stepSeconds(4);
    EXPECT_EQ(hostCalls("startListening"), 1);
}

TEST_F(ToiletViewTest, TheBackViewSceneRunsToTheFlush)
{
    ASSERT_NE(enterToilet(60, false), nullptr);
    eng::SkeletonAnimation* back = room_->backView;
    const double start = GetAnimationDuration(back, "Start"), idle = GetAnimationDuration(back, "Idle");

    EXPECT_EQ(playing(back), "Start");
    EXPECT_EQ(trackLength(back), 6);
    EXPECT_TRUE(looping("PeePee.mp3"));
    EXPECT_TRUE(sounding("Sart.mp3"));
    EXPECT_FALSE(room_->toiletCharacter->isVisible());

    h().stepSeconds(start + 2 * kFrame);
    EXPECT_EQ(playing(back), "Idle");
    EXPECT_TRUE(looping("BackPose1.mp3"));
    EXPECT_FALSE(sounding("Sart.mp3"));

    h().stepSeconds(5 * idle - 4 * kFrame);
    EXPECT_TRUE(back->isVisible());
    EXPECT_TRUE(looping("PeePee.mp3"));
    h().stepSeconds(2 * kFrame);
    EXPECT_FALSE(back->isVisible());
    EXPECT_TRUE(h().effectsSounding() == (std::vector<std::string>{"toilet flush.mp3"})) << "PeePee.mp3 ends";
    EXPECT_TRUE(petSkeleton()->isVisible());
    EXPECT_EQ(room_->pet->getPosition(), eng::Vec2(100, 0));
    EXPECT_FLOAT_EQ(meter(room_->hud, 115), 100);
    EXPECT_EQ(hostCalls("startListening"), 1) << "at once (the meter is full, so no strong need)";
    h().stepSeconds(4);
    EXPECT_EQ(hostCalls("startListening"), 2);
}

TEST_F(ToiletViewTest, TheBackViewAnswersTouchesOnlyInItsScene)
{
    struct Case {
        const char* what;
        eng::Vec2 point;
        const char* animation;
        const char* sound;
    } const cases[] = {
        {"the head", {400, 800}, "Touch2", "Touch2.mp3"},
        {"the body", {400, 400}, "Touch1", "Touch1.mp3"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_NE(enterToilet(60, false), nullptr);
        h().stepSeconds(1.1);
        tap(c.point);
        EXPECT_EQ(playing(room_->backView), c.animation);
        EXPECT_EQ(trackLength(room_->backView), 1);
        EXPECT_TRUE(sounding(c.sound));
        h().stepSeconds(GetAnimationDuration(room_->backView, c.animation) + 2 * kFrame);
        EXPECT_EQ(playing(room_->backView), "Idle");
    }

    // After the scene the back view is gone and answers nothing.
    ASSERT_NE(enterToilet(60, false), nullptr);
    h().stepSeconds(10);
    const std::string after = playing(room_->backView);
    h().clearRecords();
    tap({400, 800});
    EXPECT_EQ(playing(room_->backView), after);
    EXPECT_EQ(playedCount("Touch2.mp3"), 0);

    // In the potty scene the back view shows for its pose but isPotty keeps it still.
    ASSERT_NE(enterToilet(60, true), nullptr);
    h().stepSeconds(4.5);
    ASSERT_TRUE(room_->backView->isVisible());
    tap({400, 400});
    EXPECT_EQ(playing(room_->backView), "Pose1");
    EXPECT_EQ(playedCount("Touch1.mp3"), 0);
}

TEST_F(ToiletViewTest, TheDoorFollowsTheFingerAndSpringsHome)
{
    struct Case {
        const char* what;
        eng::Vec2 grab, to;
        float doorX;
    } const cases[] = {
        {"a short drag right", {30, 553}, {130, 600}, 10},
        {"never past 380", {30, 553}, {600, 553}, 380},
        {"past its home to the left", {50, 400}, {-50, 700}, -190},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_NE(enterToilet(90, false), nullptr);
        h().stepSeconds(1.1);
        h().clearRecords();
        pressRoom(room_, c.grab);
        EXPECT_EQ(played(), (std::vector<std::string>{"door tap.mp3"}));
        EXPECT_EQ(room_->door->getOpacity(), 254);
        EXPECT_TRUE(disableTapAnimation);
        moveRoom(room_, c.to);
        EXPECT_FLOAT_EQ(room_->door->getPositionX(), c.doorX);
        EXPECT_FLOAT_EQ(room_->door->getPositionY(), 553);
        EXPECT_NEAR(move_diff.x, c.to.x + (kDoorHome.x - c.grab.x), 1e-3);

        releaseRoom(room_, c.to);
        EXPECT_EQ(room_->door->getOpacity(), 255);
        EXPECT_EQ(played(), (std::vector<std::string>{"door tap.mp3"})) << "letting go makes no sound";
        h().stepSeconds(0.5);
        EXPECT_EQ(room_->door->getPosition(), kDoorHome);
    }
}

TEST_F(ToiletViewTest, AMovingDoorCannotBeGrabbed)
{
    ASSERT_NE(enterToilet(90, false), nullptr);
    h().stepSeconds(1.1);
    pressRoom(room_, {30, 553});
    moveRoom(room_, {100, 553});
    releaseRoom(room_, {100, 553});
    h().clearRecords();
    // On its way home: the touch passes through the door and ends in the door's tap area.
    tap({30, 553});
    EXPECT_EQ(room_->door->getOpacity(), 255);
    EXPECT_EQ(played(), (std::vector<std::string>{"door tap.mp3"}));
    EXPECT_TRUE(h().logContains("Vec2(POSX*30,POSY*553)"));
}

TEST_F(ToiletViewTest, TheFirstTapAreaThatHoldsThePointSounds)
{
    struct Case {
        const char* what;
        eng::Vec2 point;
        const char* sound; // nullptr: nothing
    } const cases[] = {
        {"the small carpet", {700, 200}, "carpet tap 1.mp3"},
        {"on the small carpet's right edge", {718, 200}, nullptr},
        {"the big carpet", {690, 150}, "carpet tap.mp3"},
        {"the door", {100, 400}, "door tap.mp3"},
        {"the right tiles", {700, 400}, "tiles tap.mp3"},
        {"the left tiles", {165, 400}, "tiles tap.mp3"},
        {"the window", {400, 950}, "window tap.mp3"},
        {"the wall top left", {100, 900}, "wall tap 1.mp3"},
        {"the wall over the toilet", {400, 870}, "wall tap 1.mp3"},
        {"the wall top right", {700, 800}, "wall tap 1.mp3"},
        {"a hub button's box (toilet, 490)", {500, 60}, nullptr},
        {"the kitchen button's box does not count", {400, 60}, "carpet tap.mp3"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_NE(enterToilet(90, false), nullptr);
        h().stepSeconds(1.1);
        expectOffThePet(c.point);
        h().clearRecords();
        tap(c.point);
        std::vector<std::string> sounds;
        for (const std::string& s : played())
            if (s != "Other button.mp3")
                sounds.push_back(s);
        EXPECT_EQ(sounds, c.sound ? std::vector<std::string>{c.sound} : std::vector<std::string>{});
    }

    // The pet's box takes the touch before the tap areas while the pet stands in the room.
    ASSERT_NE(enterToilet(90, false), nullptr);
    h().stepSeconds(1.1);
    const eng::Vec2 onPet(560, 300);
    ASSERT_TRUE(petSkeleton()->getBoundingBox().containsPoint(onPet));
    ASSERT_FALSE(room_->flush->getBoundingBox().containsPoint(onPet));
    h().clearRecords();
    tap(onPet);
    EXPECT_EQ(playedCount("toilet flush.mp3") + playedCount("carpet tap.mp3"), 0);
    EXPECT_FALSE(h().logContains("Vec2(POSX*560,POSY*300)"));
}

TEST_F(ToiletViewTest, TheFlushAnswersDuringAScene)
{
    // A point of the flush outside the back view's touch rectangles, which would answer as well.
    const eng::Vec2 flush(285, 220);
    ASSERT_NE(enterToilet(60, false), nullptr);
    ASSERT_TRUE(room_->flush->getBoundingBox().containsPoint(flush));
    h().stepSeconds(1.1);
    h().clearRecords();
    tap(flush);
    EXPECT_EQ(hostCalls("stopListnening"), 1);
    EXPECT_EQ(played(), (std::vector<std::string>{"toilet flush.mp3"}));
    // The restart is stepped from the release frame on: 4 s later listening comes back.
    h().stepSeconds(4 - 3 * kFrame);
    EXPECT_EQ(hostCalls("startListening"), 0);
    h().stepSeconds(3 * kFrame);
    EXPECT_EQ(hostCalls("startListening"), 1);

    // A second flush stops the first one's sound (the room tap sound) and replaces the pending restart
    // (in a fresh scene, whose own end would start listening 8.7 s after entry).
    ASSERT_NE(enterToilet(60, false), nullptr);
    h().stepSeconds(1.5);
    h().clearRecords();
    tap(flush);
    h().stepSeconds(0.2);
    tap(flush);
    EXPECT_EQ(h().effectsStopped(), (std::vector<std::string>{"toilet flush.mp3"}));
    h().stepSeconds(4 - 3 * kFrame);
    EXPECT_EQ(hostCalls("startListening"), 0);
    h().stepSeconds(3 * kFrame);
    EXPECT_EQ(hostCalls("startListening"), 1);
}

// The flush lies inside the pet's box: tested first, it answers whether the pet is shown or hidden; the box
// blocks the scenery in both cases (hidden: the back view's own reactions still answer).
TEST_F(ToiletViewTest, TheFlushIsTestedBeforeThePetsBoxWhichCountsAlsoWhileThePetIsHidden)
{
    struct Case {
        const char* what;
        float toiletMeter; // 90: the pet stands in the room; 70: the back view hides it
        eng::Vec2 point;
        bool flushes;
    } const cases[] = {
        {"pet shown, the flush inside its box", 90, {}, true},
        {"pet hidden, the flush inside its box", 70, {}, true},
        {"pet shown, its box off the flush", 90, {560, 300}, false},
        {"pet hidden, its box off the flush", 70, {560, 300}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_NE(enterToilet(c.toiletMeter, false), nullptr);
        h().stepSeconds(1.1);
        const eng::Vec2 p = c.flushes ? room_->flush->getPosition() : c.point;
        ASSERT_TRUE(petSkeleton()->getBoundingBox().containsPoint(p));
        ASSERT_EQ(room_->flush->getBoundingBox().containsPoint(p), c.flushes);
        ASSERT_EQ(petSkeleton()->isVisible(), c.toiletMeter == 90);
        h().clearRecords();
        tap(p);
        std::vector<std::string> roomSounds;
        for (const std::string& f : played())
            if (f.find(" tap") != std::string::npos || f == "toilet flush.mp3")
                roomSounds.push_back(f);
        EXPECT_EQ(roomSounds, c.flushes ? std::vector<std::string>{"toilet flush.mp3"} : std::vector<std::string>{});
    }
}

TEST_F(ToiletViewTest, InputComesBackAfterOneSecondAndTheBackKeyLeaves)
{
    eng::EventDispatcher* dispatcher = eng::Director::getInstance()->getEventDispatcher();
    dispatcher->setEnabled(false);
    ASSERT_NE(enterToilet(60, false), nullptr);
    EXPECT_FALSE(dispatcher->isEnabled());
    h().stepSeconds(1);
    EXPECT_TRUE(dispatcher->isEnabled());
    otherKey();
    EXPECT_EQ(current<ToiletView>(), room_);
    h().back();
    h().step();
    EXPECT_NE(current<MainScreen>(), nullptr);
    EXPECT_FALSE(sounding("PeePee.mp3"));
}

} // namespace
