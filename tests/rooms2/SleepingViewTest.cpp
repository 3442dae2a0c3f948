// The bedroom: the lamp (room lamp and hub icon) with isLightOn and the sleeping character, the sleep
// meter, the stirring touch, the rhyme button, the tap areas and the back key.
#include "Rooms2Fixture.h"

#include "hub/MainScreen.h"
#include "rhymes/Rymes_level_Screen.h"
#include "rooms/SleepingView.h"
#include "platform/audio/SimpleAudioEngine.h"
#include "platform/engine/ParticleSystemQuad.h"

namespace {

// The room's own lamp rectangle is 684 < x < 768, 449 < y < 562.
const eng::Vec2 kRoomLamp(720, 500);
const eng::Vec2 kRhymeButton(716, 870);

class SleepingViewTest : public Rooms2Test {
protected:
    // The bedroom as the hub's bed button opens it (isSleepingView set before the room is built).
    SleepingView* enterBedroom()
    {
        isSleepingView = true;
        room_ = enter<SleepingView>(6);
        return room_;
    }
    eng::SkeletonAnimation* sleeper() const { return room_->pet->skeleton; }
    float length(const char* animation) const { return GetAnimationDuration(sleeper(), animation); }
    void tap(eng::Vec2 p) { tapRoom(room_, p); }
    // The hub's lamp icon, tapped where the window shows it.
    void tapLampIcon()
    {
        const eng::Vec2 w = room_->hud->lampIcon->getParent()->convertToWorldSpace(room_->hud->lampIcon->getPosition());
        h().tap(w.x, w.y);
    }
    // Switches the light off with the room's lamp and lets the character fall asleep fully.
    void fallAsleep()
    {
        tap(kRoomLamp);
        h().stepSeconds(length("Bed_Sleep1_1") + length("Bed_Sleep2_Idle") + 0.1);
        h().clearRecords();
    }

    SleepingView* room_ = nullptr;
};

TEST_F(SleepingViewTest, TheBedroomStartsLitWithTheInBedPet)
{
    eng::SimpleAudioEngine::getInstance()->playEffect("dj 1.mp3", true);
    eng::Director::getInstance()->getEventDispatcher()->setEnabled(false);
    ASSERT_NE(enterBedroom(), nullptr);

    EXPECT_FALSE(isLightOn);
    EXPECT_TRUE(isSleepingView);
    EXPECT_TRUE(isSwipeDisable);
    EXPECT_TRUE(eng::Director::getInstance()->getEventDispatcher()->isEnabled()) << "input is on at once";
    EXPECT_TRUE(sounding("dj 1.mp3")) << "the bedroom stops no effect on entry";
    ASSERT_NE(sleeper(), nullptr);
    EXPECT_NE(sleeper()->findAnimation("Bed_Sleep1_1"), nullptr) << "the in-bed skeleton";
    EXPECT_EQ(room_->pet->getPosition(), eng::Vec2(-30, -25));
    EXPECT_TRUE(room_->hud->lampIcon->isVisible());
    EXPECT_TRUE(room_->hud->lampStroke->isVisible());
    EXPECT_TRUE(shows(room_->hud->lampIcon, "HUD_Lamp_On.png"));
    EXPECT_TRUE(shows(room_->background, "SleepingView_bg.png"));
    EXPECT_FALSE(room_->darkOverlay->isVisible());
    ASSERT_NE(room_->sleepParticles, nullptr);
    EXPECT_FALSE(room_->sleepParticles->isVisible());
    EXPECT_EQ(room_->sleepParticles->getLocalZOrder(), 20);
    // The blanket and the bed front lie over the pet, the overlay over them, the rhyme button over that.
    EXPECT_EQ(room_->darkOverlay->getLocalZOrder(), 10);
    EXPECT_GT(room_->darkOverlay->getLocalZOrder(), room_->pet->getLocalZOrder());
    EXPECT_TRUE(shows(room_->rhymeButton, "SleepingView_rhymes.png"));
    EXPECT_EQ(room_->rhymeButton->getPosition(), kRhymeButton);
    EXPECT_EQ(room_->rhymeButton->getLocalZOrder(), 20);
}

TEST_F(SleepingViewTest, TheLampPutsTheCharacterToSleepAndWakesIt)
{
    struct Way {
        const char* what;
        bool hubIcon;
    } const ways[] = {{"the room's lamp", false}, {"the hub's lamp icon", true}};
    for (const Way& way : ways) {
        SCOPED_TRACE(way.what);
        ASSERT_NE(enterBedroom(), nullptr);
        h().stepSeconds(1);
        h().clearRecords();
        auto switchLamp = [&] { way.hubIcon ? tapLampIcon() : tap(kRoomLamp); };

        switchLamp();
        EXPECT_TRUE(isLightOn);
        EXPECT_EQ(played(), (std::vector<std::string>{"Other button.mp3", "Bed_Sleep1_1.mp3"}));
        EXPECT_EQ(hostCalls("stopListnening"), 1);
        EXPECT_TRUE(shows(room_->background, "SleepingView_Light_Off_Bg.png"));
        EXPECT_TRUE(room_->darkOverlay->isVisible());
        EXPECT_TRUE(shows(room_->hud->lampIcon, "HUD_Lamp_Of.png"));
        EXPECT_EQ(playing(sleeper()), "Bed_Sleep1_1");
        EXPECT_EQ(trackLength(sleeper()), 2);

        // The sleeping loop comes when "Bed_Sleep1_1" ends; the particles after one more sleeping cycle.
        const double fall = length("Bed_Sleep1_1"), cycle = length("Bed_Sleep2_Idle");
        h().stepSeconds(fall - 2.0 / 60);
        EXPECT_FALSE(sounding("Bed_Sleep2_Idle.mp3"));
        h().stepSeconds(2.0 / 60);
        EXPECT_TRUE(looping("Bed_Sleep2_Idle.mp3"));
        EXPECT_FALSE(sounding("Bed_Sleep1_1.mp3"));
        EXPECT_EQ(playing(sleeper()), "Bed_Sleep2_Idle");
        EXPECT_NE(room_->sleepingSoundId, 0u);
        h().stepSeconds(cycle - 2.0 / 60);
        EXPECT_FALSE(room_->sleepParticles->isVisible());
        h().stepSeconds(2.0 / 60);
        EXPECT_TRUE(room_->sleepParticles->isVisible());

        h().clearRecords();
        switchLamp();
        EXPECT_FALSE(isLightOn);
        EXPECT_EQ(h().stopAllEffectsCount(), 1);
        EXPECT_FALSE(sounding("Bed_Sleep2_Idle.mp3"));
        EXPECT_EQ(played(), (std::vector<std::string>{"Other button.mp3", "Bed_Sleep3_2.mp3"}));
        EXPECT_TRUE(shows(room_->background, "SleepingView_bg.png"));
        EXPECT_FALSE(room_->darkOverlay->isVisible());
        EXPECT_FALSE(room_->sleepParticles->isVisible());
        EXPECT_TRUE(shows(room_->hud->lampIcon, "HUD_Lamp_On.png"));
        EXPECT_EQ(playing(sleeper()), "Bed_Sleep3_2");
        EXPECT_EQ(hostCalls("stopListnening"), 1);

        // Awake: the idle choice after "Bed_Sleep3_2", listening 0.5 s later.
        const double wake = length("Bed_Sleep3_2");
        h().stepSeconds(wake + 0.1);
        EXPECT_NE(playing(sleeper()), "Bed_Sleep3_2");
        EXPECT_EQ(hostCalls("startListening"), 0);
        h().stepSeconds(0.5);
        EXPECT_EQ(hostCalls("startListening"), 1);
    }
}

TEST_F(SleepingViewTest, TheLampDoesNothingWhileTheToiletNeedIsStrong)
{
    storeMeter(115, 40);
    ASSERT_NE(enterBedroom(), nullptr);
    h().step();
    ASSERT_EQ(isWantToilet, 1);
    h().clearRecords();
    tap(kRoomLamp);
    EXPECT_FALSE(isLightOn);
    EXPECT_EQ(played(), (std::vector<std::string>{"wall tap 1.mp3"})) << "area 5 takes the touch";
    tapLampIcon();
    EXPECT_FALSE(isLightOn);
}

TEST_F(SleepingViewTest, TheSleepMeterFillsWhileTheLightIsOff)
{
    storeMeter(117, 40);
    ASSERT_NE(enterBedroom(), nullptr);
    HUDLayer* hud = room_->hud;
    const double fall = length("Bed_Sleep1_1");

    // Switched on again before "Bed_Sleep1_1" ends: the fill never starts.
    tap(kRoomLamp);
    h().stepSeconds(fall / 2);
    tap(kRoomLamp);
    h().stepSeconds(fall + 1);
    EXPECT_FLOAT_EQ(meter(hud, 117), 40);

    // Off for good: after the fall, from 40 towards 100 over 1800 s.
    tap(kRoomLamp);
    h().stepSeconds(fall);
    EXPECT_NEAR(meter(hud, 117), 40, 0.01);
    h().stepSeconds(90);
    EXPECT_NEAR(meter(hud, 117), 43, 0.02);
    EXPECT_FLOAT_EQ(storedMeter(117), meter(hud, 117));
    EXPECT_EQ(isSleepy, 1);

    // A stir does not touch the fill; the light switched on stops it where it is.
    tap({400, 600});
    h().stepSeconds(18);
    EXPECT_NEAR(meter(hud, 117), 43.6, 0.02);
    tap(kRoomLamp);
    const float reached = meter(hud, 117);
    h().stepSeconds(10);
    EXPECT_FLOAT_EQ(meter(hud, 117), reached);

    // Off again: a new fill from the value reached, after the fall.
    tap(kRoomLamp);
    h().stepSeconds(fall + 18);
    EXPECT_NEAR(meter(hud, 117), reached + (100 - reached) * 0.01f, 0.02);
}

TEST_F(SleepingViewTest, ATouchOnTheSleepingCharacterMakesItStir)
{
    struct Case {
        const char* what;
        eng::Vec2 point;
        bool stirs;
    } const cases[] = {
        {"lower-left corner (edges count)", {292, 493}, true},
        {"upper-right corner", {542, 793}, true},
        {"the middle", {400, 600}, true},
        {"just left of it", {291.5f, 600}, false},
        {"just above it", {400, 793.5f}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_NE(enterBedroom(), nullptr);
        fallAsleep();
        const unsigned oldLoop = room_->sleepingSoundId;
        tap(c.point);
        EXPECT_EQ(playedCount("Bed_Touch1.mp3"), c.stirs ? 1 : 0);
        if (!c.stirs) {
            EXPECT_TRUE(looping("Bed_Sleep2_Idle.mp3"));
            continue;
        }
        EXPECT_FALSE(sounding("Bed_Sleep2_Idle.mp3"));
        EXPECT_GE(hostCalls("stopListnening"), 1);
        EXPECT_EQ(playing(sleeper()), "Bed_Touch1");
        EXPECT_EQ(trackLength(sleeper()), 2);
        EXPECT_FALSE(room_->sleepParticles->isVisible());
        EXPECT_TRUE(isLightOn);

        // It sleeps on: the loop and the particles come back after "Bed_Touch1" and one sleeping cycle.
        const double settle = length("Bed_Touch1") + length("Bed_Sleep2_Idle");
        h().stepSeconds(settle - 2.0 / 60);
        EXPECT_FALSE(sounding("Bed_Sleep2_Idle.mp3"));
        EXPECT_FALSE(room_->sleepParticles->isVisible());
        h().stepSeconds(2.0 / 60);
        EXPECT_TRUE(looping("Bed_Sleep2_Idle.mp3"));
        EXPECT_TRUE(room_->sleepParticles->isVisible());
        EXPECT_NE(room_->sleepingSoundId, oldLoop);
    }
}

TEST_F(SleepingViewTest, ThePetReactsItselfOnlyWhileTheLightIsOn)
{
    const eng::Vec2 head(394, 526); // the in-bed head zone (424, 551) of the pet layer at (-30, -25)
    ASSERT_NE(enterBedroom(), nullptr);
    h().stepSeconds(1);
    h().clearRecords();
    tap(head);
    EXPECT_EQ(playedCount("Slap Tap.mp3"), 1);
    EXPECT_EQ(playing(sleeper()), "Touch1");
    EXPECT_EQ(playedCount("Bed_Touch1.mp3"), 0);

    fallAsleep();
    tap(head);
    EXPECT_EQ(playedCount("Slap Tap.mp3"), 0);
    EXPECT_EQ(playing(sleeper()), "Bed_Touch1") << "the room's stir, not the pet's tap";

    // Talking events in the dark are taken and dropped.
    h().stepSeconds(length("Bed_Touch1") + 0.1);
    h().callEntryPoint("TalkingEventStartTalking");
    h().step(2);
    EXPECT_FALSE(store()->getBoolForKey("TalkingEventStartTalking"));
    EXPECT_EQ(playing(sleeper()), "Bed_Sleep2_Idle");
}

TEST_F(SleepingViewTest, TheRhymeButtonsPictureOpensTheRhymeList)
{
    // The picture is 90 x 90 about the button's point.
    struct Case {
        const char* what;
        eng::Vec2 point;
        bool opens;
    } const cases[] = {
        {"the button's point", kRhymeButton, true},
        {"just right of the picture", kRhymeButton + eng::Vec2(46, 0), false},
        {"just above the picture", kRhymeButton + eng::Vec2(0, 46), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_NE(enterBedroom(), nullptr);
        tap(c.point);
        h().step();
        EXPECT_EQ(current<Rymes_level_Screen>() != nullptr, c.opens);
        if (!c.opens)
            continue;
        EXPECT_EQ(hostCalls("stopListnening"), 1);
        EXPECT_EQ(h().stopAllEffectsCount(), 1);
        ASSERT_FALSE(played().empty());
        EXPECT_EQ(played().back(), "Other button.mp3");
        EXPECT_EQ(playedCount("Other button.mp3"), 1);
    }
}

TEST_F(SleepingViewTest, LeavingTheRhymeListInTheDarkRestartsTheSleepingLoop)
{
    ASSERT_NE(enterBedroom(), nullptr);
    fallAsleep();
    const unsigned oldLoop = room_->sleepingSoundId;
    tap(kRhymeButton);
    h().step();
    ASSERT_NE(current<Rymes_level_Screen>(), nullptr);
    EXPECT_FALSE(sounding("Bed_Sleep2_Idle.mp3"));

    h().stepSeconds(1);
    h().tap(700, 920); // the list's close button
    h().step();
    ASSERT_EQ(current<SleepingView>(), room_);
    EXPECT_TRUE(looping("Bed_Sleep2_Idle.mp3"));
    EXPECT_EQ(room_->sleepingSoundId, oldLoop) << "the list keeps its loop's id to itself";

    // The stir's stop of all effects ends the list's loop as well.
    tap({400, 600});
    EXPECT_FALSE(sounding("Bed_Sleep2_Idle.mp3"));
}

TEST_F(SleepingViewTest, TapAreasSoundWhereNothingElseTakesTheTouch)
{
    struct Case {
        const char* what;
        eng::Vec2 point;
        std::vector<std::string> sounds;
        bool logged; // the point is logged once the tap areas were tested
    } const cases[] = {
        {"blanket and left wall: both, the second stopping the first", {50, 350}, {"blanket tap 1.mp3", "wall tap 1.mp3"}, true},
        {"the bed alone", {300, 220}, {"bed tap.mp3"}, true},
        {"the wall over the bed", {400, 700}, {"wall tap 1.mp3"}, true},
        {"between the areas", {400, 600}, {}, true},
        {"on the left edge of the bed area", {0, 100}, {}, true},
        {"on the top edge of the bed area", {400, 243}, {}, true},
        // The hub's button boxes are taken in the hub's coordinates and compared with the room's point as is.
        {"the care button's box", {175, 70}, {}, false},
        {"the kitchen button's box does not count", {385, 70}, {"bed tap.mp3"}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_NE(enterBedroom(), nullptr);
        h().stepSeconds(1); // the hub's buttons have popped in
        h().clearRecords();
        tap(c.point);
        std::vector<std::string> roomSounds;
        for (const std::string& s : played())
            if (s != "Other button.mp3") // the hub's click on its own buttons
                roomSounds.push_back(s);
        EXPECT_EQ(roomSounds, c.sounds);
        if (c.sounds.size() == 2) {
            EXPECT_EQ(h().effectsStopped(), (std::vector<std::string>{c.sounds[0]}));
        }
        const std::string line = "Vec2(POSX*" + std::to_string(int(c.point.x)) + ",POSY*" +
                                 std::to_string(int(c.point.y)) + ")";
        EXPECT_EQ(h().logContains(line), c.logged) << line;
    }
}

TEST_F(SleepingViewTest, TheBackKeyLeavesForTheTitleScreenAfterOneSecond)
{
    ASSERT_NE(enterBedroom(), nullptr);
    tap(kRoomLamp);
    h().back();
    EXPECT_EQ(current<SleepingView>(), room_);
    otherKey();
    h().stepSeconds(1);
    otherKey();
    EXPECT_EQ(current<SleepingView>(), room_);
    h().back();
    h().step();
    EXPECT_NE(current<MainScreen>(), nullptr);
    EXPECT_FALSE(sounding("Bed_Sleep1_1.mp3"));
}

} // namespace
