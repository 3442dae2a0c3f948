// The fruit-slicing game over the living room: the throwing rhythm, slicing fruits, halves and bombs with a
// touch, the voices and their locks, the end heights of the arcs, the streaks and the ways out.
#include "MiniGameFixture.h"

#include "minigames/FruitThrow.h"
#include "minigames/Fruit_Crush_Game.h"
#include "platform/base/RefPtr.h"
#include "platform/engine/Action.h"
#include "platform/engine/MotionStreak.h"
#include "platform/engine/ParticleSystemQuad.h"
#include "platform/engine/Sprite.h"
#include "platform/render/TextureCache.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace {

constexpr double kFrame = 1.0 / 60;
const char* const kWarning = "Be careful with the bomb.mp3";

// The helpers throw through the game's own methods and then pin the thing in place, so a test gets
// a real fruit or bomb with its slice test attached but chooses where it is. Things are told apart
// by tag: 1 to 5 are whole fruits, 16 to 20 left halves, 31 to 35 right halves, and
// FruitThrow::kBomb a bomb.
class FruitCrushTest : public MiniGameTest {
protected:
    void SetUp() override
    {
        MiniGameTest::SetUp();
        game = open<Fruit_Crush_Game>();
        ASSERT_NE(game, nullptr);
    }

    // No throws of the game's own, so a test places every thing itself.
    void stopThrowing() { game->unschedule("Fruits_Start"); }

    // The game's children with a tag from `lo` to `hi`, oldest first.
    std::vector<eng::Node*> tagged(int lo, int hi) const
    {
        std::vector<eng::Node*> found;
        for (eng::Node* child : game->getChildren())
            if (child->getTag() >= lo && child->getTag() <= hi)
                found.push_back(child);
        // newest() takes the last entry, so it depends on this sort putting the latest arrival at
        // the end.
        std::sort(found.begin(), found.end(),
                  [](eng::Node* a, eng::Node* b) { return a->getOrderOfArrival() < b->getOrderOfArrival(); });
        return found;
    }
    eng::Node* newest(int lo, int hi) const
    {
        // Gives null when nothing has such a tag; hold() dereferences its argument unchecked, so
        // it may only be used right after a throw.
        const auto all = tagged(lo, hi);
        return all.empty() ? nullptr : all.back();
    }

    // A thing thrown by the game, then held still at `p` (its flight stopped, its slice test running).
    eng::Node* hold(eng::Node* thing, eng::Vec2 p, float rotation = 0)
    {
        // The flight's actions carry no tag of their own while the slice test runs under
        // kSliceTestTag, so stopping by the invalid tag ends the one and spares the other.
        // Stopping all actions would leave a thing that no touch can cut.
        thing->stopAllActionsByTag(eng::Action::INVALID_TAG);
        thing->setPosition(p);
        thing->setRotation(rotation);
        return thing;
    }
    eng::Node* placeFruit(eng::Vec2 p, float rotation = 0)
    {
        game->fruitsDroppingEffect();
        return hold(newest(1, 5), p, rotation);
    }
    eng::Node* placeBomb(eng::Vec2 p)
    {
        game->BombDroppingEffect();
        return hold(newest(FruitThrow::kBomb, FruitThrow::kBomb), p);
    }

    std::vector<eng::ParticleSystemQuad*> particles(const std::string& plist) const
    {
        // Cut effects stay in the game after they have played, so this list grows with each cut
        // and its last entry belongs to the latest one.
        std::vector<eng::ParticleSystemQuad*> found;
        for (eng::Node* child : game->getChildren())
            if (auto* p = dynamic_cast<eng::ParticleSystemQuad*>(child); p && p->getPlistFile() == plist)
                found.push_back(p);
        return found;
    }
    // The cache hands out one texture per file, which is what makes comparing texture pointers a
    // test for the file.
    static eng::Texture2D* image(const std::string& file) { return eng::TextureCache::getInstance()->addImage(file); }
    // Sprites of the game drawn with `file`.
    int spritesOf(const std::string& file) const
    {
        int n = 0;
        for (eng::Node* child : game->getChildren())
            if (auto* s = dynamic_cast<eng::Sprite*>(child); s && s->getTexture() == image(file))
                ++n;
        return n;
    }
    int praises()
    {
        // Summed over the whole list, so a test need not know which of the voices was picked.
        int n = 0;
        for (const char* voice : Fruit_Crush_Game::kPraiseVoices)
            n += playedCount(voice);
        return n;
    }
    // Slices the fruit at `p` with a tap (the halves, left behind by the lifted finger, stay whole).
    void sliceFruitAt(eng::Vec2 p)
    {
        placeFruit(p);
        tapAt(game, p);
    }
    // Frames until `file` is played, at most `limit`; -1 when it is not.
    int framesUntilPlayed(const std::string& file, int limit)
    {
        // Looks at the records since the last clearRecords(), so callers clear them first; an
        // earlier play of the same file would give 1 at once.
        for (int f = 1; f <= limit; ++f) {
            h().step();
            if (playedCount(file) > 0)
                return f;
        }
        return -1;
    }

    Fruit_Crush_Game* game = nullptr;
};

TEST_F(FruitCrushTest, FruitsComeEveryPoint8SecondsAndBombsEvery4FromTheStart)
{
    std::vector<double> fruits, bombs;
    std::size_t fruitCount = 0, bombCount = 0;
    for (int frame = 2; frame <= 9 * 60; ++frame) {
        h().step();
        const double t = frame * kFrame;
        // A new throw is noticed by the total having grown. That works because things stay
        // children of the game after their arc; if one were removed, the next throw would go
        // unseen.
        for (; fruitCount < tagged(1, 5).size(); ++fruitCount)
            fruits.push_back(t);
        for (; bombCount < tagged(FruitThrow::kBomb, FruitThrow::kBomb).size(); ++bombCount)
            bombs.push_back(t);
    }
    ASSERT_EQ(fruits.size(), 11u);
    for (std::size_t k = 0; k < fruits.size(); ++k)
        EXPECT_NEAR(fruits[k], 0.9 + 0.8 * double(k), 2.5 * kFrame) << "fruit " << k;
    ASSERT_EQ(bombs.size(), 2u);
    EXPECT_NEAR(bombs[0], 4.1, 2.5 * kFrame);
    EXPECT_NEAR(bombs[1], 8.1, 2.5 * kFrame);
    EXPECT_EQ(playedCount("throw.mp3"), 13);
    // Every thing waits below the visible area before its arc and carries its slice test.
    for (eng::Node* thing : tagged(1, FruitThrow::kBomb))
        EXPECT_NE(thing->getActionByTag(Fruit_Crush_Game::kSliceTestTag), nullptr);
}

TEST_F(FruitCrushTest, ATouchOnAFruitSlicesItIntoTwoHalves)
{
    stopThrowing();
    const eng::Vec2 p(384, 512);
    struct Case {
        const char* what;
        float dx;
        bool liftedBefore;
        bool sliced;
    };
    // The slice square reaches 50 units to either side of the fruit's centre, edge included: 50
    // cuts and 50.5 does not. In the last case the finger is gone before the fruit arrives, so a
    // game that still used the old touch point would fail it.
    const Case kCases[] = {
        {"a still touch on its centre", 0, false, true},
        {"on the square's right edge", 50, false, true},
        {"on its left edge", -50, false, true},
        {"just outside the square", 50.5f, false, false},
        {"a touch that has ended there", 0, true, false},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.what);
        const eng::Vec2 touch(p.x + c.dx, p.y);
        if (c.liftedBefore)
            tapAt(game, touch);
        h().clearRecords();
        const eng::RefPtr<eng::Node> fruit(placeFruit(p, 37.8f)); // kept to be looked at once sliced
        const int n = fruit->getTag();
        if (c.liftedBefore)
            h().step(2);
        else
            pressAt(game, touch); // the halves are made in this frame and first move in the next
        EXPECT_EQ(fruit->getParent() == nullptr, c.sliced);
        EXPECT_EQ(playedCount("fruit cut.mp3"), c.sliced ? 2 : 0);
        if (c.sliced) {
            // The halves' tags come from the fruit's own: kind 3 gives 18 for the left half and 33
            // for the right.
            eng::Node* left = newest(n + 15, n + 15);
            eng::Node* right = newest(n + 30, n + 30);
            ASSERT_NE(left, nullptr);
            ASSERT_NE(right, nullptr);
            // The fruit was turned by 37.8, and the half takes over the whole degrees only.
            EXPECT_FLOAT_EQ(left->getRotation(), 37);
            EXPECT_EQ(left->getLocalZOrder(), 50);
            EXPECT_EQ(left->getOpacity(), 254);
            EXPECT_EQ(right->getOpacity(), 254);
            EXPECT_TRUE(h().logContains("part1 tag = " + std::to_string(n + 15)));
            EXPECT_TRUE(h().logContains("part2 tag = " + std::to_string(n + 30)));
            const auto cuts = particles("Fruit_CuttingNew.plist");
            ASSERT_FALSE(cuts.empty());
            EXPECT_EQ(cuts.back()->getPosition(), p);
            EXPECT_EQ(cuts.back()->getLocalZOrder(), 200);
            EXPECT_EQ(cuts.back()->getTexture(), image("p3_Fruit" + std::to_string(n) + "_L.png"));
            // The cases share one game and follow each other well within the 4 s praise lock. The
            // first cut, when there is a single cut effect, is praised, and the later ones are
            // not.
            EXPECT_EQ(praises(), cuts.size() == 1 ? 1 : 0);
        }
        releaseAt(game, touch);
        // A fruit that was not cut would still lie at `p` and be sliced by the next case's touch.
        for (eng::Node* thing : tagged(1, 35))
            thing->removeFromParent();
    }
}

// The finger stays down from the first cut on, so one press cuts the fruit and later both halves.
// Only the halves' 0.2 s immunity keeps them from being cut at once.
TEST_F(FruitCrushTest, AHalfIsSliceableAfterPoint2SecondsIntoPiecesThatNeverAre)
{
    stopThrowing();
    const eng::Vec2 p(300, 600);
    const int n = placeFruit(p)->getTag();
    const std::string kind = std::to_string(n);
    pressAt(game, p); // held: the halves start within reach of the finger
    ASSERT_EQ(tagged(16, 35).size(), 2u);
    // 0.2 s is 12 frames. Ten frames after the press the halves are still immune, and three more
    // take them past the limit.
    h().step(10);
    EXPECT_EQ(h().logCount("par1 tag"), 0) << "a half is immune for 0.2 s";
    EXPECT_EQ(tagged(16, 35).size(), 2u);
    h().step(3);
    EXPECT_TRUE(h().logContains("par1 tag = " + std::to_string(n + 15)));
    EXPECT_TRUE(h().logContains("par1 tag = " + std::to_string(n + 30)));
    EXPECT_TRUE(tagged(16, 35).empty());
    const auto leftCuts = particles("Fruit_CuttingNew.plist");
    // One of these effects is from the cut of the whole fruit and one from the left half. The
    // right half uses a different plist, which is why it is looked up separately.
    ASSERT_EQ(leftCuts.size(), 2u);
    EXPECT_EQ(leftCuts.back()->getTexture(), image("p3_Fruit" + kind + "_L1.png"));
    const auto rightCuts = particles("All_Fruit_Particle.plist");
    ASSERT_EQ(rightCuts.size(), 1u);
    EXPECT_EQ(rightCuts[0]->getTexture(), image("p3_Fruit" + kind + "_R1.png"));
    for (const char* piece : {"_L1.png", "_L2.png", "_R1.png", "_R2.png"})
        EXPECT_EQ(spritesOf("p3_Fruit" + kind + piece), 1) << piece;
    // Two plays belong to the cut of the fruit, and the cuts of the two halves add two more.
    EXPECT_EQ(playedCount("fruit cut.mp3"), 4);

    // The finger follows the pieces: nothing slices them, and they remove themselves after 2 s.
    for (int f = 0; f < 60; ++f) {
        // The pieces have no tag, so they are found as untagged sprites other than the background
        // and the close button. The loop is left straight after the move, because that runs the
        // game on and may change the list being walked.
        for (eng::Node* child : game->getChildren())
            if (child->getTag() == eng::Action::INVALID_TAG && dynamic_cast<eng::Sprite*>(child) &&
                child != game->background && child != game->closeButton) {
                moveTo(game, child->getPosition());
                break;
            }
    }
    // The sixty moves take about 1 s, so another 1.1 s carries the pieces past their 2 s.
    h().stepSeconds(1.1);
    // Still the two entries of the halves: a cut piece would have added to them.
    EXPECT_EQ(h().logCount("par1 tag"), 2);
    for (const char* piece : {"_L1.png", "_L2.png", "_R1.png", "_R2.png"})
        EXPECT_EQ(spritesOf("p3_Fruit" + kind + piece), 0) << piece;
    EXPECT_EQ(particles("Fruit_CuttingNew.plist").size(), 2u) << "cut effects stay";
}

TEST_F(FruitCrushTest, ASlicedBombExplodesAndShakesTheBackgroundAndNothingElse)
{
    stopThrowing();
    eng::Node* fruit = placeFruit(eng::Vec2(600, 200));
    const eng::Vec2 p(250, 700);
    const eng::RefPtr<eng::Node> bomb(placeBomb(p)); // kept to be looked at once sliced
    h().step();
    // Read after both throws and just before the press, so a later difference could only come from
    // slicing the bomb.
    const bool busy = game->voiceBusy, locked = game->praiseLock;
    h().clearRecords();
    pressAt(game, p);
    EXPECT_EQ(bomb->getParent(), nullptr);
    ASSERT_NE(game->bombExplosion, nullptr);
    EXPECT_EQ(game->bombExplosion->getPosition(), p);
    EXPECT_TRUE(game->bombExplosion->isActive());
    // Comparing the whole list also rules out a cut sound, a praise or a warning beside the
    // explosion.
    EXPECT_EQ(played(), std::vector<std::string>{"bomb.mp3"});
    EXPECT_EQ(fruit->getParent(), game);
    EXPECT_TRUE(tagged(16, 35).empty());
    EXPECT_EQ(game->voiceBusy, busy);
    EXPECT_EQ(game->praiseLock, locked);
    h().stepSeconds(0.15);
    // The shake is caught at its peak, 0.05 above the resting scale on both axes: 1.0 to 1.05 and
    // 1.3 to 1.35. One second later scale and position must be back at rest, or repeated bombs
    // would make the picture drift.
    EXPECT_NEAR(game->background->getScaleX(), 1.05, 1e-4);
    EXPECT_NEAR(game->background->getScaleY(), 1.35, 1e-4);
    h().stepSeconds(1);
    EXPECT_FLOAT_EQ(game->background->getScaleX(), 1.0f);
    EXPECT_FLOAT_EQ(game->background->getScaleY(), 1.3f);
    EXPECT_NEAR(game->background->getPositionX(), 384, 1e-3);
    EXPECT_NEAR(game->background->getPositionY(), 512, 1e-3);
}

TEST_F(FruitCrushTest, APraiseStartsAtMostOncePer4Seconds)
{
    stopThrowing();
    struct Cut {
        double at;   // seconds after the first cut
        bool praised;
    };
    // The lock counts from the last praise, not from the last cut. The cut at 4.2 s comes 0.4 s
    // after an unpraised one and is still praised, as 4.2 s have passed since the first.
    const Cut kCuts[] = {{0, true}, {1.0, false}, {3.8, false}, {4.2, true}};
    double now = 0;
    for (const Cut& c : kCuts) {
        SCOPED_TRACE(c.at);
        h().stepSeconds(c.at - now);
        now = c.at;
        h().clearRecords();
        sliceFruitAt(eng::Vec2(384, 512));
        // The tap itself takes two frames, one to press and one to lift, and they are counted here
        // so that the next wait ends at the planned time.
        now += 2 * kFrame;
        EXPECT_EQ(praises(), c.praised ? 1 : 0);
        // Cleared away so that the next tap at the same spot meets nothing but its own fruit.
        for (eng::Node* half : tagged(16, 35))
            half->removeFromParent();
    }
}

TEST_F(FruitCrushTest, TheBombWarningComesOncePerGameAndNotWithin1Point7SecondsOfAPraise)
{
    struct Case {
        const char* what;
        double afterPraise;   // < 0: no praise before the bomb
        int warnedAfterFrames; // -1: no warning
    };
    // The lock is looked at when the bomb is thrown and once more 0.3 s later, and the voice
    // follows 0.5 s after the try that succeeds. Without a recent praise that is 30 frames. With a
    // praise 1.5 s before, the first try is too early, the second comes at 1.8 s, past 1.7 s, and
    // the voice at 0.3 + 0.5 = 0.8 s or 48 frames. With 1.0 s the tries come at 1.0 s and 1.3 s,
    // and both fail.
    const Case kCases[] = {
        {"no praise before", -1, 30},
        {"a praise 2.0 s before", 2.0, 30},
        {"a praise 1.5 s before: the retry at 0.3 s warns", 1.5, 48},
        {"a praise 1.0 s before: both tries fall in the lock", 1.0, -1},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.what);
        // The warning flag and the praise lock live in the game object, so a reused game would
        // carry them into the next case.
        TearDown(); // a fresh game for each case
        SetUp();
        stopThrowing();
        if (c.afterPraise >= 0) {
            sliceFruitAt(eng::Vec2(600, 300));
            // The tap has already used two frames since the cut.
            h().stepSeconds(c.afterPraise - 2 * kFrame);
        }
        h().clearRecords();
        game->BombDroppingEffect();
        const int frames = framesUntilPlayed(kWarning, 120);
        if (c.warnedAfterFrames < 0) {
            EXPECT_EQ(frames, -1);
            // The flag goes up with a warning that is given, not with the first bomb.
            EXPECT_EQ(game->bombWarned, 0);
        } else {
            EXPECT_NEAR(frames, c.warnedAfterFrames, 1.5);
            EXPECT_EQ(game->bombWarned, 1);
            // The next bomb, long after, gives none.
            h().stepSeconds(3);
            // Without this the search would find the first warning and stop at its first frame.
            h().clearRecords();
            game->BombDroppingEffect();
            EXPECT_EQ(framesUntilPlayed(kWarning, 120), -1);
        }
    }
}

TEST_F(FruitCrushTest, ArcsEndLowerOnceTheLanguagePickerHasBeenOpened)
{
    stopThrowing();
    for (int i5Height : {0, 44}) {
        SCOPED_TRACE(i5Height);
        // Set before the throws, which use it for the end height of the arcs.
        I5_Height = i5Height;
        game->fruitsDroppingEffect();
        eng::Node* fruit = newest(1, 5);
        const eng::Vec2 p(384, 600);
        sliceFruitAt(p);
        eng::Node* left = newest(16, 20);
        eng::Node* right = newest(31, 35);
        ASSERT_NE(left, nullptr);
        ASSERT_NE(right, nullptr);
        // The longest flight FruitThrow gives is 3.5 s, so after 3.6 s the arc is over whichever
        // duration was drawn.
        h().stepSeconds(3.6);
        EXPECT_FLOAT_EQ(fruit->getPositionY(), -205.0f - float(i5Height));
        // The halves' fall starts while their hop still runs, and the two moves add up.
        EXPECT_NEAR(left->getPositionY(), -200 - 1.5 * i5Height, 2);
        // The height counts one and a half times for a half: with 44 it ends at -200 - 66 = -266,
        // while the whole fruit ends at -249.
        EXPECT_NEAR(right->getPositionY(), -200 - 1.5 * i5Height, 2);
        EXPECT_NEAR(left->getPositionX(), p.x - 150, 3);
        EXPECT_NEAR(right->getPositionX(), p.x + 150, 3);
        EXPECT_NE(left->getActionByTag(Fruit_Crush_Game::kSliceTestTag), nullptr) << "an unsliced half stays";
        for (eng::Node* thing : tagged(1, 35))
            thing->removeFromParent();
    }
    // The variable is global and would carry 44 into tests that run later.
    I5_Height = 0;
}

TEST_F(FruitCrushTest, EveryTouchStartsANewStreakThatFollowsTheFinger)
{
    stopThrowing();
    pressAt(game, eng::Vec2(100, 300));
    eng::MotionStreak* first = game->currentStreak;
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->getPointCount(), 0u) << "it draws from the first point it is moved to";
    moveTo(game, eng::Vec2(200, 300));
    moveTo(game, eng::Vec2(300, 300));
    EXPECT_NEAR(first->getPosition().x, 300, 1e-3);
    releaseAt(game, eng::Vec2(300, 300));
    EXPECT_FALSE(game->swipe);
    EXPECT_TRUE(h().logContains("300 300"));
    pressAt(game, eng::Vec2(500, 300));
    // Comparing addresses is sound here, as the first streak is still a child of the game and its
    // memory cannot have been reused.
    EXPECT_NE(game->currentStreak, first);
    const auto streaks = h().findAll<eng::MotionStreak>();
    ASSERT_EQ(streaks.size(), 2u) << "earlier streaks stay";
    for (eng::MotionStreak* s : streaks) {
        EXPECT_EQ(s->getParent(), game);
        EXPECT_EQ(s->getLocalZOrder(), 500);
    }
}

TEST_F(FruitCrushTest, TheCloseButtonPopsTheGameWhenATouchBeginsOnIt)
{
    EXPECT_EQ(game->closeButton->getPosition(), eng::Vec2(684, 1067));
    h().clearRecords();
    // A press without a release is enough, so the scene changes while the finger is still down.
    pressAt(game, game->closeButton->getPosition());
    EXPECT_EQ(playedCount("Other button.mp3"), 1);
    EXPECT_EQ(scene(), "CareView");
}

TEST_F(FruitCrushTest, TheBackKeyFrom1SecondStopsTheWarningAndLeaves)
{
    h().back();
    EXPECT_EQ(scene(), "Fruit_Crush_Game") << "no back key in the first second";
    h().stepSeconds(1);
    stopThrowing();
    // Thrown to have a warning pending: it is due about 0.5 s later, so the 1 s wait at the end
    // would hear it if leaving had not stopped it.
    game->BombDroppingEffect();
    h().step();
    h().clearRecords();
    h().back();
    EXPECT_EQ(scene(), "CareView");
    EXPECT_GE(h().stopAllEffectsCount(), 1);
    h().stepSeconds(1);
    EXPECT_EQ(playedCount(kWarning), 0);
}

} // namespace
