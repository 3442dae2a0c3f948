// Strokes and swipes: arming and starting the petting loop, its three endings, and the two turns with their
// refusals. Points are design units with the pet at the origin, where the character spans about x 160 to
// 650 and y 83 to 850.
#include "PetFixture.h"

// Vertical strokes are tested with swipes switched off, so a turn cannot interfere. The swipe
// fixture below inherits the helpers and flips the flag back.
class PetStrokeTest : public PetTest {
protected:
    void SetUp() override
    {
        PetTest::SetUp();
        isSwipeDisable = true; // every room but the living room
    }

    // Finger down at `from`, one move to `to`; the finger stays down.
    void stroke(eng::Vec2 from, eng::Vec2 to)
    {
        h().press(from.x, from.y);
        h().move(to.x, to.y);
    }

    // Pet3 is left out on purpose: it is the wind-down, so this turns false as soon as petting
    // ends.
    bool petting() { return current() == "Pet1" || current() == "Pet2"; }
};

TEST_F(PetStrokeTest, OnlyATouchBeganStrictlyInsideTheMiddleArmsPetting)
{
    struct Case {
        const char* what;
        eng::Vec2 at;
        bool foodMoving;
        bool arms;
    };
    // The zone is the open box x 331 to 506, y 200 to 790. Each limit row puts one coordinate
    // exactly on an edge and keeps the other well inside, so only that edge can cause the refusal.
    const Case cases[] = {
        {"the middle of the character", {400, 500}, false, true},
        {"just inside the corner", {331.5f, 200.5f}, false, true},
        {"on the left limit", {331, 500}, false, false},
        {"on the right limit", {506, 500}, false, false},
        {"on the lower limit", {400, 200}, false, false},
        {"on the upper limit", {400, 790}, false, false},
        {"while food is dragged", {400, 500}, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        isFoodMoving = c.foodMoving;
        makePet();
        skeleton()->setAnimation(0, "Sleepy", true); // a touch that does not arm may start eye tracking
        h().press(c.at.x, c.at.y);
        // Arming stops listening at once, even when the touch then ends as a tap.
        EXPECT_EQ(hostCalls("stopListnening"), c.arms ? 1 : 0);
        // 250 units is past the 200 that start the loop, so an armed touch has to begin petting
        // here and an unarmed one shows its refusal.
        h().move(c.at.x, c.at.y + 250);
        EXPECT_EQ(petting(), c.arms) << current();
        h().release(c.at.x, c.at.y + 250);
    }
}

TEST_F(PetStrokeTest, AStrokeLongerThanTwoHundredUnitsStartsThePettingLoop)
{
    struct Case {
        const char* what;
        eng::Vec2 from;
        float dy;
        bool starts;
    };
    // The limit is strict in both directions: 300 to 500 is exactly 200 and does nothing, 300 to
    // 500.5 starts the loop. Halves are exact in a float, so rounding cannot blur the boundary.
    const Case cases[] = {
        {"exactly 200 up", {400, 300}, 200, false},
        {"200.5 up", {400, 300}, 200.5f, true},
        {"exactly 200 down", {400, 600}, -200, false},
        {"200.5 down", {400, 600}, -200.5f, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        makePet();
        stroke(c.from, {c.from.x, c.from.y + c.dy});
        EXPECT_EQ(current() == "Pet1", c.starts) << current();
        EXPECT_EQ(isPetContinue, c.starts);
        EXPECT_EQ(disableTapAnimation, c.starts);
        if (c.starts) {
            // Pet1 is current and Pet2 waits behind it, yet the Pet2 sound is already looping from
            // the start of the stroke.
            EXPECT_EQ(trackLength(), 2);
            EXPECT_EQ(h().effectsLooping(), std::vector<std::string>{"Pet2.mp3"});
            EXPECT_EQ(skeleton()->getNumberOfRunningActions(), 0u) << "the idle chain was stopped";
            EXPECT_EQ(h().logCount("1"), 1);
        }
        h().release(c.from.x, c.from.y + c.dy);
        // Gives the next row a cleared flag, whatever the lift left in it.
        isPetContinue = false;
    }
}

TEST_F(PetStrokeTest, PettingEndsByLiftOffOrByLeavingTheCharacter)
{
    struct Case {
        const char* what;
        double holdSeconds;  // how long the finger rests on the character after the stroke
        bool leaves;         // the finger leaves the character before lifting
        bool pet3;           // the wind-down plays "Pet3"
        const char* logLine; // "" when the end logs nothing
    };
    // The rows depend on Pet1 lasting longer than 0.2 s and less than 1.0 s, so that the two hold
    // times land in Pet1 and Pet2. Only leaving during Pet1 skips the Pet3 wind-down.
    const Case cases[] = {
        {"lifted during Pet2", 1.0, false, true, ""},
        {"lifted during Pet1", 0.2, false, true, ""},
        {"left during Pet2", 1.0, true, true, "3"},
        {"left during Pet1: straight back to idle", 0.2, true, false, "2"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        makePet();
        // 220 units up, just over the 200 needed, and still on the character at the end.
        stroke({400, 300}, {400, 520});
        ASSERT_EQ(current(), "Pet1");
        h().stepSeconds(c.holdSeconds);
        EXPECT_EQ(current(), c.holdSeconds > lengthOf("Pet1") ? "Pet2" : "Pet1");
        // x 100 lies left of the character, which begins at about x 160. The finger is still down
        // after this move, so petting has to end without a lift.
        if (c.leaves)
            h().move(100, 520);
        else
            h().release(400, 520);
        EXPECT_FALSE(isPetContinue);
        EXPECT_TRUE(h().effectsLooping().empty()) << "the looped purr stopped";
        if (c.pet3)
            EXPECT_EQ(current(), "Pet3");
        else
            EXPECT_TRUE(idling()) << current();
        if (*c.logLine)
            EXPECT_EQ(h().logCount(c.logLine), 1);
        else
            EXPECT_EQ(h().logCount("2") + h().logCount("3"), 0);
        if (c.leaves)
            h().release(100, 520);

        const double toIdle = c.pet3 ? lengthOf("Pet3") : 0;
        h().stepSeconds(toIdle + 0.1);
        EXPECT_TRUE(idling()) << current();
        // Counted only once the idle is back, so the next second has to add exactly one call
        // whatever happened earlier in the row.
        const int listened = hostCalls("startListening");
        h().stepSeconds(1.0);
        EXPECT_EQ(hostCalls("startListening"), listened + 1);
        EXPECT_FALSE(disableTapAnimation);
    }
}

// A food drag that starts under a stroke (the kitchen's plates lie in the stroke zone) does not keep the
// petting loop running once the finger lifts.
TEST_F(PetStrokeTest, LiftingTheFingerWindsPettingDownWhateverTheFoodDragSays)
{
    for (const bool foodMoving : {false, true}) {
        SCOPED_TRACE(foodMoving ? "food moving at the lift" : "no food moving");
        makePet();
        stroke({400, 300}, {400, 520});
        ASSERT_EQ(current(), "Pet1");
        h().stepSeconds(1.0);
        // Set after the stroke has started, because a touch that begins while food is moving does
        // not arm petting at all.
        isFoodMoving = foodMoving;
        h().release(400, 520);
        EXPECT_FALSE(isPetContinue);
        EXPECT_TRUE(h().effectsLooping().empty()) << "the looped purr stopped";
        EXPECT_EQ(current(), "Pet3");
        h().stepSeconds(3);
        EXPECT_TRUE(h().effectsLooping().empty());
        EXPECT_FALSE(isPetContinue);
        isFoodMoving = false;
    }
}

TEST_F(PetStrokeTest, MovesAreIgnoredWhilePettingIsDisabledUntilTheTouchEnds)
{
    makePet();
    // This touch arms petting first, so the 220-unit move that follows is refused by
    // isPetMoveEnabled alone. The release restores the flag, and the same pet then accepts the
    // same stroke.
    h().press(400, 300);
    pet_->isPetMoveEnabled = false; // what the bath does while one of its tools is dragged
    h().move(400, 520);
    EXPECT_FALSE(petting());
    h().release(400, 520);
    EXPECT_TRUE(pet_->isPetMoveEnabled);
    stroke({400, 300}, {400, 520});
    EXPECT_TRUE(petting());
}

class PetSwipeTest : public PetStrokeTest {
protected:
    void SetUp() override
    {
        // The parent's SetUp switches swipes off, so the flag has to be cleared after it, not
        // before.
        PetStrokeTest::SetUp();
        isSwipeDisable = false; // the living room
    }
    void swipe(eng::Vec2 from, eng::Vec2 to) { h().drag(from.x, from.y, to.x, to.y, 0.2); }
};

TEST_F(PetSwipeTest, HorizontalSwipesTurnTheCharacterWithinTheirLimits)
{
    struct Case {
        const char* what;
        eng::Vec2 from, to;
        const char* turn; // nullptr: no turn
    };
    // A turn needs at least 150 units sideways: 500 to 350 turns, 500 to 351 does not. The height
    // limit is one-sided and mirrored: a left swipe may end 30 higher but not 21 lower, a right
    // swipe 30 lower but not 21 higher. These swipes stay under the 200 units that would start
    // petting.
    const Case cases[] = {
        {"finger left 150 units", {500, 600}, {350, 600}, "Turn2"},
        {"finger left, ending 30 higher", {500, 600}, {350, 630}, "Turn2"},
        {"finger left, ending 20 lower", {500, 600}, {350, 580}, "Turn2"},
        {"finger left, ending 21 lower", {500, 600}, {350, 579}, nullptr},
        {"finger left 149 units", {500, 600}, {351, 600}, nullptr},
        {"finger right 150 units", {350, 600}, {500, 600}, "Turn1"},
        {"finger right, ending 30 lower", {350, 600}, {500, 570}, "Turn1"},
        {"finger right, ending 21 higher", {350, 600}, {500, 621}, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        makePet();
        swipe(c.from, c.to);
        if (!c.turn) {
            EXPECT_TRUE(idling()) << current();
            EXPECT_FALSE(played("DefaulVideo_Turn.mp3"));
            continue;
        }
        EXPECT_EQ(current(), c.turn);
        EXPECT_TRUE(played("DefaulVideo_Turn.mp3"));
        EXPECT_TRUE(disableTapAnimation);
        // At least one rather than exactly one, because both start points lie in the zone where a
        // press arms petting and stops listening by itself.
        EXPECT_GE(hostCalls("stopListnening"), 1);
    }
}

TEST_F(PetSwipeTest, ATurnHidesTheFrontOutfitUntilItEnds)
{
    const char* const front[] = {"1_Pent", "1_body", "1_LH_2", "1_LH_1", "1_RH_2",
                                 "1_RH_1", "0_CAP",  "0_B",    "0_Cap_upper_part"};
    for (const char* turn : {"Turn1", "Turn2"}) {
        SCOPED_TRACE(turn);
        makePet();
        if (std::string(turn) == "Turn1")
            swipe({350, 600}, {500, 600});
        else
            swipe({500, 600}, {350, 600});
        ASSERT_EQ(current(), turn);
        // Every frame, whatever the turn or a room does to those slots meanwhile.
        for (int frame = 0; frame < 10; ++frame) {
            // Showing the slot again before each frame means that hiding it once at the start of
            // the turn would not pass: the frame itself has to set it back to 0.
            ShowSlot(skeleton(), "1_body");
            h().step();
            for (const char* slot : front)
                EXPECT_FLOAT_EQ(slotAlpha(slot), 0) << slot;
        }
        EXPECT_FLOAT_EQ(slotAlpha("1_Shoes_L"), 1) << "only the nine front slots";

        // Ten frames of the turn have already passed, so a full length more is sure to go beyond
        // its end.
        h().stepSeconds(lengthOf(turn));
        EXPECT_TRUE(idling()) << current();
        EXPECT_FALSE(disableTapAnimation);
        h().step(); // a frame after the turn: the per-frame hiding is cancelled
        for (const char* slot : front)
            EXPECT_FLOAT_EQ(slotAlpha(slot), 1) << slot;
        h().stepSeconds(0.5);
        EXPECT_EQ(hostCalls("startListening"), 1);
    }
}

TEST_F(PetSwipeTest, EachTurnRefusesItsOwnListOfAnimations)
{
    struct Case {
        const char* playing;
        bool fingerLeft; // finger left: the second turn; finger right: the first
        bool turns;
    };
    // Finger right is refused during the listed Hear animations and both Lipsing ones; finger left
    // is refused only during the Lipsing pair and turns from Hear1, Hear2 and Hear2_EB. Sleepy is
    // the control that allows both.
    const Case cases[] = {
        {"Hear2", true, true},       {"Hear2", false, false},     {"Hear2_EB", true, true},
        {"Hear2_EB", false, false},  {"Hear1", true, true},       {"Hear1", false, false},
        {"Hear3", false, false},     {"Lipsing", true, false},    {"Lipsing", false, false},
        {"Lipsing_EB", true, false}, {"Lipsing_EB", false, false}, {"Sleepy", true, true},
        {"Sleepy", false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.playing) + (c.fingerLeft ? ", finger left" : ", finger right"));
        makePet();
        // With its actions stopped, the idle chain cannot replace the animation under test before
        // the swipe ends.
        skeleton()->stopAllActions();
        skeleton()->setAnimation(0, c.playing, true);
        if (c.fingerLeft)
            swipe({500, 600}, {350, 600});
        else
            swipe({350, 600}, {500, 600});
        const char* turn = c.fingerLeft ? "Turn2" : "Turn1";
        EXPECT_EQ(current() == turn, c.turns) << current();
    }
}

TEST_F(PetSwipeTest, SwipesAreOffOutsideTheLivingRoomAndWhileTheCharacterIsHidden)
{
    isSwipeDisable = true;
    makePet();
    swipe({500, 600}, {350, 600});
    EXPECT_TRUE(idling()) << current();
    // Clears the first reason for refusal, so the hidden skeleton is the only one left for the
    // second half.
    isSwipeDisable = false;
    makePet();
    skeleton()->setVisible(false);
    swipe({500, 600}, {350, 600});
    EXPECT_TRUE(idling()) << current();
}

TEST_F(PetSwipeTest, ASecondSwipeDuringATurnRestartsIt)
{
    makePet();
    swipe({500, 600}, {350, 600});
    h().stepSeconds(0.5);
    swipe({500, 600}, {350, 600});
    ASSERT_EQ(current(), "Turn2");
    // A track time near 0 tells a restart from the first turn simply running on, which would stand
    // at 0.5 s or more.
    EXPECT_LT(skeleton()->getCurrent(0)->getTrackTime(), 0.1f);
    // This point is the turn's length plus 0.3 s after the first swipe, so an end still pending
    // from the first turn would already have fired. The 0.3 s step below then passes the second
    // turn's own end by 0.1 s.
    h().stepSeconds(lengthOf("Turn2") - 0.2);
    EXPECT_EQ(current(), "Turn2") << "the first turn's end no longer applies";
    h().stepSeconds(0.3);
    EXPECT_TRUE(idling()) << current();
}

TEST_F(PetSwipeTest, ATurnCutShortShowsTheFrontOutfitAgain)
{
    const char* const front[] = {"1_Pent", "1_body", "1_LH_2", "1_LH_1", "1_RH_2",
                                 "1_RH_1", "0_CAP",  "0_B",    "0_Cap_upper_part"};
    enum Cut { Talking, TapReaction, RoomStops };
    struct Case {
        const char* what;
        Cut cut;
    } const cases[] = {
        {"a talking event", Talking},
        {"a tap reaction", TapReaction},
        {"a room stopping the skeleton's actions", RoomStops},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        makePet();
        swipe({500, 600}, {350, 600});
        ASSERT_EQ(current(), "Turn2");
        h().stepSeconds(0.3);
        // Proves that the hiding was active before the cut; without this, the alpha of 1 checked
        // later would say nothing about it being undone.
        ASSERT_FLOAT_EQ(slotAlpha("1_body"), 0);
        disableTapAnimation = false; // as the touch end of a next tap leaves it
        if (c.cut == Talking)
            h().callEntryPoint("TalkingEventStartTalking");
        else if (c.cut == TapReaction)
            tapAt(zoneCenter("waveZone"));
        else
            skeleton()->stopAllActions();
        // Gives the cut two frames to take effect, since a talking event is only picked up in the
        // pet's next frame. The ten frames after that show that the hiding does not come back.
        h().step(2);
        for (int frame = 0; frame < 10; ++frame) {
            h().step();
            for (const char* slot : front)
                EXPECT_FLOAT_EQ(slotAlpha(slot), 1) << slot;
        }
    }
}
