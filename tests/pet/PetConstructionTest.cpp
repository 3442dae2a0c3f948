// Building the pet: zones, the two skeletons, the default outfit, the running idle loop, the listening
// switch and the pet's own touch listener.
#include "PetFixture.h"

#include "platform/engine/EventDispatcher.h"
#include "platform/engine/EventListenerTouchOneByOne.h"
#include "platform/files/FileUtils.h"

#include <filesystem>

namespace {

// Builds the pet in the fixture's room layer and checks what construction leaves behind: zones,
// skeleton, slot alphas and a running idle chain, then how its switches act on the host and on
// touches. isSleepingView has to be set before makePet(), since it picks the skeleton while the
// pet is built, whereas isWantToilet is changed on a living pet and takes effect at the next call.
// makePet() clears the harness records, so counts of sounds and host calls start after
// construction. The zone table is shared by the standing and the bed tests, though the bed pet
// puts its head zone elsewhere.
struct ZoneCase {
    const char* name;
    float x, y, scaleX, scaleY, rotation;
    int z;
};

const ZoneCase kZones[] = {
    {"headZone", 424, 729, 1.94f, 0.38f, 0, 10},       {"bodyZone", 401, 353, 2.7f, 1.01f, 0, 10},
    {"leftLegZone", 344, 177, 0.85f, 0.6f, 0, 10},     {"rightLegZone", 470, 170, 0.85f, 0.6f, 0, 10},
    {"duckfaceZone", 369, 638, 0.35f, 0.24f, 0, 10},   {"oopsZone", 439, 641, 0.35f, 0.24f, 0, 10},
    {"boredZone", 406, 596, 0.42f, 0.16f, 0, 0},       {"makingFaceZone", 412, 557, 0.96f, 0.13f, 0, 0},
    {"stopZone", 411, 516, 1.94f, 0.38f, 0, 0},        {"showZone", 233, 470, 0.82f, 0.82f, 362.418f, 0},
    {"waveZone", 574, 455, 0.82f, 0.82f, 0, 0},        {"attentionZone", 206, 349, 0.88f, 0.35f, 0, 0},
    {"thumbsUpZone", 606, 342, 0.88f, 0.35f, 0, 0},    {"lostZone", 346, 106, 0.58f, 0.18f, 0, 0},
    {"confusedZone", 460, 108, 0.58f, 0.18f, 0, 0},
};

} // namespace

TEST_F(PetTest, StandingPetHasItsFifteenInvisibleZonesAndSkeleton)
{
    makePet();
    for (const ZoneCase& c : kZones) {
        SCOPED_TRACE(c.name);
        eng::Node* z = zone(c.name);
        ASSERT_NE(z, nullptr);
        // Invisible but still live: the touch test further down taps waveZone and gets its
        // reaction, so hit testing must not depend on visibility.
        EXPECT_FALSE(z->isVisible());
        EXPECT_FLOAT_EQ(z->getPositionX(), c.x);
        EXPECT_FLOAT_EQ(z->getPositionY(), c.y);
        EXPECT_FLOAT_EQ(z->getScaleX(), c.scaleX);
        EXPECT_FLOAT_EQ(z->getScaleY(), c.scaleY);
        // The rotation is compared as it was set: 362.418 is 2.418 past a full turn and is not
        // reduced. That small turn widens the zone's upright box beyond 100 × 0.82 = 82, hence the
        // wider tolerance of 6 for a rotated zone below.
        EXPECT_FLOAT_EQ(z->getRotation(), c.rotation);
        EXPECT_EQ(z->getLocalZOrder(), c.z);
        // "TouchIcon.png" sizes the zones: its size times the scales.
        EXPECT_NEAR(z->getBoundingBox().size.width, 100 * c.scaleX, c.rotation != 0 ? 6 : 0.01);
    }
    EXPECT_EQ(skeleton()->getParent(), pet_);
    // Order 3 lies between the zones at 0 and those at 10.
    EXPECT_EQ(skeleton()->getLocalZOrder(), 3);
    EXPECT_FLOAT_EQ(skeleton()->getScaleX(), 0.85f);
    EXPECT_FLOAT_EQ(skeleton()->getScaleY(), 0.85f);
    EXPECT_EQ(skeleton()->getPosition(), eng::Vec2(403, 80));
    EXPECT_EQ(skeleton()->getAnchorPoint(), eng::Vec2(0.5f, 0));
    EXPECT_EQ(skeleton()->findAnimation("Bed_Sleep1_1"), nullptr) << "the standing skeleton, not the bed one";
    EXPECT_TRUE(pet_->isPetMoveEnabled);
}

TEST_F(PetTest, StandingPetWearsTheDefaultOutfit)
{
    makePet();
    // slotAlpha returns -1 for a slot the skeleton lacks, so a misspelt name fails here and in the
    // hidden list too, instead of passing as hidden.
    for (const char* shown : {"1_Pent", "1_body", "1_LH_2", "1_LH_1", "1_RH_2", "1_RH_1", "0_CAP", "0_B",
                              "0_Cap_upper_part", "1_Shoes_L", "1_Shoes_R"})
        EXPECT_FLOAT_EQ(slotAlpha(shown), 1) << shown;
    for (const char* hidden : {"2_Pent", "10_Pent", "2_body_L", "1_glass", "1_Cap", "10_Cap", "5_Cap_1", "2_LH_1",
                               "3_RH_2", "2_Shoes_L", "10_Shoes_R", "1_B", "2_B", "10_B"})
        EXPECT_FLOAT_EQ(slotAlpha(hidden), 0) << hidden;
    // The substring test is case-sensitive: "3_CAP_2" matches none of the texts and keeps its set-up alpha.
    EXPECT_FLOAT_EQ(slotAlpha("3_CAP_2"), skeleton()->findSlot("3_CAP_2")->getData().color.a);
}

TEST_F(PetTest, ASecondPetStartsAfreshInTheDefaultOutfit)
{
    makePet();
    // Changes the first pet's clothes by hand, so the checks below would fail if slot colours were
    // carried over to the next pet.
    ShowSlot(skeleton(), "3_Pent");
    HideSlot(skeleton(), "1_Pent");
    BabyAnimation* first = pet_;
    makePet();
    EXPECT_NE(pet_, first);
    EXPECT_FLOAT_EQ(slotAlpha("1_Pent"), 1);
    EXPECT_FLOAT_EQ(slotAlpha("3_Pent"), 0);
}

TEST_F(PetTest, BedPetUsesTheBedSkeletonWithoutOutfitAndALowerHeadZone)
{
    isSleepingView = true;
    makePet();
    EXPECT_NE(skeleton()->findAnimation("Bed_Sleep1_1"), nullptr) << "the bed skeleton";
    EXPECT_FLOAT_EQ(skeleton()->getScaleX(), 0.9f);
    EXPECT_EQ(skeleton()->getPosition(), eng::Vec2(403, 30));
    // The standing pet's head zone is at y 729, so this one is 178 lower.
    EXPECT_EQ(zone("headZone")->getPosition(), eng::Vec2(424, 551));
    for (const ZoneCase& c : kZones)
        EXPECT_NE(zone(c.name), nullptr) << c.name;
    // Compares with the set-up alpha rather than with 0 or 1: no slot may have been shown or
    // hidden on the bed skeleton.
    for (const auto& slot : skeleton()->getSkeleton()->getSlots())
        EXPECT_FLOAT_EQ(slot->getColor().a, slot->getData().color.a) << slot->getName();
}

TEST_F(PetTest, IdleLoopRunsFromConstructionWithItsSound)
{
    makePet();
    h().step();
    EXPECT_TRUE((pettest::setOf({"Idle", "Idle_EB"}).count(current()))) << current();
    const std::string first = current();
    // effectsSounding lists what is still playing, so it includes the first pick's sound even
    // though makePet() cleared the record of its start.
    EXPECT_EQ(h().effectsSounding(), std::vector<std::string>{first + ".mp3"});
    // The chain goes on by itself: each pick lasts its animation and is followed by the next (the records
    // were cleared after construction, so the first pick's sound is not among them).
    const auto seen = animationsOver(2 * lengthOf("Idle") + 0.1);
    // The second pick starts after one length and the third after two. The extra 0.1 s, six
    // frames, makes sure the third has begun, which gives two recorded sounds. The count relies on
    // both idles lasting about equally long.
    EXPECT_EQ(h().effectsPlayed().size(), 2u);
    for (const std::string& name : seen)
        EXPECT_TRUE(pettest::setOf({"Idle", "Idle_EB"}).count(name)) << name;
}

TEST_F(PetTest, ListeningSwitchReachesTheHostExceptStartWhileTheToiletCalls)
{
    makePet();
    pet_->start_Animation();
    pet_->stop_Animation();
    EXPECT_EQ(hostCalls("startListening"), 1);
    // The spelling of the method name is part of the key the calls are counted under, so it has to
    // match the pet's call letter for letter.
    EXPECT_EQ(hostCalls("stopListnening"), 1);
    // At 1 the start is held back while the stop still goes through, so only the second count
    // rises. At 2 the start passes again.
    isWantToilet = 1;
    pet_->start_Animation();
    pet_->stop_Animation();
    EXPECT_EQ(hostCalls("startListening"), 1);
    EXPECT_EQ(hostCalls("stopListnening"), 2);
    isWantToilet = 2;
    pet_->start_Animation();
    EXPECT_EQ(hostCalls("startListening"), 2);
}

TEST_F(PetTest, TouchSwitchesTurnOnlyThePetsOwnListener)
{
    makePet();
    int roomTouches = 0;
    auto* roomListener = eng::EventListenerTouchOneByOne::create();
    roomListener->onTouchBegan = [&](eng::Touch*, eng::Event*) {
        ++roomTouches;
        return true;
    };
    room_->getEventDispatcher()->addEventListenerWithSceneGraphPriority(roomListener, room_);

    pet_->Touch_Disable();
    h().tap(zone("waveZone"));
    EXPECT_NE(current(), "04Wave");
    EXPECT_EQ(roomTouches, 1);
    // The switch must act on the pet's listener alone. Disabling the dispatcher would silence the
    // pet as well, but the room with it.
    EXPECT_TRUE(room_->getEventDispatcher()->isEnabled());

    pet_->Touch_Enable();
    h().tap(zone("waveZone"));
    EXPECT_EQ(current(), "04Wave");
    // The second tap starts the wave and also reaches the room, so the pet's listener does not
    // keep the touch from the listener behind it.
    EXPECT_EQ(roomTouches, 2);
}


TEST_F(PetTest, APetWhoseFilesAreMissingIsLoggedAndStaysHarmless)
{
    const std::string empty = h().dataDir() + "no-assets/";
    std::filesystem::create_directories(empty);
    eng::FileUtils::getInstance()->setSearchPaths({empty});
    // Created directly, because makePet() expects a skeleton. pet_ stays null here, so fixture
    // helpers that go through skeleton(), such as current(), must not be used in this test.
    BabyAnimation* pet = BabyAnimation::create();
    ASSERT_NE(pet, nullptr);
    room_->addChild(pet);
    EXPECT_EQ(pet->skeleton, nullptr);
    EXPECT_NE(pet->getChildByName("headZone"), nullptr) << "the zones exist, shrunk to their positions";
    EXPECT_TRUE(h().logContains("\"5Tobble.atlas\"")) << "the loader names the file";
    pet->IdleAnimation();
    for (const char* key : {"TalkingEventStartTalking", "TalkingEventPlayTalking", "TalkingEventPlayEndedTalking"})
        ASSERT_TRUE(h().callEntryPoint(key));
    h().step();
    // One frame is enough for the stored key to read false: the pet's frame work takes it even
    // with no skeleton to animate.
    EXPECT_FALSE(store()->getBoolForKey("TalkingEventPlayTalking")) << "the keys are still taken";
    // The tap lands on the head zone's position and the drag crosses the body. Nothing is checked
    // afterwards: the test passes if touches and a second of frames run through without a crash.
    h().tap(424, 729);
    h().drag(500, 600, 300, 600, 0.2);
    h().stepSeconds(1);
}
