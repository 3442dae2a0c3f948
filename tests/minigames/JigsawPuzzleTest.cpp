// The jigsaw on the real engine: the ten levels and their layouts, picking up, dragging, snapping within
// 25 units of an item's own place, easing back, a cancelled touch, and the ways out.
#include "MiniGameFixture.h"

#include "minigames/JigsawPuzzle.h"
#include "platform/base/Random.h"
#include "platform/engine/GLView.h"
#include "platform/engine/Sprite.h"

namespace {

// The level is chosen through the global JigsawLavel, which must be set before the game is opened.
// A level has either shape parts (partCount above 0) or a picture of 20 pieces, and the helpers
// branch on that. Both kinds use indices from 1, which leaves 0 to mean "nothing selected".
class JigsawTest : public MiniGameTest {
protected:
    JigsawPuzzle* openLevel(int level)
    {
        JigsawLavel = level;
        game = open<JigsawPuzzle>();
        return game;
    }
    // Past the shape level's intro (the parts fly apart from 0.5 s to 1.1 s).
    void waitForIntro() { h().stepSeconds(1.15); }
    // Picks `item` up where it rests, drags it so that it hangs at `at`, lets go there.
    void dragTo(eng::Sprite* item, eng::Vec2 at)
    {
        // A dragged item hangs above the finger by half its height, so the finger has to go that
        // much below the wanted place. For an item 100 high that should hang at y 500, the finger
        // goes to y 450.
        pressAt(game, item->getPosition());
        moveTo(game, at - eng::Vec2(0, item->getContentSize().height / 2));
        releaseAt(game, at - eng::Vec2(0, item->getContentSize().height / 2));
    }
    // Places every part or loose piece; the last one brings the next level.
    void solve()
    {
        // The last snap replaces the scene and frees this layer: nothing of it is read after that.
        if (const int parts = game->partCount; parts > 0) {
            // The count was copied before the first drag, so the loop condition needs nothing from
            // the layer after the last snap has freed it.
            for (int i = 1; i <= parts; ++i)
                dragTo(game->shapeParts[i], game->placedImages[i]->getPosition());
            return;
        }
        // The list is built once, before the first drop. A placed piece turns opaque and would
        // fall out of a list built anew, and after the last one there is no layer left to ask.
        for (int i : loose())
            dragTo(game->pieces[i], game->targetImages[i]->getPosition());
    }
    std::vector<int> loose() const
    {
        std::vector<int> out;
        // On a shape level the list stays empty without looking at `pieces`, because partCount is
        // checked before the body runs. The result is in rising order of index, which other tests
        // rely on.
        for (int i = 1; i <= 20 && game->partCount == 0; ++i)
            if (game->pieces[i]->getOpacity() == JigsawPuzzle::kLoose)
                out.push_back(i);
        return out;
    }
    eng::GLView* view() { return eng::Director::getInstance()->getOpenGLView(); }

    JigsawPuzzle* game = nullptr;
};

} // namespace

TEST_F(JigsawTest, TenLevelsInTurnAndBackToTheFirst)
{
    struct LevelCase {
        const char* what;
        int level, next, parts, loosePieces;
    };
    // The rows sit at the borders of the two kinds of level and at the wrap: 5 to 6 goes from
    // shapes to pictures, and 10 goes back to 1.
    const LevelCase kCases[] = {
        {"a shape level of six parts", 1, 2, 6, 0},
        {"the last shape level leads to the pictures", 5, 6, 6, 0},
        {"a picture level with four loose pieces", 6, 7, 0, 4},
        {"the last level leads back to the first", 10, 1, 0, 4},
    };
    for (const LevelCase& c : kCases) {
        SCOPED_TRACE(c.what);
        ASSERT_NE(openLevel(c.level), nullptr);
        EXPECT_EQ(game->partCount, c.parts);
        EXPECT_EQ(int(loose().size()), c.loosePieces);
        EXPECT_EQ(game->shadowPicture != nullptr, c.parts > 0);
        EXPECT_EQ(game->frameShadow != nullptr, c.parts == 0);
        EXPECT_FLOAT_EQ(game->closeButton->getPositionY(), 1082);
        if (c.parts == 0) {
            for (int i = 1; i <= 20; ++i) {
                eng::Sprite* piece = game->pieces[i];
                // The opacity is the state of a piece: kLoose in the tray, 255 in its gap. Loose
                // ones are also drawn at 0.8 with a shadow, while the fixed ones already lie on
                // their targets.
                const bool isLoose = piece->getOpacity() == JigsawPuzzle::kLoose;
                EXPECT_FLOAT_EQ(piece->getScaleX(), isLoose ? 0.8f : 1) << i;
                EXPECT_FLOAT_EQ(piece->getScaleY(), isLoose ? 0.8f : 1) << i;
                EXPECT_EQ(piece->getChildByTag(JigsawPuzzle::kDropShadowTag)->isVisible(), isLoose) << i;
                if (isLoose)
                    EXPECT_FLOAT_EQ(piece->getPositionY(), 267.4f) << i;
                else
                    EXPECT_EQ(piece->getPosition(), game->targetImages[i]->getPosition()) << i;
            }
        }
        waitForIntro();
        h().clearRecords();
        // Taken before solving, so that exactly one further scene proves a direct change; a stop
        // at the room in between would count as a second.
        const std::size_t scenes = h().sceneHistory().size();
        solve();
        EXPECT_EQ(playedCount("Puzzle Joint.mp3"), c.parts > 0 ? c.parts : c.loosePieces) << "the last one too";
        EXPECT_EQ(JigsawLavel, c.next);
        EXPECT_EQ(h().sceneHistory().size(), scenes + 1) << "the next level at once, the room never shown";
        EXPECT_EQ(scene(), "JigsawPuzzle");
        // The room and the current level. The new level has taken the old one's place on the
        // stack, so playing through all ten does not pile up scenes.
        EXPECT_EQ(eng::Director::getInstance()->getSceneCount(), 2u);
        // Back to the room, from which the next case opens its own level.
        eng::Director::getInstance()->popScene();
        h().step();
    }
}

TEST_F(JigsawTest, AnItemSnapsOnlyStrictlyWithin25UnitsOfItsOwnPlace)
{
    struct DropCase {
        const char* what;
        int part;
        eng::Vec2 offset;
        bool ownPlace, snaps;
    };
    // The distance has to be below 25: 24.9 snaps and 25 itself does not. The last row drops part
    // 1 exactly on the place of part 2, which shows that closeness counts for an item's own place
    // alone.
    const DropCase kCases[] = {
        {"24.9 units off its place", 3, {24.9f, 0}, true, true},
        {"exactly 25 units off", 3, {25, 0}, true, false},
        {"on its place", 1, {0, 0}, true, true},
        {"on another part's place", 1, {0, 0}, false, false},
    };
    for (const DropCase& c : kCases) {
        SCOPED_TRACE(c.what);
        ASSERT_NE(openLevel(1), nullptr);
        waitForIntro();
        eng::Sprite* part = game->shapeParts[c.part];
        const eng::Vec2 start = part->getPosition();
        const eng::Vec2 place = game->placedImages[c.ownPlace ? c.part : c.part + 1]->getPosition();
        h().clearRecords();
        dragTo(part, place + c.offset);
        // The layer can still be read here, since one placed part of six does not finish the
        // level.
        EXPECT_EQ(game->selectedPart, 0);
        EXPECT_EQ(playedCount("Puzzle Joint.mp3"), c.snaps ? 1 : 0);
        // A snap does not move the part to its place: the part is hidden and the image waiting
        // there is shown instead.
        EXPECT_EQ(part->isVisible(), !c.snaps);
        EXPECT_EQ(game->placedImages[c.part]->isVisible(), c.snaps);
        if (!c.snaps) {
            EXPECT_EQ(part->getLocalZOrder(), 3);
            h().stepSeconds(0.5);
            EXPECT_EQ(part->getPosition(), start) << "eased back to where it was picked up";
        }
        eng::Director::getInstance()->popScene();
        h().step();
    }
}

TEST_F(JigsawTest, APieceSnapsIntoItsOwnGapOrEasesBackToTheTray)
{
    ASSERT_NE(openLevel(8), nullptr);
    const std::vector<int> free = loose();
    ASSERT_EQ(free.size(), 4u);
    // The lowest index among the loose pieces; the check of pieces in place further down depends
    // on this.
    eng::Sprite* first = game->pieces[free[0]];
    const eng::Vec2 tray = first->getPosition();

    // A tap without a move: the piece grows towards 1, then eases back to 0.8.
    tapAt(game, tray);
    // Long enough for the way back, so position and scale can be compared exactly.
    h().stepSeconds(0.6);
    EXPECT_FLOAT_EQ(first->getScaleX(), 0.8f);
    EXPECT_EQ(first->getPosition(), tray);
    EXPECT_EQ(first->getLocalZOrder(), 3);
    EXPECT_EQ(first->getOpacity(), JigsawPuzzle::kLoose);

    // Into another loose piece's gap: back to the tray.
    dragTo(first, game->targetImages[free[1]]->getPosition());
    h().stepSeconds(0.6);
    EXPECT_EQ(first->getPosition(), tray);
    EXPECT_EQ(first->getOpacity(), JigsawPuzzle::kLoose);

    // Into its own gap: in place, opaque, at full size above the others with its shadow.
    dragTo(first, game->targetImages[free[0]]->getPosition());
    h().stepSeconds(0.4);
    EXPECT_EQ(first->getPosition(), game->targetImages[free[0]]->getPosition());
    EXPECT_EQ(first->getOpacity(), 255);
    EXPECT_FLOAT_EQ(first->getScaleX(), 1);
    // One above the 3 of a piece that has gone back to the tray.
    EXPECT_EQ(first->getLocalZOrder(), 4);
    EXPECT_TRUE(first->getChildByTag(JigsawPuzzle::kDropShadowTag)->isVisible());

    // A piece in place, fixed or placed, ignores touches.
    for (int i : {free[0], free[0] == 1 ? 2 : 1}) {
        // The second index can be a loose piece: if pieces 1 and 2 are both loose, free[0] is 1
        // and the loop comes to 2. If free[0] is 2 or more, piece 1 is certain to be fixed.
        if (game->pieces[i]->getOpacity() != 255)
            continue;
        pressAt(game, game->pieces[i]->getPosition());
        EXPECT_EQ(game->selectedPiece, 0) << i;
        releaseAt(game, game->pieces[i]->getPosition());
    }
}

TEST_F(JigsawTest, TheLowerIndexWinsWhereTwoItemsOverlap)
{
    ASSERT_NE(openLevel(1), nullptr);
    waitForIntro();
    // Part 5 drawn above part 2, on the same spot.
    game->shapeParts[5]->setPosition(game->shapeParts[2]->getPosition());
    pressAt(game, game->shapeParts[2]->getPosition());
    // Picking goes by index and not by what is drawn on top, so part 2 is taken although part 5
    // covers it.
    EXPECT_EQ(game->selectedPart, 2);
    EXPECT_EQ(game->shapeParts[2]->getLocalZOrder(), 4);
}

TEST_F(JigsawTest, PartsCannotBePickedUpWhileTheyFlyApart)
{
    ASSERT_NE(openLevel(1), nullptr);
    h().stepSeconds(0.3);
    pressAt(game, game->shapeParts[1]->getPosition());
    EXPECT_EQ(game->selectedPart, 0) << "still on the whole picture";
    releaseAt(game, game->shapeParts[1]->getPosition());
    // 0.3 s and 0.6 s, with the frames of the touches between, give a little over 0.9 s, inside
    // the flight from 0.5 s to 1.1 s. The next 0.3 s go beyond its end, and the same touch then
    // picks the part up.
    h().stepSeconds(0.6);
    pressAt(game, game->shapeParts[1]->getPosition());
    EXPECT_EQ(game->selectedPart, 0) << "in flight";
    releaseAt(game, game->shapeParts[1]->getPosition());
    h().stepSeconds(0.3);
    EXPECT_EQ(playedCount("Part separating.mp3"), 1);
    pressAt(game, game->shapeParts[1]->getPosition());
    EXPECT_EQ(game->selectedPart, 1);
}

TEST_F(JigsawTest, TheLoosePiecesFollowTheShuffleCount)
{
    // The first draw gives r mod 30 = 0: no shuffle, so list positions 1 to 4 hold pieces 2 to 5.
    uint32_t seed = 1;
    // Looks for a seed instead of fixing one, so the test needs no knowledge of the generator's
    // sequence.
    for (;; ++seed) {
        eng::Random::seed(seed);
        if (eng::Random::next() % 30 == 0)
            break;
    }
    // The search has used up the first draw, so the generator is seeded again just before the
    // level opens and draws that same number for its shuffle count.
    eng::Random::seed(seed);
    ASSERT_NE(openLevel(6), nullptr);
    EXPECT_EQ(loose(), (std::vector<int>{2, 3, 4, 5}));
    const float trayX[] = {122.43f, 302.43f, 472.43f, 642.43f};
    // Tray slot k holds piece k + 2: piece 2 lies at x 122.43 and piece 5 at 642.43.
    for (int k = 0; k < 4; ++k)
        EXPECT_EQ(game->pieces[k + 2]->getPosition(), eng::Vec2(trayX[k], 267.4f)) << k;
}

TEST_F(JigsawTest, ACancelledTouchIsAMiss)
{
    ASSERT_NE(openLevel(1), nullptr);
    waitForIntro();
    eng::Sprite* part = game->shapeParts[1];
    const eng::Vec2 start = part->getPosition();
    pressAt(game, start);
    // The part hangs exactly on its own place, where lifting the finger would snap it. It is
    // therefore the cancelling alone that sends it back.
    const eng::Vec2 finger = game->placedImages[1]->getPosition() - eng::Vec2(0, part->getContentSize().height / 2);
    moveTo(game, finger);
    EXPECT_FALSE(game->closeButton->isVisible());
    const eng::Vec2 w = toWindow(game, finger);
    // Sent through the view, as the platform would do it, and so in window coordinates. The id 0
    // names the touch that is being held.
    view()->handleTouchesCancel(0, w.x, w.y);
    h().step();
    EXPECT_TRUE(game->closeButton->isVisible());
    EXPECT_EQ(game->selectedPart, 0);
    EXPECT_TRUE(part->isVisible()) << "never a snap";
    EXPECT_EQ(part->getLocalZOrder(), 3);
    h().stepSeconds(0.5);
    EXPECT_EQ(part->getPosition(), start);
}

TEST_F(JigsawTest, TheCloseButtonWorksAtOnceAndTheBackKeyFromOneSecond)
{
    ASSERT_NE(openLevel(1), nullptr);
    h().clearRecords();
    pressAt(game, game->closeButton->getPosition());
    EXPECT_EQ(scene(), "CareView");
    EXPECT_EQ(playedCount("Other button.mp3"), 1);
    // Lifts the finger through the harness, as the game it was pressed on has already been left.
    h().release(0, 0);

    ASSERT_NE(openLevel(1), nullptr);
    EXPECT_EQ(JigsawLavel, 1) << "the level stays for the next visit";
    // 0.9 s is still too early for the back key, and the further 0.2 s pass the one second.
    h().stepSeconds(0.9);
    h().back();
    EXPECT_EQ(scene(), "JigsawPuzzle");
    h().stepSeconds(0.2);
    h().back();
    EXPECT_EQ(scene(), "CareView");
    EXPECT_GE(h().stopAllEffectsCount(), 1);
}
