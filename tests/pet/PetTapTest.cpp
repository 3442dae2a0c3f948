// Taps: the reaction of each zone, what keeps taps off, the bedroom's single zone and the multi-tap on the
// head.
#include "PetFixture.h"

namespace {

struct TapCase {
    const char* zone;
    const char* animation;
    const char* sound;
};

const TapCase kTaps[] = {
    {"duckfaceZone", "22duckface", "22duckface.mp3"}, {"oopsZone", "26oops", "26oops.mp3"},
    {"boredZone", "29Bored", "29Bored.mp3"},          {"makingFaceZone", "28MakingFace", "28MakingFace.mp3"},
    {"stopZone", "15stop2", "15stop2.mp3"},           {"showZone", "07Show", "07Show.mp3"},
    {"waveZone", "04Wave", "04Wave.mp3"},             {"attentionZone", "02Attention", "02Attention.mp3"},
    {"thumbsUpZone", "03ThumbsUp", "03ThumbsUp.mp3"}, {"lostZone", "21lost", "21lost.mp3"},
    {"confusedZone", "23confuced", "23confuced.mp3"}, {"headZone", "Touch1", "Touch1.mp3"},
    {"bodyZone", "Touch1", "Touch1.mp3"},             {"leftLegZone", "Leg_L", "Leg_L.mp3"},
    {"rightLegZone", "Leg_R", "Leg_R.mp3"},
};

// The sound each multi-tap animation plays (the sleepy Touch3 keeps the plain Touch3 sound).
const std::pair<const char*, const char*> kMultiTapSounds[] = {
    {"Touch2", "Touch2.mp3"},
    {"Touch3", "Touch3.mp3"},
    {"Touch2_Sleepy", "Touch2_Sleepy.mp3"},
    {"Touch3_Sleepy", "Touch3.mp3"},
};

std::string multiTapSound(const std::string& animation)
{
    for (const auto& [a, s] : kMultiTapSounds)
        if (animation == a)
            return s;
    return "";
}

} // namespace

class PetTapTest : public PetTest {
protected:
    void SetUp() override
    {
        PetTest::SetUp();
        isSwipeDisable = true;
    }

    // Taps the head `n` times, `gap` seconds from one tap to the next.
    void tapHead(int n, double gap = 0.5)
    {
        for (int i = 0; i < n; ++i) {
            h().tap(zone("headZone"));
            if (i + 1 < n)
                h().stepSeconds(gap - 2.0 / 60);
        }
    }
};

TEST_F(PetTapTest, EachZonePlaysItsReactionThenIdlesAndListensAgain)
{
    for (const TapCase& c : kTaps) {
        SCOPED_TRACE(c.zone);
        makePet();
        h().tap(zone(c.zone));
        EXPECT_EQ(current(), c.animation);
        EXPECT_EQ(trackLength(), 1);
        EXPECT_TRUE(played("Slap Tap.mp3"));
        EXPECT_EQ(h().effectsSounding().back(), c.sound);
        EXPECT_TRUE(h().logContains("TapAnimation"));
        EXPECT_TRUE(h().logContains(std::string("Name = ") + c.animation + " "));
        EXPECT_GE(hostCalls("stopListnening"), 1);

        h().stepSeconds(lengthOf(c.animation) + 0.1);
        EXPECT_TRUE(idling()) << current();
        EXPECT_EQ(hostCalls("startListening"), 0);
        h().stepSeconds(0.4);
        EXPECT_EQ(hostCalls("startListening"), 1);
    }
}

TEST_F(PetTapTest, ZonesAreHitInThePetLayersOwnSpace)
{
    makePet({-25, 25}); // where the bath puts it
    h().tap(zone("waveZone"));
    EXPECT_EQ(current(), "04Wave");
    makePet({-25, 25});
    tapAt({574, 455}); // the zone's own position, now 25 units off in each axis
    EXPECT_EQ(current(), "04Wave");
    makePet({-25, 25});
    tapAt({574 + 20, 455 - 20});
    EXPECT_TRUE(idling()) << "outside the zone once the layer's offset is taken into account";
}

TEST_F(PetTapTest, TheRotatedZoneCountsItsWholeUprightBox)
{
    struct Case {
        const char* what;
        eng::Vec2 point;
        bool shows;
    };
    // The 82-unit square turned by 2.418 degrees spans about 42.7 units each way from its centre.
    const Case cases[] = {
        {"a corner of the upright box outside the turned image", {233 + 42.3f, 470 + 42.3f}, true},
        {"the opposite corner", {233 - 42.3f, 470 - 42.3f}, true},
        {"just beyond the upright box", {233 + 43.5f, 470}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        makePet();
        tapAt(c.point);
        EXPECT_EQ(current() == "07Show", c.shows) << current();
    }
}

TEST_F(PetTapTest, NothingReactsWhereTapsAreOff)
{
    struct Case {
        const char* what;
        std::function<void(BabyAnimation*)> setUp;
        const char* zone;
        bool reacts;
        bool logged; // "TapAnimation": the tap passed the first ignore tests
    };
    const Case cases[] = {
        {"the lamp is off", [](BabyAnimation*) { isLightOn = true; }, "waveZone", false, false},
        {"foam covers the character", [](BabyAnimation*) { isBubbleOnCharacter = true; }, "waveZone", false, false},
        {"the dress-up room", [](BabyAnimation*) { isDressupView = true; }, "waveZone", false, false},
        {"a disco track plays", [](BabyAnimation*) { isDjView = true; }, "waveZone", false, false},
        {"a room tool owns the touch", [](BabyAnimation*) { disableTapAnimation = true; }, "waveZone", false, false},
        {"the character is hidden", [](BabyAnimation* p) { p->skeleton->setVisible(false); }, "waveZone", false,
         false},
        {"kitchen table: below y 311", [](BabyAnimation*) { isKitchenView = true; }, "leftLegZone", false, false},
        {"kitchen table: above y 311", [](BabyAnimation*) { isKitchenView = true; }, "waveZone", true, true},
        {"no zone under the finger", [](BabyAnimation*) {}, nullptr, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        resetGameState();
        isSwipeDisable = true;
        makePet();
        c.setUp(pet_);
        const std::string before = current();
        if (c.zone)
            h().tap(zone(c.zone));
        else
            tapAt({700, 950});
        EXPECT_EQ(h().logContains("Name = "), c.reacts);
        EXPECT_EQ(h().logContains("TapAnimation"), c.logged);
        EXPECT_EQ(played("Slap Tap.mp3"), c.reacts);
        if (!c.reacts) {
            EXPECT_EQ(current(), before);
        }
    }
}

TEST_F(PetTapTest, AFingerThatMovesTenUnitsIsNoTap)
{
    for (float moved : {9.9f, 10.0f}) {
        SCOPED_TRACE(moved);
        makePet();
        const eng::Vec2 p = zoneCenter("waveZone");
        h().press(p.x, p.y);
        h().move(p.x + moved, p.y);
        h().release(p.x + moved, p.y);
        EXPECT_EQ(current() == "04Wave", moved < 10);
    }
}

TEST_F(PetTapTest, InTheBedroomOnlyTheHeadReacts)
{
    isSleepingView = true;
    makePet();
    h().tap(zone("bodyZone"));
    h().tap(zone("waveZone"));
    EXPECT_FALSE(played("Slap Tap.mp3"));
    EXPECT_NE(current(), "Touch1");

    h().tap(zone("headZone"));
    EXPECT_EQ(current(), "Touch1");
    EXPECT_TRUE(played("Slap Tap.mp3"));
    EXPECT_EQ(h().effectsSounding().back(), "Touch1.mp3");
    EXPECT_FALSE(h().logContains("Name = ")) << "the bedroom's reaction has no name line";
    h().stepSeconds(lengthOf("Touch1") + 0.1);
    EXPECT_TRUE(idling()) << current();
    h().stepSeconds(0.4);
    EXPECT_EQ(hostCalls("startListening"), 1);

    // The bedroom keeps no head count.
    tapHead(6);
    h().stepSeconds(1.0);
    EXPECT_TRUE(current() != "Touch2" && current() != "Touch3") << current();
}

TEST_F(PetTapTest, FiveQuickHeadTapsEndInTheBigReactionWithTheListenerOffMeanwhile)
{
    makePet();
    tapHead(5);
    EXPECT_EQ(h().logCount("Name = Touch1 "), 5);
    // The one-shots were armed in the release frame, whose dt counts: 0.8 s is that frame and 47 more.
    h().stepSeconds(0.8 - 2.0 / 60);
    EXPECT_EQ(current(), "Touch1");
    h().step();
    const std::string big = current();
    ASSERT_TRUE(big == "Touch2" || big == "Touch3") << big;
    EXPECT_EQ(h().effectsSounding().back(), multiTapSound(big));
    EXPECT_GE(hostCalls("stopListnening"), 1);

    // The pet hears no touch until the reaction's length has passed.
    h().tap(zone("waveZone"));
    EXPECT_EQ(current(), big);
    h().stepSeconds(lengthOf(big));
    EXPECT_TRUE(idling()) << current();
    EXPECT_GE(hostCalls("startListening"), 1);
    // Its tap lock outlives it: the first tap only clears it, the second reacts.
    h().tap(zone("waveZone"));
    EXPECT_NE(current(), "04Wave");
    h().tap(zone("waveZone"));
    EXPECT_EQ(current(), "04Wave");
}

TEST_F(PetTapTest, FourTapsOrAPauseOfPointEightSecondsGiveNoBigReaction)
{
    struct Case {
        const char* what;
        std::vector<int> bursts; // taps 0.5 s apart, bursts 1 s apart
    };
    const Case cases[] = {
        {"four taps", {4}},
        {"three, a pause, two", {3, 2}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        makePet();
        for (int taps : c.bursts) {
            tapHead(taps);
            h().stepSeconds(1.0);
        }
        EXPECT_EQ(h().logCount("Name = Touch2 ") + h().logCount("Name = Touch3 "), 0);
        EXPECT_TRUE(current() != "Touch2" && current() != "Touch3") << current();
    }
}

TEST_F(PetTapTest, AStrongNeedTakesTheSleepyBigReaction)
{
    for (int* need : {&isHungry, &isSleepy, &isWantToilet}) {
        resetGameState();
        isSwipeDisable = true;
        *need = 1;
        makePet();
        tapHead(5);
        h().stepSeconds(0.8);
        const std::string big = current();
        SCOPED_TRACE(big);
        EXPECT_TRUE(big == "Touch2_Sleepy" || big == "Touch3_Sleepy");
        EXPECT_EQ(h().effectsSounding().back(), multiTapSound(big));
    }
}

// The big reaction switches the pet's listener back on from the layer too, so a room that stops the
// skeleton's actions in the middle of it cannot leave the pet deaf for good.
TEST_F(PetTapTest, TheBigReactionHearsTouchesAgainEvenWhenARoomCutsItShort)
{
    makePet();
    tapHead(5);
    h().stepSeconds(0.8);
    const std::string big = current();
    ASSERT_TRUE(big == "Touch2" || big == "Touch3") << big;
    skeleton()->stopAllActions(); // a room takes the character over
    skeleton()->clearTracks();
    h().tap(zone("waveZone"));
    EXPECT_FALSE(h().logContains("Name = 04Wave ")) << "the listener is still off";

    h().stepSeconds(lengthOf(big) + 0.1);
    h().tap(zone("waveZone")); // clears the tap lock the reaction left
    h().tap(zone("waveZone"));
    EXPECT_EQ(current(), "04Wave");
}
