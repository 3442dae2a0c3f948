// Eye tracking: when it starts, how far the eyeballs and the face bone follow the finger, how it ends, what
// refuses it, and a skeleton without the eye and face bones.
#include "PetFixture.h"

#include "platform/base/RefPtr.h"
#include "platform/files/FileUtils.h"
#include "platform/skeleton/Bone.h"

#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>

namespace {

// Moves a finger over the pet and reads the gaze from two places: the region offset of the
// attachment in the eye slots and the local position of the face bone. A press that is allowed to
// track notes the start positions, a move swaps eyeball pictures into the slots and turns them to
// the finger, and the schedule "Eye_Rotation_Move" repeats this frame by frame until a release
// centres everything. Process-wide flags and the animation on track 0 decide whether a press, a
// frame or a release is accepted, so the tests set those first and then touch.
const char* const kLeftEye = "eye _Ball_L";
// Both eye names contain a space before the underscore. They serve as bone name, slot name and
// picture name alike, so a change has to suit all three lookups.
const char* const kRightEye = "eye _Ball_R";
const char* const kFace = "Face_Developer";

} // namespace

class PetEyeTest : public PetTest {
protected:
    void SetUp() override
    {
        // The base comes first: it creates the harness, which is configured with resetGameState,
        // and flags set earlier could be lost to that reset.
        PetTest::SetUp();
        isSwipeDisable = true;
        isTired = 1; // the sleepy pair: never "Idle" or "Idle_EB", so tracking may start and end
    }

    // A touch that starts away from the character's middle (so it does not arm petting), then moves.
    void pressAway() { h().press(100, 600); }
    void moveTo(eng::Vec2 p) { h().move(p.x, p.y); }

    // True once the left slot shows an eyeball picture. The pictures stay after a release, so this
    // tells that tracking has begun on this pet, not that it is still going on. The schedule tells
    // the latter.
    bool tracking() { return eyeball(kLeftEye) != nullptr; }

    // Null when the skeleton has no such bone, which the stripped skeleton's test relies on.
    eng::Bone* bone(const char* name) { return skeleton()->findBone(name); }
    // The world point (the pet stands at the origin) of a point in the skeleton's space.
    eng::Vec2 worldOf(eng::Vec2 skeletonPoint) { return skeleton()->convertToWorldSpace(skeletonPoint); }
};

TEST_F(PetEyeTest, TrackingStartsOnlyWhereTheGameAllowsIt)
{
    struct Case {
        const char* what;
        // Runs after the pet is built and before the press, so it can alter the living skeleton as
        // well as the flags.
        std::function<void(BabyAnimation*)> setUp;
        eng::Vec2 press;
        bool tracks;
    };
    // The height limit is strict: a press at y 31 is refused and one at 31.5 is accepted.
    const Case cases[] = {
        {"during the sleepy idle", [](BabyAnimation*) {}, {100, 600}, true},
        {"during the plain idle",
         [](BabyAnimation* p) {
             // Actions are stopped first, so that the running idle chain cannot replace the
             // animation set on the next line.
             p->skeleton->stopAllActions();
             p->skeleton->setAnimation(0, "Idle", true);
         },
         {100, 600}, false},
        {"no animation on track 0", [](BabyAnimation* p) { p->skeleton->clearTracks(); }, {100, 600}, false},
        {"at y 31 or below", [](BabyAnimation*) {}, {100, 31}, false},
        {"just above y 31", [](BabyAnimation*) {}, {100, 31.5f}, true},
        {"while the toilet calls", [](BabyAnimation*) { isWantToilet = 1; }, {100, 600}, false},
        {"with the lamp off", [](BabyAnimation*) { isLightOn = true; }, {100, 600}, false},
        {"while a disco track plays", [](BabyAnimation*) { isDjView = true; }, {100, 600}, false},
        {"with the character hidden", [](BabyAnimation* p) { p->skeleton->setVisible(false); }, {100, 600}, false},
        {"a touch that arms petting", [](BabyAnimation*) {}, {400, 500}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Clears the flags the previous case left, and with them the two from SetUp, which is why
        // those are set again before the pet is built.
        resetGameState();
        isSwipeDisable = true;
        isTired = 1;
        makePet();
        c.setUp(pet_);
        h().press(c.press.x, c.press.y);
        moveTo({c.press.x + 20, c.press.y + 5});
        h().step();
        EXPECT_EQ(tracking(), c.tracks);
        EXPECT_EQ(pet_->isScheduled("Eye_Rotation_Move"), c.tracks);
        // Lifts the finger where it last was, so the next case starts with no touch down.
        h().release(c.press.x + 20, c.press.y + 5);
    }
}

TEST_F(PetEyeTest, EyeballsAndFaceFollowTheFingerByFixedFractions)
{
    makePet();
    // These points are in the skeleton's space. The cases add their distances there, and worldOf
    // turns the sums into touch points.
    const eng::Vec2 left = bone(kLeftEye)->getWorldPosition();
    const eng::Vec2 right = bone(kRightEye)->getWorldPosition();
    const eng::Vec2 face = bone(kFace)->getWorldPosition();
    pressAway(); // the start positions are taken at the press, before this frame's pose

    struct Case {
        const char* what;
        eng::Vec2 skeletonPoint;
        const char* slot;
        float offsetX, offsetY;
    };
    // The offset is 0.015 of the distance on each axis, truncated towards zero, so left and right
    // behave alike: -100 gives -1.5 and then -1, not -2. An axis needs about 67 units to reach a
    // whole step, and 60 × 0.015 = 0.9 becomes 0.
    const Case cases[] = {
        {"100 right of the left eye: 1.5 truncated to 1", left + eng::Vec2(100, 0), kLeftEye, 1, 0},
        {"100 left of the left eye: -1.5 truncated to -1", left + eng::Vec2(-100, 0), kLeftEye, -1, 0},
        {"300 above the right eye: 4.5 truncated to 4", right + eng::Vec2(0, 300), kRightEye, 0, 4},
        {"closer than 67 units stays centred", left + eng::Vec2(60, -60), kLeftEye, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        moveTo(worldOf(c.skeletonPoint));
        // Read from the slot again after the move, because tracking puts a new attachment there
        // instead of changing the old one. No frame is stepped: the move itself updates the eyes.
        const eng::RegionAttachment* eye = eyeball(c.slot);
        ASSERT_NE(eye, nullptr);
        EXPECT_FLOAT_EQ(eye->getRegionOffsetX(), c.offsetX);
        EXPECT_FLOAT_EQ(eye->getRegionOffsetY(), c.offsetY);
    }

    // The finger's vertical offset moves the face bone along its local x, the horizontal one (negated) along y.
    moveTo(worldOf(face + eng::Vec2(0, 100)));
    // The bone rests at (100, -10) and follows by a hundredth of the distance: 100 up adds 1 to x
    // and leaves y alone.
    EXPECT_NEAR(bone(kFace)->getX(), 101, 1e-3);
    EXPECT_NEAR(bone(kFace)->getY(), -10, 1e-3);
    moveTo(worldOf(face + eng::Vec2(200, 0)));
    EXPECT_NEAR(bone(kFace)->getX(), 100, 1e-3);
    // 200 to the right takes 2 from y, giving -12, and x is back at its rest value, so the shift
    // is counted from the rest position and does not build up over moves.
    EXPECT_NEAR(bone(kFace)->getY(), -12, 1e-3);
}

TEST_F(PetEyeTest, TheEyeballPictureTakesTheOldPicturesPlaceAtItsOwnSize)
{
    makePet();
    const auto* original = dynamic_cast<const eng::RegionAttachment*>(skeleton()->findSlot(kLeftEye)->getAttachment());
    ASSERT_NE(original, nullptr);
    // Copied before the press, since the slot shows another attachment from the first move on.
    const float x = original->getX(), y = original->getY(), rotation = original->getRotation();
    pressAway();
    moveTo({120, 600});
    const eng::RegionAttachment* eye = eyeball(kLeftEye);
    ASSERT_NE(eye, nullptr);
    EXPECT_EQ(eye->getName(), kLeftEye);
    EXPECT_FLOAT_EQ(eye->getX(), x);
    EXPECT_FLOAT_EQ(eye->getY(), y);
    EXPECT_FLOAT_EQ(eye->getRotation(), rotation);
    // Placement and rotation come from the old picture, but not scale or size: the eyeball is
    // drawn at its image's own 34 units.
    EXPECT_FLOAT_EQ(eye->getScaleX(), 1);
    EXPECT_FLOAT_EQ(eye->getWidth(), 34); // "L_Eyeball.png" of the pack
    EXPECT_FLOAT_EQ(eye->getRegionWidth(), 34);
    EXPECT_FLOAT_EQ(eye->getRegionOriginalHeight(), 34);
    // The page is as wide as the picture, so the eyeball is an image of its own and not a region
    // of the pet's atlas.
    EXPECT_EQ(eye->getRegion().page->getWidth(), 34);
    ASSERT_NE(eye->getTexture(), nullptr);
    EXPECT_NE(eyeball(kRightEye), nullptr);
    EXPECT_NE(eyeball(kRightEye)->getTexture(), eye->getTexture()) << "each eye its own image";
}

TEST_F(PetEyeTest, EachFrameReplacesTheEyeAttachmentsWithoutKeepingTheOldOnes)
{
    makePet();
    pressAway();
    moveTo({120, 600});
    // Holding a reference keeps the replaced attachment alive, so its count can still be read
    // after the slot has let go. A count above 1 would mean that something else kept it, adding
    // one leftover per frame.
    eng::RefPtr<eng::RegionAttachment> before = eyeball(kLeftEye);
    ASSERT_NE(before.get(), nullptr);
    h().step(3);
    // A plain pointer, so that looking at the attachment does not raise the count checked below.
    const eng::RegionAttachment* now = eyeball(kLeftEye);
    EXPECT_NE(now, before.get());
    EXPECT_EQ(before->getReferenceCount(), 1u) << "only this test still holds the replaced attachment";
    EXPECT_EQ(now->getReferenceCount(), 1u) << "the slot alone holds the shown one";
}

TEST_F(PetEyeTest, AnEndCentresTheEyeballsAndPutsTheFaceBack)
{
    makePet();
    pressAway();
    moveTo(worldOf(bone(kFace)->getWorldPosition() + eng::Vec2(300, 300)));
    // Makes sure the eyes had really turned, without which the zeros after the release would prove
    // nothing.
    ASSERT_NE(eyeball(kLeftEye)->getRegionOffsetX(), 0);
    h().release(400, 900);
    EXPECT_FALSE(pet_->isScheduled("Eye_Rotation_Move"));
    for (const char* eye : {kLeftEye, kRightEye}) {
        ASSERT_NE(eyeball(eye), nullptr) << "the eyeball pictures stay";
        EXPECT_FLOAT_EQ(eyeball(eye)->getRegionOffsetX(), 0);
        EXPECT_FLOAT_EQ(eyeball(eye)->getRegionOffsetY(), 0);
    }
    // The bone's data holds its set-up position, which is where an end has to put it back.
    EXPECT_FLOAT_EQ(bone(kFace)->getX(), bone(kFace)->getData().x);
    EXPECT_FLOAT_EQ(bone(kFace)->getY(), bone(kFace)->getData().y);
}

TEST_F(PetEyeTest, AnEndRefusedDuringThePlainIdleLeavesTheEyesFollowing)
{
    makePet();
    pressAway();
    moveTo({120, 600});
    // Swaps the plain idle in while the finger is down. The release is then refused, so neither
    // the schedule nor the eyes are reset.
    skeleton()->stopAllActions();
    skeleton()->setAnimation(0, "Idle", true);
    h().release(700, 900);
    EXPECT_TRUE(pet_->isScheduled("Eye_Rotation_Move"));
    h().step();
    EXPECT_NE(eyeball(kLeftEye)->getRegionOffsetX(), 0) << "still pointing at the last touch point";
}

TEST_F(PetEyeTest, ATapReactionPausesTheEyesAndTheyFollowAgainOnceItEnds)
{
    makePet();
    h().tap(zone("waveZone"));
    ASSERT_EQ(current(), "04Wave");
    const eng::RefPtr<eng::Attachment> shown(skeleton()->findSlot(kLeftEye)->getAttachment()); // held: no address reuse
    pressAway();
    moveTo({120, 650});
    h().step();
    EXPECT_EQ(skeleton()->findSlot(kLeftEye)->getAttachment(), shown.get()) << "nothing moves during the reaction";
    h().release(120, 650);

    // The reaction's length, then the 0.5 s before listening resumes, then six frames of margin.
    h().stepSeconds(lengthOf("04Wave") + 0.5 + 0.1);
    EXPECT_EQ(hostCalls("startListening"), 1) << "listening resumed";
    // Tracking begins at a press, so the finger has to go down anew after the reaction.
    pressAway();
    moveTo({120, 650});
    EXPECT_TRUE(tracking());
}

TEST_F(PetEyeTest, TheGuardHoldsTheEyesStillAndLetsThemFollowAgain)
{
    makePet();
    pressAway();
    moveTo({120, 600});
    const eng::RefPtr<eng::Attachment> shown(skeleton()->findSlot(kLeftEye)->getAttachment()); // held: no address reuse
    // Raised in mid-tracking, so the guard is seen to act on moves and frames and not only on the
    // press.
    isDjView = true;
    moveTo({200, 900});
    h().step(3);
    EXPECT_EQ(skeleton()->findSlot(kLeftEye)->getAttachment(), shown.get());
    EXPECT_TRUE(pet_->isScheduled("Eye_Rotation_Move")) << "the schedule stays while the guard refuses";
    isDjView = false;
    // No new touch is needed: the schedule is still running, so the first frame after the flag
    // falls turns the eyes to the finger again.
    h().step();
    EXPECT_NE(skeleton()->findSlot(kLeftEye)->getAttachment(), shown.get());
}

TEST_F(PetEyeTest, TheBedSkeletonTracksToo)
{
    isSleepingView = true;
    makePet();
    pressAway();
    moveTo({120, 600});
    // The bed skeleton names its eye slots the same way, so the helper finds its eyeballs
    // unchanged.
    EXPECT_TRUE(tracking());
    h().release(120, 600);
    EXPECT_FLOAT_EQ(eyeball(kLeftEye)->getRegionOffsetX(), 0);
}

// A copy of the bed skeleton without the eye and face bones (and everything that hangs from them), found
// before the pack on the search path.
TEST_F(PetEyeTest, ASkeletonWithoutEyeAndFaceBonesIsSkipped)
{
    const std::string dir = h().dataDir() + "stripped/";
    std::filesystem::create_directories(dir);
    nlohmann::json data;
    std::ifstream(h().assetDir() + "/Tobble_Bed.json") >> data;
    // Starts with the three bones and grows with whatever hangs from them, first bones and then
    // slots, so that the later loops can erase by one set of names.
    std::set<std::string> gone = {kLeftEye, kRightEye, kFace};
    nlohmann::json bones = nlohmann::json::array();
    // One pass removes whole branches because a bone's parent stands before it in the list: by the
    // time a child is read, its parent's name is already in the set.
    for (const auto& b : data["bones"]) {
        if (gone.count(b["name"]) || (b.contains("parent") && gone.count(b["parent"])))
            gone.insert(b["name"].get<std::string>());
        else
            bones.push_back(b);
    }
    data["bones"] = bones;
    nlohmann::json slots = nlohmann::json::array();
    for (const auto& s : data["slots"]) {
        if (gone.count(s["bone"]))
            gone.insert(s["name"].get<std::string>());
        else
            slots.push_back(s);
    }
    data["slots"] = slots;
    // Erasing a name that is not there does nothing, so bone names and slot names can go through
    // the same loop.
    for (auto& [skin, perSlot] : data["skins"].items())
        for (const std::string& name : gone)
            perSlot.erase(name);
    // Timelines are keyed by bone and slot name and have to go too, or an animation would refer to
    // a part the skeleton no longer has.
    for (auto& [name, animation] : data["animations"].items())
        for (const char* part : {"bones", "slots"})
            if (animation.contains(part))
                for (const std::string& g : gone)
                    animation[part].erase(g);
    // The stream is a temporary and closes at the end of this statement, so the file is complete
    // before the pet loads it.
    std::ofstream(dir + "Tobble_Bed.json") << data.dump();
    // The stripped folder comes first and wins for this one file, while the atlas and the rest are
    // still found in the pack.
    eng::FileUtils::getInstance()->setSearchPaths({dir, h().assetDir()});

    isSleepingView = true;
    makePet();
    // Proves that the stripped copy was loaded. With the pack's own file the touches below would
    // test nothing new.
    ASSERT_EQ(bone(kLeftEye), nullptr);
    ASSERT_EQ(bone(kFace), nullptr);
    h().press(100, 600);
    h().move(300, 700);
    h().step(3);
    h().release(300, 700);
    EXPECT_EQ(skeleton()->findSlot(kLeftEye), nullptr);
    EXPECT_FALSE(pet_->isScheduled("Eye_Rotation_Move"));
}

// The bedroom's head reaction does not take the character from the eyes, unlike the reactions elsewhere.
TEST_F(PetEyeTest, TheBedroomHeadReactionLeavesTheEyesFree)
{
    isSleepingView = true;
    makePet();
    h().tap(zone("headZone"));
    // The reaction has to be under way here, or the check after the next move would say nothing
    // about it.
    ASSERT_EQ(current(), "Touch1");
    // Held, so a new eyeball cannot be made at the address the old one is freed from.
    const eng::RefPtr<eng::Attachment> shown(const_cast<eng::Attachment*>(skeleton()->findSlot(kLeftEye)->getAttachment()));
    pressAway();
    moveTo({120, 600});
    h().step();
    EXPECT_NE(skeleton()->findSlot(kLeftEye)->getAttachment(), shown.get()) << "the eyes follow during the reaction";
    h().release(120, 600);
}

TEST_F(PetEyeTest, ATapReactionCutShortLetsTheEyesFollowAgain)
{
    struct Case {
        const char* what;
        bool talking; // else a room's own sequence takes the skeleton over
    } const cases[] = {
        {"a talking event", true},
        {"a room's own sequence", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        makePet();
        h().tap(zone("waveZone"));
        ASSERT_EQ(current(), "04Wave");
        // Early in the wave, so its normal end cannot be what frees the eyes.
        h().stepSeconds(0.2);
        if (c.talking) {
            h().callEntryPoint("TalkingEventStartTalking");
        } else {
            // Stopping the actions also stops any that would have ended the reaction, so the pet
            // has to notice from the track that its animation was replaced.
            skeleton()->stopAllActions();
            skeleton()->setAnimation(0, "Sleepy", true);
        }
        // Gives the talking event time to be taken from its key and to reach track 0.
        h().step(2);
        ASSERT_NE(current(), "04Wave");
        const eng::RefPtr<eng::Attachment> before(skeleton()->findSlot(kLeftEye)->getAttachment()); // held: no address reuse
        pressAway();
        moveTo({120, 650});
        h().step();
        EXPECT_NE(skeleton()->findSlot(kLeftEye)->getAttachment(), before.get()) << "long before the reaction's own end";
        h().release(120, 650);
    }
}
