// The flying game: its set-up and course, the first touch and the flap, the view following the anchor,
// scoring and the stored best, the crashes that restart it, and the ways out.
#include "MiniGameFixture.h"

#include "minigames/FlappyFruit_Level3.h"
#include "platform/base/Random.h"
#include "platform/engine/Label.h"
#include "platform/engine/ParticleSystemQuad.h"
#include "platform/engine/Sprite.h"
#include "platform/engine/SpriteBatchNode.h"
#include "platform/skeleton/SkeletonAnimation.h"

#include <sqlite3.h>

#include <filesystem>

namespace {

using Game = FlappyFruit_Level3;

// The value of `key` as the store's file holds it (what a flush has written), or "" when absent.
std::string valueOnDisk(const std::string& key)
{
    std::string value;
    sqlite3* db = nullptr;
    const std::string path = eng::UserDefault::getInstance()->getFilePath();
    if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        sqlite3_stmt* select = nullptr;
        if (sqlite3_prepare_v2(db, "SELECT value FROM store WHERE key = ?", -1, &select, nullptr) == SQLITE_OK) {
            sqlite3_bind_text(select, 1, key.c_str(), -1, SQLITE_TRANSIENT);
            if (sqlite3_step(select) == SQLITE_ROW)
                value = reinterpret_cast<const char*>(sqlite3_column_text(select, 0));
        }
        sqlite3_finalize(select);
    }
    sqlite3_close(db);
    return value;
}

class FlyingTest : public MiniGameTest {
protected:
    // A touch that is not on the close button: pressed and released, 2 frames.
    void flapTap() { h().tap(384, 300); }
    eng::Node* pillar(Game* game, int n) { return game->pillarBatch->getChildByTag(Game::kFirstPillarTag + n - 1); }
    // Flies `frames` frames, flapping whenever the pet sinks below y 330, which keeps its box inside the gap
    // between the standing pillars (top 381) and the hanging ones (bottom 644 or higher).
    void autopilot(Game* game, int frames)
    {
        for (int i = 0; i < frames && current<Game>() == game; ++i) {
            if (game->character->getPositionY() < 330) {
                h().press(384, 300);
                h().release(384, 300);
                ++i;
            } else {
                h().step();
            }
        }
    }
    // Runs frames until the steady speed (every earlier move done), after the first touch.
    void reachSteadySpeed() { h().step(20); }
};

TEST_F(FlyingTest, SetUpPlacesTheScreenAndLaysTheCourse)
{
    eng::Random::seed(7);
    Game* game = open<Game>();
    ASSERT_NE(game, nullptr);
    EXPECT_EQ(game->state, 1);
    EXPECT_EQ(game->score, 0);
    EXPECT_EQ(game->anchor->getPosition(), eng::Vec2(384, 512));
    EXPECT_FALSE(game->anchor->isVisible());
    EXPECT_EQ(game->collisionBox->getPosition(), eng::Vec2(184, 512));
    EXPECT_FLOAT_EQ(game->collisionBox->getScale(), 0.7f);
    EXPECT_FALSE(game->collisionBox->isVisible());
    EXPECT_EQ(game->character->getPosition(), eng::Vec2(184, 512));
    EXPECT_EQ(game->character->getScaleX(), -1);
    EXPECT_EQ(game->closeButton->getPosition(), eng::Vec2(684, 962));
    EXPECT_FLOAT_EQ(game->closeButton->getScaleY(), 0.85f);
    EXPECT_EQ(game->moon->getPosition(), eng::Vec2(-500, -500));
    EXPECT_EQ(game->startOverlay->getPosition(), eng::Vec2(384, 512));
    EXPECT_TRUE(game->startOverlay->isVisible());
    EXPECT_FALSE(game->scorePanel->isVisible());
    EXPECT_EQ(game->getPosition(), eng::Vec2(0, 0));

    // Draw order among z 0: background layer, ground, moon, pillars, particles.
    std::vector<eng::Node*> zero;
    for (eng::Node* child : game->getChildren())
        if (child->getLocalZOrder() == 0)
            zero.push_back(child);
    const std::vector<eng::Node*> order{game->backgroundLayer, game->groundBatch, game->moon, game->pillarBatch,
                                        game->particles};
    EXPECT_EQ(zero, order);

    // Tiles: the ground overlaps by 2 units, the background alternates plain and mirrored.
    const float groundWidth = game->groundTiles[1]->getContentSize().width;
    const float backgroundWidth = game->backgroundTiles[1]->getContentSize().width;
    EXPECT_EQ(game->groundBatch->getChildrenCount(), 50u);
    EXPECT_EQ(game->backgroundBatch->getChildrenCount(), 100u);
    for (int i = 1; i <= 50; ++i)
        EXPECT_EQ(game->groundTiles[i]->getPosition(), eng::Vec2(384 + (i - 1) * (groundWidth - 2), 75)) << i;
    for (int j = 1; j <= 100; ++j) {
        EXPECT_EQ(game->backgroundTiles[j]->getPosition(), eng::Vec2(384 + (j - 1) * backgroundWidth, 512)) << j;
        EXPECT_EQ(game->backgroundTiles[j]->isFlippedX(), j % 2 == 0) << j;
    }

    // The course: 200 pillars tagged from 10000, standing and hanging in turn, 450 to 500 apart.
    EXPECT_EQ(game->nextPillarTag, 10200);
    EXPECT_EQ(game->pillarBatch->getChildrenCount(), 200u);
    float lastX = 0;
    for (int n = 1; n <= 200; ++n) {
        SCOPED_TRACE(n);
        auto* p = dynamic_cast<eng::Sprite*>(pillar(game, n));
        ASSERT_NE(p, nullptr);
        if (n % 2 == 1) {
            EXPECT_EQ(p->getAnchorPoint(), eng::Vec2(0.5f, 0));
            EXPECT_EQ(p->getPositionY(), 1);
            EXPECT_FALSE(p->isFlippedY());
        } else {
            EXPECT_EQ(p->getAnchorPoint(), eng::Vec2(0.5f, 1));
            EXPECT_TRUE(p->isFlippedY());
            EXPECT_GE(p->getPositionY(), 1024);
            EXPECT_LE(p->getPositionY(), 1124);
        }
        if (n == 1) {
            EXPECT_EQ(p->getPositionX(), 768);
        } else {
            EXPECT_GE(p->getPositionX() - lastX, 450);
            EXPECT_LE(p->getPositionX() - lastX, 500);
        }
        lastX = p->getPositionX();
    }

    // The same seed lays the same course.
    eng::Random::seed(7);
    Game* again = Game::create();
    ASSERT_NE(again, nullptr);
    for (int n = 1; n <= 200; ++n)
        ASSERT_EQ(pillar(again, n)->getPosition(), pillar(game, n)->getPosition()) << n;
}

TEST_F(FlyingTest, FirstTouchStartsTheFlightAndFlaps)
{
    Game* game = open<Game>();
    ASSERT_NE(game, nullptr);
    h().step(10);
    EXPECT_EQ(game->character->getPosition(), eng::Vec2(184, 512)) << "nothing moves while waiting";
    EXPECT_EQ(game->anchor->getPosition(), eng::Vec2(384, 512));

    pillar(game, 1)->setPositionY(-2000); // out of the way of the fall
    h().press(384, 300);
    EXPECT_EQ(game->state, 2);
    EXPECT_EQ(game->startOverlay->getPosition(), eng::Vec2(45564, 54564));
    EXPECT_FALSE(game->startOverlay->isVisible());
    EXPECT_EQ(playedCount("Other button.mp3"), 2) << "one for the start, one for the flap";
    EXPECT_EQ(playedCount("Bird (1).mp3"), 1);
    h().release(384, 300);

    // The flap: 130 up in 0.2 s (12 frames, the press frame first), then down to 0 in 1.3 s; it levels out
    // at once and noses down to 50° over 1.3 s.
    h().step(10);
    EXPECT_FLOAT_EQ(game->character->getPositionY(), 642);
    EXPECT_FLOAT_EQ(game->character->getRotation(), 50 * 12.0f / 78);
    h().step(77);
    EXPECT_GT(game->character->getPositionY(), 0) << "still falling";
    EXPECT_EQ(current<Game>(), game);
    // The moon has come on screen with the flight; the pet stays at x 184 on the screen.
    EXPECT_EQ(toWindow(game, game->moon->getPosition()), eng::Vec2(684, 812));
    EXPECT_EQ(toWindow(game, game->closeButton->getPosition()), eng::Vec2(684, 962));
    EXPECT_FLOAT_EQ(toWindow(game, game->character->getPosition()).x, 184);
    EXPECT_FLOAT_EQ(game->character->getRotation(), 50);
}

TEST_F(FlyingTest, FlapsBelowY1000OnlyAndTheFlapSoundRestsForAlmostASecond)
{
    struct HeightCase {
        const char* what;
        float y;
        bool flaps;
    } const heights[] = {
        {"just below 1000 flaps", 999.9f, true},
        {"at 1000 nothing", 1000, false},
        {"above 1000 nothing", 1100, false},
    };
    for (const HeightCase& c : heights) {
        SCOPED_TRACE(c.what);
        Game* game = open<Game>();
        ASSERT_NE(game, nullptr);
        game->character->setPositionY(c.y);
        h().press(384, 300);
        EXPECT_EQ(game->state, 2) << "the first touch starts the flight in any case";
        EXPECT_FALSE(game->startOverlay->isVisible());
        EXPECT_EQ(playedCount("Other button.mp3"), c.flaps ? 2 : 1);
        EXPECT_EQ(playedCount("Bird (1).mp3"), c.flaps ? 1 : 0);
        EXPECT_EQ(game->character->getNumberOfRunningActions(), c.flaps ? 2u : 0u);
        h().release(384, 300);
        eng::Director::getInstance()->popScene();
        h().step();
    }

    // A second flap k frames after the first: it always flaps, but the flap sound waits 0.95 s.
    struct CoolDownCase {
        const char* what;
        int frames;
        int birdSounds;
    } const coolDowns[] = {
        {"0.5 s later: silent", 30, 1},
        {"one frame short of 0.95 s: still resting", 56, 1},
        {"0.95 s later: sounds again", 57, 2},
    };
    for (const CoolDownCase& c : coolDowns) {
        SCOPED_TRACE(c.what);
        Game* game = open<Game>();
        ASSERT_NE(game, nullptr);
        h().press(384, 300);
        h().release(384, 300);
        h().step(c.frames - 2);
        h().clearRecords();
        const float before = game->character->getPositionY();
        h().press(384, 300);
        EXPECT_EQ(playedCount("Other button.mp3"), 1) << "the flap's tap sound";
        h().release(384, 300);
        h().step(10);
        EXPECT_GT(game->character->getPositionY(), before) << "it flapped";
        EXPECT_EQ(playedCount("Bird (1).mp3") + 1, c.birdSounds);
        eng::Director::getInstance()->popScene();
        h().step();
    }
}

TEST_F(FlyingTest, TheAnchorSettlesAtSevenUnitsAFrameAndTheViewFollowsIt)
{
    Game* game = open<Game>();
    ASSERT_NE(game, nullptr);
    h().press(384, 300);
    std::vector<float> xs{game->anchor->getPositionX()};
    for (int i = 0; i < 30; ++i) {
        h().step();
        xs.push_back(game->anchor->getPositionX());
        EXPECT_EQ(game->character->getPositionX(), xs.back() - 200);
        EXPECT_EQ(game->getPositionX(), 384 - xs.back());
        EXPECT_EQ(game->collisionBox->getPosition(),
                  game->character->getPosition() + eng::Vec2(35, 120));
    }
    // Frame k of the flight adds k moves' share of 7/18 each until 18 moves run side by side.
    for (int k = 1; k <= 18; ++k)
        EXPECT_NEAR(xs[k] - xs[k - 1], 7.0f * k / 18, 1e-3) << k;
    // Seven a frame, give or take the float rounding of 18 moves applied one after another: the pet stays
    // on half units, so a pillar's whole-unit centre never lies at the scoring window's edges.
    for (int k = 19; k <= 30; ++k)
        EXPECT_NEAR(xs[k] - xs[k - 1], 7, 1e-3) << k;
    EXPECT_EQ(game->backgroundLayer->getPositionX(), 5 * 31) << "the press frame flew too";
}

TEST_F(FlyingTest, APillarScoresWhenItsCentreLiesUpToSevenUnitsAhead)
{
    struct Case {
        const char* what;
        std::vector<float> ahead; // where pillars 1, 2, ... lie ahead of the pet after the next frame's move
        int score;                // after that frame
        int scoreAFrameLater;
    } const cases[] = {
        {"just passed", {-0.01f}, 0, 0},
        {"just ahead", {0.01f}, 1, 1},
        {"just inside seven", {6.99f}, 1, 1},
        {"just beyond seven: the next frame", {7.01f}, 0, 1},
        {"behind the pet", {-3}, 0, 0},
        {"two in the window: one scores, the other is passed", {2, 5}, 1, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Game* game = open<Game>();
        ASSERT_NE(game, nullptr);
        flapTap();
        reachSteadySpeed();
        h().clearRecords();
        const float nextX = game->character->getPositionX() + 7;
        for (std::size_t i = 0; i < c.ahead.size(); ++i)
            pillar(game, int(i) + 1)->setPosition(nextX + c.ahead[i], -2000); // out of the pet's way
        h().step();
        EXPECT_NEAR(game->character->getPositionX(), nextX, 1e-3);
        EXPECT_EQ(game->score, c.score);
        EXPECT_EQ(playedCount("Point.mp3"), c.score);
        ASSERT_NE(game->scoreLabel, nullptr);
        EXPECT_EQ(game->scoreLabel->getString(), c.score ? std::to_string(c.score) : "0 ");
        h().step();
        EXPECT_EQ(game->score, c.scoreAFrameLater) << "a pillar scores once";
        eng::Director::getInstance()->popScene();
        h().step();
    }
}

TEST_F(FlyingTest, TheBestScoreIsStoredAndFlushedTheMomentItIsBeaten)
{
    struct Case {
        const char* what;
        int stored, scoreBefore;
        int storedAfter;
    } const cases[] = {
        {"first point on a fresh store", 0, 0, 1},
        {"equalling the best stores nothing", 5, 4, 5},
        {"beating it stores at once", 5, 5, 6},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        store()->setIntegerForKey(Game::kHighScoreKey, c.stored);
        store()->flush();
        Game* game = open<Game>();
        ASSERT_NE(game, nullptr);
        ASSERT_NE(game->highScoreLabel, nullptr);
        EXPECT_EQ(game->highScoreLabel->getString(), std::to_string(c.stored));
        flapTap();
        reachSteadySpeed();
        game->score = c.scoreBefore;
        pillar(game, 1)->setPosition(game->character->getPositionX() + 10, -2000);
        h().step();
        EXPECT_EQ(game->score, c.scoreBefore + 1);
        EXPECT_EQ(store()->getIntegerForKey(Game::kHighScoreKey), c.storedAfter);
        EXPECT_EQ(valueOnDisk(Game::kHighScoreKey), std::to_string(c.storedAfter));
        ASSERT_NE(game->highScoreLabel, nullptr);
        EXPECT_EQ(game->highScoreLabel->getString(), std::to_string(c.storedAfter));
        eng::Director::getInstance()->popScene();
        h().step();
    }
}

TEST_F(FlyingTest, AutopilotFlightScoresEachPassedPillarOnce)
{
    Game* game = open<Game>();
    ASSERT_NE(game, nullptr);
    flapTap();
    autopilot(game, 60 * 20);
    ASSERT_EQ(current<Game>(), game) << "the autopilot flies through the gaps";
    int passed = 0;
    for (int n = 1; n <= 200; ++n)
        if (pillar(game, n)->getPositionX() <= game->character->getPositionX())
            ++passed;
    EXPECT_GT(passed, 10);
    EXPECT_EQ(game->score, passed);
    EXPECT_EQ(playedCount("Point.mp3"), passed);
    EXPECT_EQ(store()->getIntegerForKey(Game::kHighScoreKey), passed);
}

TEST_F(FlyingTest, ACrashPutsAFreshGameInItsPlaceOverTheRoom)
{
    struct Case {
        const char* what;
        bool pillar, ground, inScoringWindow;
    } const cases[] = {
        {"by a pillar", true, false, false},
        {"by the ground", false, true, false},
        {"by both in one frame", true, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Game* game = open<Game>();
        ASSERT_NE(game, nullptr);
        const eng::RefPtr<Game> keep(game); // read after the crash has replaced it
        flapTap();
        reachSteadySpeed();
        // Next frame's box: the pet moves 7 on; its y is the flap's.
        const eng::Vec2 nextBox = game->collisionBox->getPosition() + eng::Vec2(7, 0);
        if (c.ground) {
            game->character->stopAllActions();
            game->character->setPositionY(0);
        }
        if (c.pillar)
            pillar(game, 1)->setPosition(nextBox.x, c.ground ? 60 : nextBox.y - 100);
        if (c.inScoringWindow)
            pillar(game, 3)->setPosition(game->character->getPositionX() + 10, -2000);
        h().clearRecords();
        h().step();
        EXPECT_EQ(playedCount("Level fail  (1).mp3"), 1);
        EXPECT_EQ(playedCount("Point.mp3"), 0);
        EXPECT_EQ(game->score, 0);
        Game* fresh = current<Game>();
        ASSERT_NE(fresh, nullptr);
        EXPECT_NE(fresh, game);
        EXPECT_EQ(fresh->state, 1);
        EXPECT_EQ(eng::Director::getInstance()->getSceneCount(), 2u) << "the room stays below";
        h().step(30);
        EXPECT_EQ(fresh->character->getPosition(), eng::Vec2(184, 512)) << "the new game waits";
        eng::Director::getInstance()->popScene();
        h().step();
        EXPECT_EQ(scene(), "CareView");
    }

    // Without touches after the first flap the pet lands 1.5 s later and that ends the flight.
    Game* game = open<Game>();
    ASSERT_NE(game, nullptr);
    const eng::RefPtr<Game> keep(game); // read after the crash has replaced it
    pillar(game, 1)->setPositionY(-2000);
    h().press(384, 300); // the fall's 90th step is the 89th frame after this one
    h().step(88);
    EXPECT_EQ(current<Game>(), game);
    EXPECT_GT(game->character->getPositionY(), 0);
    h().step();
    EXPECT_EQ(game->character->getPositionY(), 0);
    EXPECT_NE(current<Game>(), game);
    EXPECT_EQ(playedCount("Level fail  (1).mp3"), 1);
}

TEST_F(FlyingTest, TheCloseButtonAndTheBackKeyLeave)
{
    // Close before the first touch: the game never starts.
    Game* game = open<Game>();
    ASSERT_NE(game, nullptr);
    const eng::RefPtr<Game> keep(game); // read after it has left
    tapAt(game, game->closeButton->getPosition());
    EXPECT_EQ(scene(), "CareView");
    EXPECT_EQ(game->state, 1);
    EXPECT_EQ(played(), std::vector<std::string>{"Other button.mp3"});

    // Close in flight: the button has moved with the anchor and shows at the same place.
    game = open<Game>();
    ASSERT_NE(game, nullptr);
    flapTap();
    h().step(30);
    h().tap(684, 962);
    EXPECT_EQ(scene(), "CareView");

    // The back key listens from 1 s on and stops all effects.
    game = open<Game>();
    ASSERT_NE(game, nullptr);
    h().back();
    EXPECT_EQ(current<Game>(), game) << "no back key in the first second";
    h().step(60);
    h().clearRecords();
    h().back();
    EXPECT_EQ(scene(), "CareView");
    EXPECT_EQ(h().stopAllEffectsCount(), 1);

    // A close and a crash in one frame pop the game only, and no fresh game comes.
    game = open<Game>();
    ASSERT_NE(game, nullptr);
    flapTap();
    reachSteadySpeed();
    game->character->stopAllActions();
    game->character->setPositionY(0);
    h().clearRecords();
    h().press(684, 962);
    EXPECT_EQ(scene(), "CareView");
    EXPECT_EQ(eng::Director::getInstance()->getSceneCount(), 1u);
    EXPECT_EQ(playedCount("Level fail  (1).mp3"), 0);
    h().release(684, 962);
}

// A pack without the pet's skeleton: the game cannot be set up, and its scene comes empty as every screen's
// does, never missing.
TEST(FlyingWithoutThePet, TheSceneComesEmpty)
{
    char pattern[] = "/tmp/tobble-nofly-XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    const std::filesystem::path dir = pattern;
    for (const auto& entry : std::filesystem::directory_iterator(TOBBLE_ASSET_DIR))
        if (entry.path().filename() != "TobbleFly.json")
            std::filesystem::create_symlink(entry.path(), dir / entry.path().filename());
    {
        eng::HarnessConfig config = gameHarnessConfig();
        config.assetDir = dir.string();
        eng::Harness h(config);
        ASSERT_TRUE(h.launched());
        eng::Scene* scene = Game::createScene();
        ASSERT_NE(scene, nullptr);
        EXPECT_TRUE(scene->getChildren().empty());
    }
    std::error_code ignored;
    std::filesystem::remove_all(dir, ignored);
}

} // namespace
