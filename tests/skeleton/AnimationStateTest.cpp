/*
 * Steps an animation state in frames of 1/60 s and checks which entry is current on a track, how
 * far its time has run and what the skeleton's bones and slots look like afterwards. Entries come
 * in by setting, which replaces what a track holds, or by queuing, which links them behind the
 * track's last entry with a start measured on the previous entry's track time. The frame steps
 * then move time on, switch entries and write the pose, so expected values depend on the number of
 * frames stepped. Nearly all cases share one state and skeleton within a test, hence the clearing
 * at the top of the loops.
 */
#include "SkeletonTestSupport.h"

using namespace skeleton_test;

namespace {

using AnimationStateTest = PetFixture;

TEST_F(AnimationStateTest, SetPlaysAtOnceAndAFinishedEntryHoldsItsLastFrame)
{
    eng::TrackEntry* nod = state->setAnimation(0, "nod", false);
    ASSERT_NE(nod, nullptr);
    EXPECT_EQ(state->getCurrent(0), nod);
    EXPECT_FLOAT_EQ(nod->getAnimationEnd(), 0.5f);
    frames(15);
    EXPECT_NEAR(nod->getTrackTime(), 0.25f, 1e-6);
    // At 0.25 s "nod" is exactly on its earliest head key, -20 degrees; its last key, +20 at 0.5
    // s, is the value held below.
    EXPECT_NEAR(bone("head").getRotation(), -20, 1e-3);
    EXPECT_FALSE(nod->isComplete());
    frames(200);
    EXPECT_EQ(state->getCurrent(0), nod) << "a finished non-looping entry stays current";
    EXPECT_TRUE(nod->isComplete());
    // The animation time is clamped to the length of the animation, 0.5 s, although 215 frames
    // have been stepped by now.
    EXPECT_FLOAT_EQ(nod->getAnimationTime(), 0.5f);
    EXPECT_NEAR(bone("head").getRotation(), 20, 1e-4);
    EXPECT_NEAR(bone("body").getScaleX(), 2, 1e-5);
}

TEST_F(AnimationStateTest, LoopingEntryWraps)
{
    eng::TrackEntry* wave = state->setAnimation(0, "wave", true);
    frames(75); // 1.25 s
    EXPECT_NEAR(wave->getTrackTime(), 1.25f, 1e-5);
    EXPECT_NEAR(wave->getAnimationTime(), 0.25f, 1e-5);
    // The arm turns 90 degrees in one second on top of its set-up 90: 90 + 90 * 0.25 = 112.5.
    EXPECT_NEAR(bone("arm").getRotation(), 112.5f, 1e-2);
}

// "Queue A; wait some frames; queue B": when does B take over? dt = 1/60, A = "nod" (0.5 s = 30 frames)
// unless said otherwise. Frame k's update switches when A's last applied track time has reached B's start.
TEST_F(AnimationStateTest, QueuedEntryStartsWhenThePreviousCompletes)
{
    struct QueueCase {
        const char* what;
        const char* first;
        bool firstLoops;
        int framesBeforeQueue;
        // For "nod" queued at frame 10, frame 30 applies track time 0.5 and frame 31 sees that and
        // switches, giving "wave" one frame of time. In the case queued at frame 45 the start is
        // the time already reached, 0.75 s; a start of 0.5 would carry over 15 more frames.
        int framesUntilSwitch; // counted from the start
        int framesPlayed;      // B's track time in the switch frame, in frames
    };
    const QueueCase kQueue[] = {
        {"queued at once after a non-looping entry", "nod", false, 0, 31, 1},
        {"queued half way through", "nod", false, 10, 31, 1},
        {"queued after waiting exactly its length: right after it", "nod", false, 30, 31, 1},
        {"queued after it finished: on the next frame", "nod", false, 45, 46, 1},
        {"after a looping entry: at the end of its first loop", "nod", true, 0, 31, 1},
        {"after a looping entry, mid loop: at the end of that loop", "nod", true, 10, 31, 1},
        {"after a looping entry that just wrapped: at the end of the second loop", "nod", true, 30, 61, 1},
        {"after a looping entry in its second loop", "nod", true, 40, 61, 1},
        // The empty animation ended at 0 but was applied one frame later: that frame carries over.
        {"after an empty animation: once it has been applied", "still", false, 0, 2, 2},
    };
    for (const auto& c : kQueue) {
        SCOPED_TRACE(c.what);
        state->clearTracks();
        ASSERT_NE(state->setAnimation(0, c.first, c.firstLoops), nullptr);
        frames(c.framesBeforeQueue);
        eng::TrackEntry* next = state->addAnimation(0, "wave", false);
        ASSERT_NE(next, nullptr);
        EXPECT_EQ(state->getCurrent(0)->getNext(), next);
        // Stops one frame short of the switch. In the 45/46 case this steps no frame at all, so
        // the name is read right after queuing.
        frames(c.framesUntilSwitch - c.framesBeforeQueue - 1);
        EXPECT_EQ(currentName(), c.first) << "one frame before the switch";
        frames(1);
        EXPECT_EQ(currentName(), "wave");
        EXPECT_NEAR(next->getTrackTime(), c.framesPlayed * kFrame, 1e-6) << "time past the switch point carries over";
    }
}

// The start is the next loop end after the current track time, with a microsecond of tolerance.
// 0.4999995 is half a microsecond short of 0.5, so that loop counts as done and the start is 1.0;
// 0.4999 is 100 microseconds short and still gets 0.5.
TEST_F(AnimationStateTest, TrackTimesWithinAMicrosecondOfALoopEndCountAsThere)
{
    // Frame times are float sums: a loop end missed by rounding must not decide the queue.
    struct EdgeCase {
        float trackTime;
        float expectedStart;
    };
    const EdgeCase kEdges[] = {{0.4999995f, 1.0f}, {0.4999f, 0.5f}, {0.5000005f, 1.0f}};
    for (const auto& c : kEdges) {
        SCOPED_TRACE(c.trackTime);
        state->clearTracks();
        // Sets the time directly, since stepping frames could not hit such values on purpose.
        state->setAnimation(0, "nod", true)->setTrackTime(c.trackTime);
        EXPECT_NEAR(state->addAnimation(0, "wave", false)->getDelay(), c.expectedStart, 1e-6);
    }
}

TEST_F(AnimationStateTest, ChainedQueueFollowsEachEntryInTurn)
{
    // As the pet queues a reaction: "nod" (0.5 s), "wave" (1 s), then "nod" looped.
    state->addAnimation(0, "nod", false);
    state->addAnimation(0, "wave", false);
    state->addAnimation(0, "nod", true);
    EXPECT_EQ(currentName(), "nod") << "queuing on an empty track plays at once";
    frames(30);
    EXPECT_EQ(currentName(), "nod");
    frames(1);
    EXPECT_EQ(currentName(), "wave");
    // "wave" got its first frame of time in the switch frame 31, so these 59 bring it to 1 s at
    // frame 90 and "nod" takes over in frame 91.
    frames(59);
    EXPECT_EQ(currentName(), "wave");
    frames(1);
    EXPECT_EQ(currentName(), "nod");
    EXPECT_TRUE(state->getCurrent(0)->getLoop());
    frames(300);
    EXPECT_EQ(currentName(), "nod");
}

TEST_F(AnimationStateTest, QueuingAppendsAfterTheLastEntryWhateverHappenedToTheQueueBefore)
{
    struct TailCase {
        const char* what;
        void (*before)(eng::AnimationState&); // leaves "nod" as the last entry of track 0
        // Frames stepped between the set-up and the queuing of "blink". Five are enough for "nod"
        // to take over from the empty "still", which happens in the second frame.
        int frames;
    };
    const TailCase cases[] = {
        {"queued behind a long queue", [](eng::AnimationState& s) {
             s.setAnimation(0, "still", false);
             for (int i = 0; i < 1000; ++i)
                 s.addAnimation(0, "wave", true);
             s.addAnimation(0, "nod", false);
         }, 0},
        {"queued after the queue moved on", [](eng::AnimationState& s) {
             s.setAnimation(0, "still", false);
             s.addAnimation(0, "nod", false);
         }, 5},
        {"queued after a set dropped the queue", [](eng::AnimationState& s) {
             s.setAnimation(0, "wave", false);
             s.addAnimation(0, "long", false);
             s.setAnimation(0, "nod", false);
         }, 0},
        {"queued after the track was cleared", [](eng::AnimationState& s) {
             s.setAnimation(0, "wave", false);
             s.addAnimation(0, "long", false);
             // Clearing drops the waiting "long" as well, so the "nod" queued next finds an empty
             // track and becomes current at once.
             s.clearTrack(0);
             s.addAnimation(0, "nod", false);
         }, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        state->clearTracks();
        c.before(*state);
        frames(c.frames);
        eng::TrackEntry* blink = state->addAnimation(0, "blink", false);
        eng::TrackEntry* last = state->getCurrent(0);
        while (last->getNext())
            last = last->getNext();
        EXPECT_EQ(last, blink);
        // Guards the loop below: if "blink" were current, no entry would link to it and the walk
        // would run off the end of the queue.
        ASSERT_NE(blink, state->getCurrent(0));
        eng::TrackEntry* before = state->getCurrent(0);
        while (before->getNext() != blink)
            before = before->getNext();
        EXPECT_EQ(before->getAnimation()->getName(), "nod");
    }
}

TEST_F(AnimationStateTest, PositiveDelays)
{
    // On an empty track: nothing is applied and the track time stands still until the delay is over
    // (0.25 s = 15 frames); then it plays from its start.
    bone("arm").setRotation(10);
    eng::TrackEntry* wave = state->addAnimation(0, "wave", false, 0.25f);
    frames(14);
    EXPECT_FLOAT_EQ(wave->getTrackTime(), 0);
    EXPECT_FLOAT_EQ(bone("arm").getRotation(), 10) << "not applied while waiting";
    // The 15th frame uses up the delay and applies "wave" at time 0, which turns the arm from 10
    // to its set-up 90.
    frames(1);
    EXPECT_NEAR(wave->getTrackTime(), 0, 1e-6);
    EXPECT_NEAR(bone("arm").getRotation(), 90, 1e-3);
    frames(30);
    EXPECT_NEAR(wave->getTrackTime(), 0.5f, 1e-5);
    EXPECT_NEAR(bone("arm").getRotation(), 135, 1e-2);

    // After an entry: the previous entry's track time at which the queued one takes over.
    state->setAnimation(0, "long", false);
    // A positive delay takes the place of the previous entry's end as the start. Frame 12 applies
    // "long" at 0.2 s and frame 13 switches.
    state->addAnimation(0, "nod", false, 0.2f);
    frames(12);
    EXPECT_EQ(currentName(), "long");
    frames(1);
    EXPECT_EQ(currentName(), "nod");
}

TEST_F(AnimationStateTest, SetDiscardsTheQueue)
{
    state->setAnimation(0, "nod", false);
    state->addAnimation(0, "wave", false);
    state->addAnimation(0, "long", false);
    eng::TrackEntry* still = state->setAnimation(0, "still", false);
    EXPECT_EQ(state->getCurrent(0), still);
    EXPECT_EQ(still->getNext(), nullptr);
    // Long enough for both dropped entries to have shown up if they were still linked; "still" has
    // no length and would give way almost at once.
    frames(200);
    EXPECT_EQ(currentName(), "still");
}

TEST_F(AnimationStateTest, ClearEmptiesTracksAndKeepsThePose)
{
    state->setAnimation(0, "wave", false);
    state->addAnimation(0, "nod", false);
    state->setAnimation(1, "long", true);
    frames(30);
    const float arm = bone("arm").getRotation();
    const float bodyY = bone("body").getY();

    state->clearTrack(0);
    EXPECT_EQ(state->getCurrent(0), nullptr);
    EXPECT_EQ(currentName(1), "long") << "other tracks go on";
    frames(30);
    EXPECT_FLOAT_EQ(bone("arm").getRotation(), arm) << "the pose stays as the cleared track left it";
    // The body moves only through "long" on track 1, so a changed y shows that this track is still
    // being applied.
    EXPECT_NE(bone("body").getY(), bodyY);

    state->clearTracks();
    EXPECT_EQ(state->getCurrent(1), nullptr);
    EXPECT_TRUE(state->getTracks().empty());
    const float bodyAfter = bone("body").getY();
    frames(30);
    EXPECT_FLOAT_EQ(bone("body").getY(), bodyAfter);
    state->clearTrack(7); // unknown tracks are ignored
}

TEST_F(AnimationStateTest, UnknownNamesLogAndChangeNothing)
{
    eng::TrackEntry* nod = state->setAnimation(0, "nod", false);
    eng::TrackEntry* wave = state->addAnimation(0, "wave", false);
    // Created after the two valid calls, so the count of three lines below covers the failing
    // calls alone.
    LogCapture log;
    // Names are matched with their case: "Nod" is not "nod". A failed set must also leave the
    // current entry and its queue alone, unlike a successful one.
    EXPECT_EQ(state->setAnimation(0, "Nod", false), nullptr);
    EXPECT_EQ(state->addAnimation(0, "jump", true), nullptr);
    EXPECT_EQ(state->setAnimation(2, "jump", true), nullptr);
    ASSERT_EQ(log.lines.size(), 3u);
    EXPECT_EQ(log.matching("Animation not found: Nod").size(), 1u);
    EXPECT_EQ(log.matching("Animation not found: jump").size(), 2u);
    EXPECT_EQ(state->getCurrent(0), nod);
    EXPECT_EQ(nod->getNext(), wave);
    EXPECT_EQ(wave->getNext(), nullptr);
    EXPECT_EQ(state->getCurrent(2), nullptr);
    // A negative track index gives null even for a known name.
    EXPECT_EQ(state->setAnimation(-1, "nod", false), nullptr);
}

TEST_F(AnimationStateTest, HigherTracksApplyOverLowerOnes)
{
    // Both tracks play "wave", which rotates the arm: track 1 is applied last, so its time wins.
    state->setAnimation(0, "wave", false);
    frames(30);
    state->setAnimation(1, "wave", false);
    frames(1);
    // Track 0 alone would have the arm at 90 + 90 * 31 / 60 = 136.5; track 1, one frame in, writes
    // 91.5 over it.
    EXPECT_NEAR(bone("arm").getRotation(), 90 + 90 * kFrame, 1e-2) << "track 1 at its first frame";
}

// A frame moves the track time by dt * state scale * entry scale. First 2 * 0.5 = 1, so 30 frames
// give 0.5 s; then 3 * 0.5 = 1.5, so 10 frames add 0.25 s. A new scale affects later frames only.
TEST_F(AnimationStateTest, TimeScalesMultiply)
{
    eng::TrackEntry* wave = state->setAnimation(0, "wave", false);
    state->setTimeScale(2);
    wave->setTimeScale(0.5f);
    frames(30);
    EXPECT_NEAR(wave->getTrackTime(), 0.5f, 1e-5);
    state->setTimeScale(3);
    frames(10);
    EXPECT_NEAR(wave->getTrackTime(), 0.75f, 1e-5);
}

TEST_F(AnimationStateTest, SwitchingSetsWhatOnlyThePreviousAnimationKeyedBackToTheSetUpPose)
{
    // "wave" keys the arm's rotation, the head's position and colour and the eye's attachment; "nod"
    // keys none of them. At 0.75 s into "wave" all four are away from their set-up values.
    struct SwitchCase {
        const char* what;
        void (*switchToNod)(eng::AnimationState&);
        // The queued case gets two frames: if the summed frame times fall just short of 0.75, the
        // first frame only reaches the start and the second one switches.
        int framesAfterSwitch;
    };
    const SwitchCase cases[] = {
        {"set", [](eng::AnimationState& s) { s.setAnimation(0, "nod", false); }, 1},
        {"a queued entry taking over", [](eng::AnimationState& s) { s.addAnimation(0, "nod", false, 0.75f); }, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The pose outlives a case, so it is put back before the next one starts.
        skeleton->setToSetupPose();
        state->setAnimation(0, "wave", false);
        frames(45);
        // Makes sure "wave" has really moved things; otherwise the set-up values checked below
        // would prove nothing.
        ASSERT_NE(bone("arm").getRotation(), 90);
        ASSERT_EQ(slot("eye _Ball_L").getAttachment()->getName(), "eye_closed");
        c.switchToNod(*state);
        frames(c.framesAfterSwitch);
        ASSERT_EQ(currentName(), "nod");
        EXPECT_FLOAT_EQ(bone("arm").getRotation(), 90);
        EXPECT_FLOAT_EQ(bone("head").getX(), 0);
        EXPECT_FLOAT_EQ(bone("head").getY(), 80);
        EXPECT_FLOAT_EQ(slot("head").getColor().b, 0);
        EXPECT_NEAR(slot("head").getColor().a, 128 / 255.f, 1e-6);
        ASSERT_NE(slot("eye _Ball_L").getAttachment(), nullptr);
        EXPECT_EQ(slot("eye _Ball_L").getAttachment()->getName(), "eye");
        EXPECT_NE(bone("head").getRotation(), 0) << "what the new animation keys it sets";
    }
}

TEST_F(AnimationStateTest, AfterASwitchAnotherTrackOrAClearedTrackKeepsItsValues)
{
    // Track 1 also keys the arm: it still wins over the set-up pose of track 0's switch.
    state->setAnimation(0, "wave", false);
    state->setAnimation(1, "wave", false);
    frames(45);
    const float arm = bone("arm").getRotation();
    state->setAnimation(0, "nod", false);
    frames(1);
    // The switch on track 0 puts the arm back to 90, then track 1 is applied after it at frame 46:
    // 157.5 + 1.5 = 159.
    EXPECT_NEAR(bone("arm").getRotation(), arm + 90 * kFrame, 1e-2);

    // A track that was cleared keeps its pose when it plays again.
    state->clearTracks();
    state->setAnimation(0, "wave", false);
    frames(45);
    const float waved = bone("arm").getRotation();
    // With the track emptied, "nod" has no previous entry whose properties would be set back, so
    // the arm stays at 157.5.
    state->clearTrack(0);
    state->setAnimation(0, "nod", false);
    frames(1);
    EXPECT_FLOAT_EQ(bone("arm").getRotation(), waved);
}

} // namespace
