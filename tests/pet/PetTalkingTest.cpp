// The talk-back road: the host's four talking events reach the pet through the store, are taken and cleared
// in the pet's next frame, and drive the listening loop, the lip-sync loop or the refusal, then the idle.
#include "PetFixture.h"

namespace {

// Each string is both the name of the entry point to call and the store key it sets, so the tests
// use one name for both.
const char* const kKeys[] = {"TalkingEventStartTalking", "TalkingEventEndTalking", "TalkingEventPlayTalking",
                             "TalkingEventPlayEndedTalking"};

} // namespace

class PetTalkingTest : public PetTest {
protected:
    // A failed ASSERT returns from this helper only; the calling test carries on without the
    // event.
    void host(const char* entryPoint) { ASSERT_TRUE(h().callEntryPoint(entryPoint)); }

    bool allKeysClear()
    {
        for (const char* key : kKeys)
            if (store()->getBoolForKey(key))
                return false;
        return true;
    }
};

TEST_F(PetTalkingTest, EachTalkingKeyIsFalseAfterThePetsNextFrameInTheLightAndInTheDark)
{
    for (bool dark : {false, true}) {
        // isLightOn is true in the dark, so the loop variable is assigned without being negated.
        isLightOn = dark;
        makePet();
        for (const char* key : kKeys) {
            SCOPED_TRACE(std::string(key) + (dark ? " in the dark" : ""));
            host(key);
            EXPECT_TRUE(store()->getBoolForKey(key)) << "the entry point sets it";
            h().step();
            EXPECT_FALSE(store()->getBoolForKey(key));
        }
    }
}

TEST_F(PetTalkingTest, ListenThenLipSyncThenBackToIdle)
{
    makePet();
    host("TalkingEventStartTalking");
    h().step();
    EXPECT_EQ(current(), "Hear1");
    // One Hear1 plus 51 animations queued behind it; the lip-sync below has the same shape, with
    // Hear3 in front.
    EXPECT_EQ(trackLength(), 52);
    EXPECT_GE(h().stopAllEffectsCount(), 1);
    EXPECT_TRUE(h().effectsSounding().empty()) << "the idle voice was cut";
    EXPECT_EQ(skeleton()->getNumberOfRunningActions(), 0u) << "the idle chain was stopped";
    const auto listening = animationsOver(3);
    EXPECT_EQ(listening, pettest::setOf({"Hear1", "Hear2", "Hear2_EB"}));

    host("TalkingEventEndTalking");
    // Taken before the step because the listening loop may move on to its next segment in that
    // very frame. Either Hear2 variant is therefore accepted as well as an unchanged animation.
    const std::string before = current();
    h().step();
    EXPECT_TRUE(current() == before || current() == "Hear2" || current() == "Hear2_EB") << "listening goes on";

    host("TalkingEventPlayTalking");
    h().step();
    EXPECT_EQ(current(), "Hear3");
    EXPECT_EQ(trackLength(), 52);
    const auto speaking = animationsOver(3);
    EXPECT_EQ(speaking, pettest::setOf({"Hear3", "Lipsing", "Lipsing_EB"}));
    EXPECT_TRUE(h().effectsPlayed().empty()) << "lip-sync plays no effect of its own";

    host("TalkingEventPlayEndedTalking");
    h().step();
    EXPECT_TRUE(idling()) << current();
    EXPECT_EQ(h().effectsSounding(), std::vector<std::string>{current() + ".mp3"});
    EXPECT_EQ(hostCalls("startListening"), 0) << "an idle list pick leaves listening to the host";
}

TEST_F(PetTalkingTest, PlaybackWithTheSoundOffIsRefusedThenIdleAndListeningResume)
{
    makePet();
    music = 0;
    // Marks the frame at which the sound went off. The stopSound calls must later equal the frames
    // run since then, which proves exactly one call per frame.
    const long long mutedFrom = h().frames();
    host("TalkingEventPlayTalking");
    h().step(2); // the queueing step runs in the action pass after the event's frame
    EXPECT_EQ(current(), "No_Food");
    EXPECT_EQ(hostCalls("startListening"), 0);
    h().stepSeconds(lengthOf("No_Food"));
    EXPECT_TRUE(idling()) << current();
    EXPECT_EQ(hostCalls("startListening"), 1);
    EXPECT_EQ(hostCalls("stopSound"), int(h().frames() - mutedFrom)) << "the host hears it every frame";

    isWantToilet = 1;
    host("TalkingEventPlayTalking");
    h().step(2);
    EXPECT_EQ(current(), "No_Food");
    h().stepSeconds(lengthOf("No_Food"));
    // The records are not cleared between the two halves, so the 1 is the call from the first
    // refusal, and the second one added none.
    EXPECT_EQ(hostCalls("startListening"), 1) << "no listening while the toilet calls";
}

TEST_F(PetTalkingTest, EventsFoundInOneFrameAreHandledInOrder)
{
    struct Case {
        const char* what;
        std::vector<const char*> events;
        std::set<std::string> after;
    };
    // The handling order is start, end, play, ended. In the last row the ended event is sent first
    // and start second; handled by arrival, the pet would finish in Hear1, but the fixed order
    // leaves it idling.
    const Case cases[] = {
        {"start and play: the lip-sync replaces the listening at once",
         {"TalkingEventStartTalking", "TalkingEventPlayTalking"}, {"Hear3"}},
        {"all four end in the idle chain",
         {"TalkingEventStartTalking", "TalkingEventEndTalking", "TalkingEventPlayTalking",
          "TalkingEventPlayEndedTalking"},
         {"Idle", "Idle_EB"}},
        {"the order is fixed, not the order of arrival",
         {"TalkingEventPlayEndedTalking", "TalkingEventStartTalking"}, {"Idle", "Idle_EB"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        makePet();
        for (const char* event : c.events)
            host(event);
        // One frame has to take every event sent, so a design that handled one event per frame
        // would fail both checks below.
        h().step();
        EXPECT_TRUE(c.after.count(current())) << current();
        EXPECT_TRUE(allKeysClear());
    }
}

TEST_F(PetTalkingTest, TalkingInTheDarkIsDroppedNotDeferred)
{
    isLightOn = true;
    makePet();
    // A looping animation with the idle chain stopped cannot change by itself, so a different
    // current animation could only come from a talking event.
    skeleton()->setAnimation(0, "Sleepy", true);
    skeleton()->stopAllActions();
    for (const char* key : kKeys)
        host(key);
    h().step();
    EXPECT_EQ(current(), "Sleepy");
    // The lights come back only after the dark frame has consumed the keys. Five lit frames then
    // give a kept event the chance to show itself.
    isLightOn = false;
    h().step(5);
    EXPECT_EQ(current(), "Sleepy") << "nothing was kept for later";
}
