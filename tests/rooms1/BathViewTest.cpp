// The bath: the foam on the pet's bones, the sponge that shows it, the shower that washes it off and fills
// the bath meter (and "View116"), the pet's shower and happy reactions, the shake-off, the tap areas.
#include "RoomsFixture.h"

#include "rooms/BathView.h"
#include "rooms/SkeletonSprite.h"

#include <cstdio>
#include <filesystem>

// Plays the bath through simulated presses, moves and releases, then reads sprites, globals,
// played sounds and the stored meter. SetUp enters the room and runs one frame, so a test starts
// with the foam already sitting on its bones. The helpers build on one another: foamOnTheBody
// picks a tag, foamPoint turns it into room coordinates, and scrubOver, soap and showerOver drag a
// tool there. scrubOver and showerOver leave the finger down, so the test decides when the release
// happens. BathWithoutFoamTest repeats the strokes on an asset folder that lacks the foam image.
class BathViewTest : public RoomsTest {
protected:
    void SetUp() override
    {
        RoomsTest::SetUp();
        enterBath();
    }

    // A failed ASSERT leaves just this function; when SetUp is the caller, GoogleTest then skips
    // the test body. Both pointers are fetched anew on every call, because a new room brings its
    // own pet and the old skeleton must not be used any more.
    void enterBath()
    {
        room_ = enter<BathView>(5);
        ASSERT_NE(room_, nullptr);
        skeleton_ = room_->pet->skeleton;
        ASSERT_NE(skeleton_, nullptr);
        // The foam takes its bones' places, and the entrance sequence its first step, in the first frame
        // on stage.
        h().step();
    }

    // A foam sprite's point in the room's space.
    eng::Vec2 foamPoint(int tag)
    {
        const eng::Node* f = room_->foam(tag);
        // The foam is a child of the skeleton, so its position is in skeleton space. Going through
        // world space takes in the pet's own place and scale. The pet is animated, so a result is
        // good for the current frame and should be fetched again after time has passed.
        return room_->convertToNodeSpace(skeleton_->convertToWorldSpace(f->getPosition()));
    }
    std::vector<int> visibleFoam()
    {
        std::vector<int> tags;
        // Tags run from 1 to foamCount() inclusive; starting at 0 or stopping one early would miss
        // a sprite.
        for (int t = 1; t <= room_->foamCount(); ++t)
            if (room_->foam(t)->isVisible())
                tags.push_back(t);
        return tags;
    }
    // The first foam whose point lies inside the scrubbing area and the shower band (x 169..600).
    int foamOnTheBody()
    {
        for (int t = 1; t <= room_->foamCount(); ++t) {
            const eng::Vec2 p = foamPoint(t);
            // The limits are narrower than the shower band: 200 leaves 31 units to its left edge
            // and 550 leaves 50 to its right one. The bone can sway a little between this check
            // and the touch without leaving the band.
            if (p.x > 200 && p.x < 550 && p.y > 160 && p.y < 700)
                return t;
        }
        // No foam has tag 0, so ASSERT_GT(tag, 0) in a test tells "none found" from a real hit.
        return 0;
    }

    // Picks the sponge up, arms it outside the scrubbing area, and rubs it over foam `tag` (the sponge hangs
    // 65 units above the finger). The finger stays down.
    void scrubOver(int tag)
    {
        pressRoom(room_, room_->spongeSprite()->getPosition());
        // Without this detour the sponge would still uncover foam, but it would not be armed: no
        // rubbing sound and no pulse.
        moveRoom(room_, {650, 120});
        // Read after the two touches above, so the aim uses the foam's latest place.
        const eng::Vec2 p = foamPoint(tag);
        // For foam at height 400 the finger goes to 335, and the sponge, 65 higher, lands exactly
        // on 400.
        moveRoom(room_, {p.x, p.y - 65});
    }
    // Picks the shower up and holds it above foam `tag`, its water column hanging over the foam.
    void showerOver(int tag)
    {
        pressRoom(room_, room_->showerSprite()->getPosition());
        const eng::Vec2 p = foamPoint(tag);
        // The finger must rise above a switch-on line, and 597 is still too low for it. Foam at
        // height 300 gives max(640, 360) = 640; foam at 650 gives 710, so the shower also stays
        // above high foam.
        moveRoom(room_, {p.x, std::max(640.0f, p.y + 60)});
    }
    // Soaps the pet: every foam under one sponge stroke shows.
    void soap(int tag)
    {
        scrubOver(tag);
        releaseRoom(room_, {650, 120});
        // The released sponge needs up to 0.3 s to glide home, so after 0.4 s the next press finds
        // it at rest.
        h().stepSeconds(0.4);
    }

    BathView* room_ = nullptr;
    eng::SkeletonAnimation* skeleton_ = nullptr;
};

TEST_F(BathViewTest, SetUpLaysOutTheTubToolsAndEffects)
{
    EXPECT_TRUE(isSwipeDisable);
    EXPECT_FALSE(isBubbleOnCharacter);
    eng::Sprite* sponge = room_->spongeSprite();
    eng::Sprite* shower = room_->showerSprite();
    eng::Sprite* column = room_->waterColumnSprite();
    EXPECT_EQ(sponge->getPosition(), eng::Vec2(638, 203));
    EXPECT_EQ(sponge->getLocalZOrder(), 5);
    EXPECT_EQ(shower->getPosition(), eng::Vec2(364, 951));
    EXPECT_EQ(shower->getAnchorPoint(), eng::Vec2(0.5f, 0.2f));
    EXPECT_EQ(shower->getLocalZOrder(), 10);
    EXPECT_FALSE(column->isVisible());
    EXPECT_EQ(column->getAnchorPoint(), eng::Vec2(0.5f, 1));
    EXPECT_FLOAT_EQ(column->getScaleX(), 0.2f);
    EXPECT_FLOAT_EQ(column->getScaleY(), 1.2f);
    EXPECT_EQ(sponge->getOpacity(), 255);
    EXPECT_FLOAT_EQ(sponge->getRotation(), 0);
    int parked = 0;
    // Adding a bool counts matches. The cast yields null for children that are not particle
    // systems, and the && then stops before the position is compared.
    for (const eng::Node* child : room_->getChildren())
        parked += dynamic_cast<const eng::ParticleSystemQuad*>(child) && child->getPosition() == eng::Vec2(370008, 800037);
    EXPECT_EQ(parked, 4) << "sponge bubbles and the three shower effects wait off-screen";
    int tallPictures = 0;
    for (const eng::Node* child : room_->getChildren())
        tallPictures += child->getPosition() == eng::Vec2(384, 512) && child->getScaleY() == 1.35f;
    EXPECT_EQ(tallPictures, 2) << "both background pictures stretched for the tall screen";
}

TEST_F(BathViewTest, EveryFoundBoneCarriesTwoHiddenFoamSprites)
{
    const auto& names = room_->boneNames();
    // The list is 100 "bone" names at indexes 0 to 99, 50 "Bubble" names at 100 to 149, and 14
    // more up to index 163. The last one has a space inside it, which must stay, since a bone is
    // looked up by its whole name.
    ASSERT_EQ(names.size(), 164u);
    EXPECT_EQ(names[0], "bone1");
    EXPECT_EQ(names[99], "bone100");
    EXPECT_EQ(names[100], "Bubble1");
    EXPECT_EQ(names[149], "Bubble50");
    EXPECT_EQ(names[163], "eye _Ball_R");

    std::vector<std::string> found;
    // Keeps the list order, because the tag check below depends on it.
    for (const std::string& n : names)
        if (skeleton_->findBone(n))
            found.push_back(n);
    ASSERT_FALSE(found.empty()) << "the pack's pet carries foam bones";
    ASSERT_LT(found.size(), names.size()) << "and lacks some names, which use no tag";
    const int n = int(found.size());
    ASSERT_EQ(room_->foamCount(), 2 * n);
    for (int t = 1; t <= 2 * n; ++t) {
        SCOPED_TRACE(t);
        auto* f = dynamic_cast<SkeletonSprite*>(room_->foam(t));
        ASSERT_NE(f, nullptr);
        EXPECT_EQ(f->getParent(), skeleton_);
        EXPECT_FALSE(f->isVisible());
        EXPECT_TRUE(f->isAttached());
        // With three bones found, tags 1, 2, 3 map to entries 0, 1, 2, and tag 4 gives (4 - 1) % 3
        // = 0, the first bone again. A bone's twins are therefore n tags apart, not neighbours.
        EXPECT_EQ(f->boneName(), found[std::size_t((t - 1) % n)]) << "two passes in list order";
    }
    h().step();
    EXPECT_EQ(room_->foam(1)->getPosition(), room_->foam(n + 1)->getPosition()) << "twins sit on one spot";
    // The bone's position is relative to the skeleton, which is also the foam's parent, so the two
    // compare without any conversion.
    EXPECT_EQ(room_->foam(1)->getPosition(), skeleton_->findBone(found[0])->getWorldPosition());
}

TEST_F(BathViewTest, EntranceHopsThenListens)
{
    // The hop plays on track 1, apart from the default track that most other checks here read.
    EXPECT_EQ(current(skeleton_, 1), "Bath_Start");
    EXPECT_EQ(playedCount("Bath_Start.mp3"), 1);
    // Entering the room may already have asked the host to listen, so the test looks for a rise
    // over this count instead of a fixed number.
    const int starts = h().hostCallCount("startListening");
    h().stepSeconds(GetAnimationDuration(skeleton_, "Bath_Start") + 0.1);
    EXPECT_GT(h().hostCallCount("startListening"), starts);
}

// One long stroke whose order matters: pick up, enter unarmed, leave to arm, touch the edge,
// scrub, leave, scrub again, release. Later checks rest on the state left by earlier moves.
TEST_F(BathViewTest, SpongeArmsOutsideThenScrubsAndShowsFoam)
{
    const int tag = foamOnTheBody();
    ASSERT_GT(tag, 0);
    eng::Sprite* sponge = room_->spongeSprite();
    const eng::Vec2 p = foamPoint(tag);

    pressRoom(room_, sponge->getPosition());
    // Opacity doubles as the held mark: 254 while a finger has the sponge, 255 when it is free.
    EXPECT_EQ(sponge->getOpacity(), 254) << "held";
    EXPECT_EQ(sponge->getLocalZOrder(), 10);
    EXPECT_TRUE(disableTapAnimation);
    EXPECT_EQ(current(skeleton_), "Idle");

    // Straight into the scrubbing area: not armed yet, so no scrubbing, but the foam under it still shows.
    moveRoom(room_, {p.x, p.y - 65});
    EXPECT_FALSE(sounding("soap rub.mp3"));
    EXPECT_FLOAT_EQ(sponge->getRotation(), 0);
    EXPECT_EQ(sponge->getPosition(), eng::Vec2(p.x, p.y));
    EXPECT_TRUE(room_->foam(tag)->isVisible());
    EXPECT_FALSE(room_->hud->homeButton->isVisible());
    EXPECT_FALSE(room_->pet->isPetMoveEnabled);

    moveRoom(room_, {650, 120}); // outside: armed
    // Rotation shows the arming state: 1 means armed outside the area, 0 means not armed or
    // already scrubbing.
    EXPECT_FLOAT_EQ(sponge->getRotation(), 1);
    // A point exactly on x = 189 counts as neither inside nor outside, so the sponge stays armed
    // and does not start to scrub.
    moveRoom(room_, {189, 400}); // on the edge: nothing changes
    EXPECT_FLOAT_EQ(sponge->getRotation(), 1);
    moveRoom(room_, {p.x, p.y - 65});
    EXPECT_FLOAT_EQ(sponge->getRotation(), 0) << "scrubbing";
    EXPECT_TRUE(looping("soap rub.mp3"));
    EXPECT_EQ(sponge->getNumberOfRunningActions(), 1u) << "the rubbing pulse";

    moveRoom(room_, {650, 120});
    EXPECT_FALSE(sounding("soap rub.mp3"));
    // The pulse changes the scale, so leaving the area must put it back to 1, or the sponge would
    // keep whatever size the pulse had reached.
    EXPECT_FLOAT_EQ(sponge->getScaleX(), 1);
    moveRoom(room_, {p.x, p.y - 65});
    releaseRoom(room_, {p.x, p.y - 65});
    EXPECT_FALSE(sounding("soap rub.mp3"));
    EXPECT_EQ(sponge->getOpacity(), 255);
    EXPECT_EQ(sponge->getLocalZOrder(), 5);
    EXPECT_TRUE(room_->hud->homeButton->isVisible());
    EXPECT_TRUE(isBubbleOnCharacter) << "the per-frame update sees the foam";
    h().stepSeconds(0.3);
    EXPECT_EQ(sponge->getPosition(), eng::Vec2(638, 203));
}

TEST_F(BathViewTest, ShowerWashesFoamAndFillsTheMeter)
{
    const int tag = foamOnTheBody();
    ASSERT_GT(tag, 0);
    soap(tag);
    const std::vector<int> soapy = visibleFoam();
    ASSERT_FALSE(soapy.empty());
    room_->hud->meterFill(116)->setPercentage(40);
    // The meter is set directly on the HUD; it takes a frame for the value to reach the store, and
    // the later comparison needs that stored 40.
    h().step();
    const float stored = store()->getFloatForKey("View116");
    EXPECT_FLOAT_EQ(stored, 40);

    showerOver(tag);
    EXPECT_TRUE(room_->showerActive());
    EXPECT_TRUE(looping("Shower.mp3"));
    EXPECT_FALSE(room_->hud->homeButton->isVisible());
    // The move switches the water on, while the pet's animation is checked a frame later.
    h().step();
    EXPECT_EQ(current(skeleton_), "Shower1") << "the finger is over the pet";
    EXPECT_TRUE(room_->showerAnimationRuns());
    h().stepSeconds(0.5);
    EXPECT_TRUE(room_->foam(tag)->isVisible() == false) << "washed foam hides after its shrink";
    EXPECT_GT(meter(room_->hud, 116), 40);

    // Copied before the release, so the finger lifts where the shower hangs and no extra movement
    // slips in.
    const eng::Vec2 at = room_->showerSprite()->getPosition();
    releaseRoom(room_, at);
    EXPECT_FALSE(sounding("Shower.mp3"));
    EXPECT_FALSE(room_->showerActive());
    EXPECT_EQ(room_->showerSprite()->getOpacity(), 255);
    EXPECT_EQ(current(skeleton_), "Shower3") << "the meter is not full: the plain reaction";
    // The raised meter again needs a frame to be stored.
    h().step();
    EXPECT_GT(store()->getFloatForKey("View116"), stored) << "the hub stores the raised meter";
    h().stepSeconds(0.3);
    EXPECT_EQ(room_->showerSprite()->getPosition(), eng::Vec2(364, 951));
}

TEST_F(BathViewTest, EachVisibleFoamInTheColumnAddsATenthPerFrame)
{
    const int tag = foamOnTheBody();
    ASSERT_GT(tag, 0);
    soap(tag);
    room_->hud->meterFill(116)->setPercentage(10);
    // The washing step first runs in the frame of the move that switches the shower on, and again in each
    // frame after it, while the washed foam shrinks but still shows.
    showerOver(tag);
    // Taken after showerOver, since the water column hangs from the shower and has moved with it.
    const eng::Rect column = room_->waterColumnSprite()->getBoundingBox();
    int covered = 0;
    for (int t : visibleFoam())
        covered += column.containsPoint(foamPoint(t));
    ASSERT_GT(covered, 0);
    // With three foams in the column the meter reads 10.3 after the move and 10.6 one frame later.
    // The tolerance absorbs float rounding from the small additions.
    EXPECT_NEAR(meter(room_->hud, 116), 10 + 0.1f * covered, 1e-3);
    h().step();
    EXPECT_NEAR(meter(room_->hud, 116), 10 + 0.2f * covered, 1e-3);
}

TEST_F(BathViewTest, FullRinseAfterADipMakesThePetHappyOnce)
{
    const int tag = foamOnTheBody();
    ASSERT_GT(tag, 0);
    // The second round depends on the first, which leaves the meter at 100. It soaps and rinses
    // the same way but without a dip, so the happy reaction must stay away.
    for (int rinse = 0; rinse < 2; ++rinse) {
        SCOPED_TRACE(rinse == 0 ? "after a dip below 100" : "already full");
        soap(tag);
        // A single foam is enough to fill this gap: 99.95 + 0.1 passes 100, and the meter then
        // reads exactly 100.
        if (rinse == 0)
            room_->hud->meterFill(116)->setPercentage(99.95f);
        // The room notices the dip in its frame update, so this step has to come before the rinse
        // fills the meter again.
        h().step();
        EXPECT_EQ(room_->meterWasBelowFull(), rinse == 0);
        showerOver(tag);
        h().stepSeconds(0.3);
        ASSERT_FLOAT_EQ(meter(room_->hud, 116), 100);
        // Drops the sounds of soaping and rinsing, so the count below covers just what follows the
        // release.
        h().clearRecords();
        releaseRoom(room_, room_->showerSprite()->getPosition());
        const float shake = GetAnimationDuration(skeleton_, "Shower3");
        // The happy animation follows the end of Shower3; the extra 0.05 s steps just past that
        // moment.
        h().stepSeconds(shake + 0.05);
        EXPECT_EQ(playedCount("Bath_Happy.mp3"), rinse == 0 ? 1 : 0);
        EXPECT_EQ(current(skeleton_) == "Bath_Happy", rinse == 0);
        EXPECT_FALSE(room_->meterWasBelowFull());
        // Lets the reaction run out before the next round picks up the sponge.
        h().stepSeconds(3);
    }
}

TEST_F(BathViewTest, LeavingTheBandEndsTheShowerAnimationAtOnce)
{
    const int tag = foamOnTheBody();
    ASSERT_GT(tag, 0);
    showerOver(tag);
    h().step();
    ASSERT_TRUE(room_->showerAnimationRuns());
    // x = 100 lies left of the band, which starts at 169. The finger is still down, so it is the
    // position and not a release that ends the animation.
    moveRoom(room_, {100, 800});
    h().step();
    EXPECT_FALSE(room_->showerAnimationRuns());
    EXPECT_EQ(current(skeleton_), "Shower3");
    EXPECT_EQ(playedCount("Shower3.mp3"), 1);
    moveRoom(room_, {600, 800}); // exactly on the band's edge: nothing changes
    h().step();
    EXPECT_FALSE(room_->showerAnimationRuns());
    releaseRoom(room_, {600, 800});
    // The reaction was already spent on leaving the band; the count would be 2 if the release
    // played it again.
    EXPECT_EQ(playedCount("Shower3.mp3"), 1) << "the release brings no second reaction";
}

TEST_F(BathViewTest, ShowerHeldLowNeverSwitchesOn)
{
    eng::Sprite* shower = room_->showerSprite();
    pressRoom(room_, shower->getPosition());
    EXPECT_EQ(shower->getOpacity(), 254);
    // The heights go down from just under the switch-on line. The shower must stay off and parked
    // at all three, although it was picked up and shows as held.
    for (float y : {597.0f, 500.0f, 300.0f}) {
        moveRoom(room_, {380, y});
        EXPECT_FALSE(room_->showerActive());
    }
    EXPECT_EQ(shower->getPosition(), eng::Vec2(364, 951)) << "it does not move";
    EXPECT_EQ(playedCount("Shower.mp3"), 0);
    const int starts = h().hostCallCount("startListening");
    releaseRoom(room_, {380, 300});
    // Letting go resumes listening even though no water ever ran.
    EXPECT_GT(h().hostCallCount("startListening"), starts);
    EXPECT_EQ(shower->getOpacity(), 255);
}

TEST_F(BathViewTest, ShowerStaysOnBelowTheLineOnceSwitchedOn)
{
    showerOver(foamOnTheBody());
    ASSERT_TRUE(room_->showerActive());
    const eng::Vec2 high = room_->showerSprite()->getPosition();
    // Height 400 would not switch the shower on, as the previous test shows. Once on, it ignores
    // the drop and keeps its last valid place.
    moveRoom(room_, {high.x, 400});
    EXPECT_TRUE(room_->showerActive());
    EXPECT_EQ(room_->showerSprite()->getPosition(), high) << "washing goes on at the last place above the line";
}

TEST_F(BathViewTest, TapOnASoapyPetShakesTheFoamOff)
{
    const int tag = foamOnTheBody();
    ASSERT_GT(tag, 0);
    soap(tag);
    ASSERT_TRUE(isBubbleOnCharacter);
    room_->hud->meterFill(116)->setPercentage(30);
    // Soaping made sounds of its own, so the records are emptied before the tap is judged.
    h().clearRecords();
    const eng::Vec2 p = foamPoint(tag);
    tapRoom(room_, p);
    EXPECT_EQ(current(skeleton_), "Bath_Touch");
    EXPECT_EQ(playedCount("Bath_Touch.mp3"), 1);
    EXPECT_TRUE(tapSounds().empty());
    // Gives the foam time to vanish and the per-frame update time to clear the flag.
    h().stepSeconds(0.6);
    EXPECT_TRUE(visibleFoam().empty());
    EXPECT_FALSE(isBubbleOnCharacter);
    EXPECT_FLOAT_EQ(meter(room_->hud, 116), 30) << "shaking foam off does not wash";

    // The same tap on the clean pet plays nothing of the room.
    h().clearRecords();
    tapRoom(room_, p);
    EXPECT_EQ(playedCount("Bath_Touch.mp3"), 0);
    EXPECT_TRUE(tapSounds().empty());
}

TEST_F(BathViewTest, TapAreasAroundThePet)
{
    struct AreaCase {
        const char* what;
        eng::Vec2 point;
        std::vector<std::string> sounds;
    };
    // The sounds are listed in the order they play. The window lies within the wall, so (100, 950)
    // plays both, while x = 144 is on the window's edge and leaves just the wall.
    const std::vector<AreaCase> cases = {
        {"floor by the tub", {700, 100}, {"floor tap.mp3"}},
        {"tiles right", {700, 500}, {"tiles tap.mp3"}},
        {"wall and window", {100, 950}, {"wall tap 1.mp3", "window tap 1.mp3"}},
        {"the window's edge", {144, 950}, {"wall tap 1.mp3"}},
        {"the care button's box", {175, 70}, {}},
    };
    for (const AreaCase& c : cases) {
        SCOPED_TRACE(c.what);
        // Guards the table: a point inside the pet's box would test the pet's tap handling instead
        // of the scenery.
        ASSERT_FALSE(skeleton_->getBoundingBox().containsPoint(c.point));
        h().clearRecords();
        tapRoom(room_, c.point);
        EXPECT_EQ(tapSounds(), c.sounds);
    }
}

TEST_F(BathViewTest, FoamLeftOnThePetOutlivesTheBath)
{
    soap(foamOnTheBody());
    ASSERT_TRUE(isBubbleOnCharacter);
    LastView = 1;
    // The scene is swapped for an empty one, so the old bath is off stage when the flag is read
    // and still finds foam recorded.
    eng::Director::getInstance()->replaceScene(eng::Scene::create());
    h().step(2);
    EXPECT_TRUE(isBubbleOnCharacter);
    enterBath();
    EXPECT_FALSE(isBubbleOnCharacter) << "only a new bath clears it";
}

// A pack without the foam image: the bath makes no foam, and sponge and shower still work.
class BathWithoutFoamTest : public RoomsTest {
protected:
    // Does not call the base set-up, because it starts its own harness with a different asset
    // folder.
    void SetUp() override
    {
        // mkdtemp overwrites the six X in place, so this must be a writable array and not a
        // pointer to a literal.
        char pattern[] = "/tmp/tobble-nofoam-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        // Stored before the links are made, so TearDown can delete a folder that was filled only
        // in part.
        dir_ = pattern;
        // Links the top-level entries instead of copying them; a subfolder is reached through one
        // link.
        for (const auto& entry : std::filesystem::directory_iterator(TOBBLE_ASSET_DIR))
            if (entry.path().filename() != "BrushCleaning_Soap_Foam_Particle.png")
                std::filesystem::create_symlink(entry.path(), dir_ / entry.path().filename());
        eng::HarnessConfig config = gameHarnessConfig();
        config.assetDir = dir_.string();
        harness_ = std::make_unique<eng::Harness>(config);
        ASSERT_TRUE(harness_->launched());
        h().step();
    }
    void TearDown() override
    {
        // The base tear-down comes first, so the folder is deleted after it has finished with the
        // harness.
        RoomsTest::TearDown();
        std::error_code ignored;
        // remove_all deletes the links themselves and does not follow them, so the real assets
        // stay. With the error_code argument a failure is ignored instead of thrown.
        std::filesystem::remove_all(dir_, ignored);
    }
    std::filesystem::path dir_;
};

TEST_F(BathWithoutFoamTest, WashesOnWithoutFoam)
{
    BathView* room = enter<BathView>(5);
    ASSERT_NE(room, nullptr);
    EXPECT_EQ(room->foamCount(), 0);
    // A tag beyond the count yields null, so callers can ask for foam that does not exist.
    EXPECT_EQ(room->foam(1), nullptr);
    pressRoom(room, room->spongeSprite()->getPosition());
    moveRoom(room, {650, 120});
    moveRoom(room, {380, 400});
    releaseRoom(room, {380, 400});
    EXPECT_FALSE(isBubbleOnCharacter);
    room->hud->meterFill(116)->setPercentage(50);
    pressRoom(room, room->showerSprite()->getPosition());
    // High enough to switch the water on, so the unchanged meter comes from the lack of foam and
    // not from an idle shower.
    moveRoom(room, {380, 700});
    h().stepSeconds(0.5);
    EXPECT_FLOAT_EQ(meter(room->hud, 116), 50) << "nothing to wash";
    releaseRoom(room, {380, 700});
}
