// The idle ladder: which sequences each room and need flag lets the chain play, with which sounds, and what
// an idle step does to the actions already running on the skeleton.
#include "PetFixture.h"

#include "platform/engine/DelayTime.h"

namespace {

// The checks on a row are one-sided: allowed and sounds are upper bounds, so an entry there that
// does not show up fails nothing. Only mustShow has to appear, and listensAgain has to match
// exactly.
struct IdleCase {
    const char* what;
    // Integers rather than bools because a need has a third state: the mild row sets all four to 2
    // and expects the same idle pair as 0, while 1 brings the need's own sequences.
    int tired, hungry, toilet, sleepy;
    bool dressup;
    std::set<std::string> allowed;   // every animation the chain may show
    std::string mustShow;            // the special sequence of the case, seen within the run
    std::set<std::string> sounds;    // every effect the chain may play
    bool listensAgain;               // a special sequence asks the host to listen at its end
};

// Rows with several flags set prove the ranking by what they leave out. The toilet row sets all
// four needs to 1 but allows only the Toilet sequences, so a single Hungry or Yawn fails it; the
// dress-up row keeps the same four needs and allows none of their animations.
const IdleCase kIdleCases[] = {
    {"no need: the plain idle pair", 0, 0, 0, 0, false, {"Idle", "Idle_EB"}, "Idle_EB",
     {"Idle.mp3", "Idle_EB.mp3"}, false},
    {"mild needs (2) behave like none", 2, 2, 2, 2, false, {"Idle", "Idle_EB"}, "Idle",
     {"Idle.mp3", "Idle_EB.mp3"}, false},
    {"tired: only the sleepy pair", 1, 0, 0, 0, false, {"Sleepy", "Sleepy_EB"}, "Sleepy_EB",
     {"Sleepy.mp3", "Sleepy_EB.mp3"}, false},
    {"sleepy: yawns, with the idle voice over Sleepy", 1, 0, 0, 1, false, {"Yawn", "Sleepy", "Sleepy_EB"}, "Yawn",
     {"Yawn.mp3", "Idle.mp3", "Sleepy.mp3", "Sleepy_EB.mp3"}, true},
    {"hungry outranks tired", 1, 1, 0, 0, false, {"Hungry", "Sleepy", "Sleepy_EB"}, "Hungry",
     {"Hungry.mp3", "Sleepy.mp3", "Sleepy_EB.mp3"}, true},
    {"hungry and sleepy together", 0, 1, 0, 1, false, {"Hungry_Sleepy", "Yawn", "Sleepy", "Sleepy_EB"},
     "Hungry_Sleepy", {"Hungry_Sleepy.mp3", "Yawn.mp3", "Sleepy.mp3", "Sleepy_EB.mp3"}, true},
    {"the toilet outranks every other need", 1, 1, 1, 1, false, {"Toilet1", "Toilet2_1", "Toilet2_2"}, "Toilet2_1",
     {"Toilet1.mp3", "Toilet2_1.mp3", "Toilet2_2.mp3"}, false},
    {"the dress-up room outranks the needs", 1, 1, 1, 1, true, {"Dress1", "Dress2", "Idle", "Idle_EB"}, "Dress2",
     {"Dress1.mp3", "Dress2.mp3", "Idle.mp3", "Idle_EB.mp3"}, false},
};

} // namespace

TEST_F(PetTest, EachNeedFlagChoosesItsIdleSequences)
{
    for (const IdleCase& c : kIdleCases) {
        SCOPED_TRACE(c.what);
        // Each row writes all five flags, so nothing carries over from the row before. They must
        // be set before makePet, because the idle chain is already running when it returns.
        isTired = c.tired;
        isHungry = c.hungry;
        isWantToilet = c.toilet;
        isSleepy = c.sleepy;
        isDressupView = c.dressup;
        makePet();
        const std::set<std::string> seen = animationsOver(45);
        for (const std::string& name : seen)
            EXPECT_TRUE(c.allowed.count(name)) << "unexpected animation " << name;
        EXPECT_TRUE(seen.count(c.mustShow)) << "never showed " << c.mustShow;
        for (const std::string& sound : playedSet())
            EXPECT_TRUE(c.sounds.count(sound)) << "unexpected sound " << sound;
        // This compares for equality, so a row with false also proves that startListening was not
        // called even once during the run.
        EXPECT_EQ(hostCalls("startListening") > 0, c.listensAgain);
    }
}

TEST_F(PetTest, EveryIdlePickPlaysTheSoundOfItsOwnAnimation)
{
    isTired = 1;
    makePet();
    // Only isTired is set, because a sleepy pet may play Idle.mp3 over Sleepy and would break the
    // rule that sound and animation share a name. Two half-length steps move from the middle of
    // one pick to the middle of the next, clear of the moments when the animation changes.
    for (int pick = 0; pick < 6; ++pick) {
        SCOPED_TRACE(pick);
        // The middle of the pick now running: each pick lasts its animation, sound included.
        h().stepSeconds(lengthOf(current()) / 2);
        EXPECT_EQ(h().effectsSounding(), std::vector<std::string>{current() + ".mp3"});
        h().stepSeconds(lengthOf(current()) / 2);
    }
}

TEST_F(PetTest, ToiletNeedQueuesTwoHundredAndOneAnimationsWithTheirSoundsAndKeepsListeningOff)
{
    isWantToilet = 1;
    makePet();
    EXPECT_EQ(current(), "Toilet1");
    // The count includes the current animation: Toilet1 plus 200 queued behind it.
    EXPECT_EQ(trackLength(), 201);
    // Walk the first few segments: at each one's middle, its animation and the sound of its name.
    for (int segment = 0; segment < 6; ++segment) {
        SCOPED_TRACE(segment);
        const double length = lengthOf(current());
        h().stepSeconds(length / 2);
        EXPECT_EQ(h().effectsSounding(), std::vector<std::string>{current() + ".mp3"});
        h().stepSeconds(length / 2);
    }
    EXPECT_EQ(hostCalls("startListening"), 0);

    // isPotty is drawn anew at every toilet idle step, and each step stops listening.
    std::set<bool> potty;
    // Drops the host calls recorded so far, so the 12 expected below come from the 12 steps alone.
    h().clearRecords();
    // Both values of isPotty must turn up. If they were equally likely, 12 draws would all agree
    // in 2 of 4096 runs.
    for (int step = 0; step < 12; ++step) {
        pet_->IdleAnimation();
        potty.insert(isPotty);
    }
    EXPECT_EQ(potty.size(), 2u);
    EXPECT_EQ(hostCalls("stopListnening"), 12);
}

TEST_F(PetTest, AnIdleStepStopsTheSkeletonsActionsExceptADressUpListPick)
{
    makePet();
    // A delay changes nothing on the skeleton, and no frame is stepped in this test, so the action
    // cannot run out. When tag 77 is gone, the idle step stopped it.
    auto runRoomAction = [&] {
        auto* roomAction = eng::DelayTime::create(100);
        roomAction->setTag(77);
        skeleton()->runAction(roomAction);
    };
    runRoomAction();
    pet_->IdleAnimation();
    EXPECT_EQ(skeleton()->getActionByTag(77), nullptr) << "outside the dress-up room every step stops them";

    isDressupView = true;
    std::set<std::string> outcomes;
    for (int step = 0; step < 30; ++step) {
        // Restarted only after a step has stopped it, so at most one action carries the tag and
        // its presence after the next step is unambiguous.
        if (!skeleton()->getActionByTag(77))
            runRoomAction();
        pet_->IdleAnimation();
        const bool kept = skeleton()->getActionByTag(77) != nullptr;
        if (idling()) {
            EXPECT_TRUE(kept) << "a list pick keeps what runs beside it";
            outcomes.insert("pick");
        } else {
            EXPECT_FALSE(kept) << current() << " stops and queues";
            outcomes.insert(current());
        }
    }
    EXPECT_TRUE(outcomes.count("pick"));
    EXPECT_TRUE(outcomes.count("Dress1") || outcomes.count("Dress2"));
}

TEST_F(PetTest, FoodStaysInHandOnlyWhileAHungryAnimationIsCurrent)
{
    makePet();
    struct FoodCase {
        const char* what;
        const char* current; // nullptr: track 0 emptied
        float alphaAfter;
    };
    const FoodCase cases[] = {
        {"eating while hungry keeps the food", "Hungry", 1},
        {"hungry and sleepy keeps it too", "Hungry_Sleepy", 1},
        {"any other animation hides it", "Sleepy", 0},
        {"no current animation leaves it", nullptr, 1},
    };
    for (const FoodCase& c : cases) {
        SCOPED_TRACE(c.what);
        // Removes the idle chain's actions and animation, so the current animation is just what
        // the row sets, or none for nullptr. ShowSlot then makes the food visible, so an alpha of
        // 1 afterwards means the step left it alone.
        skeleton()->stopAllActions();
        skeleton()->clearTracks();
        if (c.current)
            skeleton()->setAnimation(0, c.current, false);
        ShowSlot(skeleton(), "Food1");
        pet_->IdleAnimation();
        EXPECT_FLOAT_EQ(slotAlpha("Food1"), c.alphaAfter);
    }
}

TEST_F(PetTest, DirtFollowsTheBathMeterEveryFrame)
{
    struct DirtCase {
        const char* what;
        bool stored;
        float meter, alpha;
    };
    // The expected alpha is 1 - meter / 100: 60 gives 0.4, and 130 gives -0.3 because the result
    // is not clamped.
    const DirtCase cases[] = {
        {"no meter yet reads 0: fully dirty", false, 0, 1},
        {"a meter of 60 shows 0.4", true, 60, 0.4f},
        {"a clean pet shows none", true, 100, 0},
        {"no clamping above 100", true, 130, -0.3f},
    };
    for (bool inBed : {false, true}) {
        isSleepingView = inBed;
        makePet();
        for (const DirtCase& c : cases) {
            SCOPED_TRACE(std::string(c.what) + (inBed ? " (bed)" : ""));
            // The delete matters on the second pass of the outer loop, where the store still holds
            // the 130 from the last row of the first pass.
            if (c.stored)
                store()->setFloatForKey("View116", c.meter);
            else
                store()->deleteValueForKey("View116");
            h().step();
            for (const char* slot : {"Dirt_Body", "Dirt_Face", "Dirt_Hand"})
                EXPECT_NEAR(slotAlpha(slot), c.alpha, 1e-5) << slot;
        }
    }
}

TEST_F(PetTest, HostSoundIsSwitchedOffEveryFrameWhileTheSoundIsOff)
{
    makePet();
    h().step(10);
    EXPECT_EQ(hostCalls("stopSound"), 0);
    music = 0;
    h().step(10);
    EXPECT_EQ(hostCalls("stopSound"), 10);
}
