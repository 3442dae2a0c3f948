// The football game: its set-up and world, the waiting ball, kicks, the start of the ground sound, the pull
// above 1400 units, a ball lost over a side wall, the drifting clouds and the ways out.
#include "MiniGameFixture.h"

#include "minigames/Foot_ball.h"
#include "platform/engine/Sprite.h"

#include <box2d/box2d.h>

#include <cmath>
#include <cstdio>

namespace {

using Game = Foot_ball;

constexpr float kMetre = Game::kPixelsPerMetre;
// The kick's lift in one 1/60 s step, less the ball's own gravity in that step (m/s).
constexpr float kKickLift = (1000.0f - 10 * 4.4f) / 60;

class FootballTest : public MiniGameTest {
protected:
    // The ball body's position in design units.
    static eng::Vec2 ballAt(Game* game)
    {
        const b2Vec2 p = game->ballBody->GetPosition();
        return eng::Vec2(p.x * kMetre, p.y * kMetre);
    }
    // Puts the ball at `p` (design units), awake and moving at `v` (m/s).
    static void placeBall(Game* game, eng::Vec2 p, b2Vec2 v = b2Vec2(0, 0))
    {
        game->ballBody->SetEnabled(true);
        game->ballBody->SetTransform(b2Vec2(p.x / kMetre, p.y / kMetre), 0);
        game->ballBody->SetLinearVelocity(v);
        game->ballBody->SetAwake(true);
    }
    // A tap `dx` units right of the ball sprite's centre: the press (the kick, 1 frame), then the release.
    void kickAt(Game* game, float dx)
    {
        const eng::Vec2 p = game->ball->getPosition() + eng::Vec2(dx, 0);
        pressAt(game, p);
        releaseAt(game, p);
    }
    static std::string kickLine(float dx)
    {
        char line[160];
        std::snprintf(line, sizeof line, "X_Force %f X_MULTIPLIER 15, MAX_FORCE 1000 X_Force*X_MULTIPLIER %f", dx,
                      dx * 15);
        return line;
    }
};

TEST_F(FootballTest, SetUpLaysOutTheSkyAndBuildsTheWorld)
{
    Game* game = open<Game>();
    ASSERT_NE(game, nullptr);
    EXPECT_EQ(h().hostCalls(), std::vector<std::string>{"GoogleAnalytics.sendScreen(Pellorin : BathView)"});
    EXPECT_EQ(game->started, 0);
    EXPECT_EQ(game->background->getPosition(), eng::Vec2(384, 512));
    EXPECT_EQ(game->closeButton->getPosition(), eng::Vec2(684, 957));
    EXPECT_FLOAT_EQ(game->closeButton->getScaleY(), 0.85f);
    EXPECT_EQ(game->closeButton->getLocalZOrder(), 50);
    EXPECT_EQ(game->ball->getPosition(), eng::Vec2(384, 512));
    EXPECT_EQ(game->ball->getLocalZOrder(), 2);

    b2Body* body = game->ballBody;
    ASSERT_NE(body, nullptr);
    EXPECT_EQ(body->GetType(), b2_dynamicBody);
    EXPECT_FALSE(body->IsEnabled());
    EXPECT_FALSE(body->IsAwake());
    EXPECT_TRUE(body->IsBullet());
    EXPECT_FLOAT_EQ(body->GetGravityScale(), 4.4f);
    EXPECT_EQ(body->GetUserData().pointer, reinterpret_cast<uintptr_t>(game->ball));
    EXPECT_EQ(game->ballFixture->GetShape()->m_radius, 3.0f);
    EXPECT_EQ(game->ballFixture->GetDensity(), 10);
    EXPECT_EQ(game->ballFixture->GetFriction(), 0.5f);
    EXPECT_EQ(game->ballFixture->GetRestitution(), 0.5f);
    EXPECT_EQ(game->world->GetGravity(), b2Vec2(0, -10));
    EXPECT_TRUE(game->world->GetAllowSleeping());
    EXPECT_TRUE(game->world->GetContinuousPhysics());

    // The walls and the ground: static boxes, in design units (centre, half sizes).
    struct Wall {
        const char* what;
        float x, y, halfWidth, halfHeight;
    } const walls[] = {
        {"left wall", 0, 0, 10, 2048},
        {"right wall", 768, 0, 10, 2048},
        {"ground", 0, 10, 768, 5},
    };
    std::vector<const b2Fixture*> found;
    for (b2Body* b = game->world->GetBodyList(); b; b = b->GetNext())
        if (b->GetType() == b2_staticBody)
            found.push_back(b->GetFixtureList());
    ASSERT_EQ(found.size(), 3u);
    for (const Wall& w : walls) {
        SCOPED_TRACE(w.what);
        const b2Fixture* match = nullptr;
        for (const b2Fixture* f : found) {
            const b2AABB box = f->GetAABB(0);
            const b2Vec2 c = box.GetCenter(), e = box.GetExtents();
            // Box2D pads every polygon by its skin radius (0.01 m).
            if (std::abs(c.x * kMetre - w.x) < 0.5f && std::abs(c.y * kMetre - w.y) < 0.5f &&
                std::abs(e.x * kMetre - w.halfWidth) < 0.5f && std::abs(e.y * kMetre - w.halfHeight) < 0.5f)
                match = f;
        }
        ASSERT_NE(match, nullptr);
        EXPECT_EQ(match->GetDensity(), 1);
        EXPECT_EQ(match->GetFriction(), 1);
        EXPECT_EQ(match->GetRestitution(), 0.5f);
        if (std::string(w.what) == "ground") {
            EXPECT_EQ(match, game->groundFixture);
        }
    }
}

TEST_F(FootballTest, TheBallWaitsAndTouchesBesideItDoNothing)
{
    Game* game = open<Game>();
    ASSERT_NE(game, nullptr);
    h().step(120);
    EXPECT_EQ(game->ball->getPosition(), eng::Vec2(384, 512));
    EXPECT_EQ(ballAt(game), eng::Vec2(384, 512));

    const eng::Vec2 beside[] = {{384, 300}, {600, 512}, {384 + 97, 512}, {384, 512 - 97}, {100, 900}};
    h().clearRecords();
    for (eng::Vec2 p : beside) {
        tapAt(game, p);
        h().step(10);
    }
    EXPECT_TRUE(played().empty());
    EXPECT_FALSE(game->ballBody->IsEnabled());
    EXPECT_EQ(game->ball->getPosition(), eng::Vec2(384, 512));
    EXPECT_FALSE(h().logContains("X_Force"));
}

TEST_F(FootballTest, AKickPushesTheBallAwayFromTheTappedSideAndSpinsIt)
{
    struct Case {
        const char* what;
        float dx;
        int sign; // of dx: the spin's; the push goes the other way
    } const cases[] = {
        {"left half pushes right, turns clockwise", -50, -1},
        {"centre kicks straight up", 0, 0},
        {"right half pushes left, turns anticlockwise", 50, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Game* game = open<Game>();
        ASSERT_NE(game, nullptr);
        kickAt(game, c.dx);
        EXPECT_TRUE(game->ballBody->IsEnabled());
        EXPECT_TRUE(h().logContains(kickLine(c.dx)));
        EXPECT_EQ(playedCount("Other button.mp3"), 1);
        EXPECT_EQ(playedCount("tap button.mp3"), 1);
        h().step(3);
        const b2Vec2 v = game->ballBody->GetLinearVelocity();
        EXPECT_GT(v.y, 0);
        if (c.sign == 0) {
            EXPECT_EQ(v.x, 0);
            EXPECT_EQ(game->ballBody->GetAngularVelocity(), 0);
        } else {
            EXPECT_EQ(v.x > 0, c.sign < 0);
            EXPECT_EQ(game->ballBody->GetAngularVelocity() > 0, c.sign > 0);
            // Box2D turns anticlockwise for a positive angle, the sprite clockwise for a positive rotation.
            EXPECT_EQ(game->ball->getRotation() < 0, c.sign > 0);
        }
        eng::Director::getInstance()->popScene();
        h().step();
    }
}

TEST_F(FootballTest, KickFromTheRightOfCentreLandsWhereBox2DPutsIt)
{
    Game* game = open<Game>();
    ASSERT_NE(game, nullptr);
    tapAt(game, eng::Vec2(434, 512)); // the kick and the first step in the press frame, then the release frame
    EXPECT_TRUE(h().logContains("X_Force 50.000000 X_MULTIPLIER 15, MAX_FORCE 1000 X_Force*X_MULTIPLIER 750.000000"));
    h().step(28);
    EXPECT_NEAR(game->ball->getPositionX(), 184, 0.05);
    EXPECT_NEAR(game->ball->getPositionY(), 596.8, 0.05);
}

TEST_F(FootballTest, AFallingBallStopsDeadBeforeTheKickARisingOneKeepsItsSpeed)
{
    struct Case {
        const char* what;
        b2Vec2 before;
        b2Vec2 after;
    } const cases[] = {
        {"falling, also sideways: stopped, then kicked", b2Vec2(4, -6), b2Vec2(0, kKickLift)},
        {"rising: the kick comes on top", b2Vec2(4, 6), b2Vec2(4, 6 + kKickLift)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Game* game = open<Game>();
        ASSERT_NE(game, nullptr);
        kickAt(game, 0);
        h().step(30);
        placeBall(game, eng::Vec2(384, 600), c.before);
        game->ballBody->SetAngularVelocity(0);
        game->ball->setPosition(384, 600); // the sprite follows the body at the end of the frame
        pressAt(game, eng::Vec2(384, 600));
        const b2Vec2 v = game->ballBody->GetLinearVelocity();
        EXPECT_NEAR(v.x, c.after.x, 1e-4);
        EXPECT_NEAR(v.y, c.after.y, 1e-4);
        releaseAt(game, eng::Vec2(384, 600));
        eng::Director::getInstance()->popScene();
        h().step();
    }
}

TEST_F(FootballTest, TheGroundSoundIsArmedAboutAThirdOfASecondAfterTheFirstKick)
{
    Game* game = open<Game>();
    ASSERT_NE(game, nullptr);
    kickAt(game, 0);
    // The ball put on the ground at once: in contact, but the sound is not armed yet.
    placeBall(game, eng::Vec2(384, 15 + 96));
    int framesToStart = 0;
    while (game->started == 0 && framesToStart < 60) {
        h().clearRecords();
        h().step();
        ++framesToStart;
        if (game->started == 0) {
            EXPECT_EQ(playedCount("volleyball down.mp3"), 0) << "frame " << framesToStart;
        }
    }
    // Kicked in the press frame, armed by the 0.3 s timer: 18 frames from the press on.
    EXPECT_EQ(framesToStart, 18 - 2);

    // From then on, once a frame while Box2D keeps the ball-ground contact, resting included.
    h().clearRecords();
    h().step(5 * 60);
    EXPECT_FALSE(game->ballBody->IsAwake()) << "the ball has come to rest";
    EXPECT_EQ(playedCount("volleyball down.mp3"), 5 * 60);

    // Later kicks do not disarm it, and a ball high in the air makes no ground sound.
    kickAt(game, 0);
    EXPECT_EQ(game->started, 1);
    placeBall(game, eng::Vec2(384, 700));
    h().clearRecords();
    h().step(5);
    EXPECT_EQ(playedCount("volleyball down.mp3"), 0);
}

TEST_F(FootballTest, ABallAbove1400UnitsIsPulledDown)
{
    struct Case {
        const char* what;
        float y;
        bool pulled;
    } const cases[] = {
        {"below 1400: gravity only", 1300, false},
        {"above 1400: gravity and the pull", 1500, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Game* game = open<Game>();
        ASSERT_NE(game, nullptr);
        placeBall(game, eng::Vec2(384, c.y));
        h().step(2); // the pull is asked for after the first step and acts in the second
        const float mass = game->ballBody->GetMass();
        const float want = -2 * 44.0f / 60 - (c.pulled ? 200 / mass / 60 : 0);
        EXPECT_NEAR(game->ballBody->GetLinearVelocity().y, want, 1e-5);
        eng::Director::getInstance()->popScene();
        h().step();
    }
}

TEST_F(FootballTest, ABallPastASideWallWaitsInTheMiddleAgain)
{
    struct Case {
        const char* what;
        float x;
        bool returns;
    } const cases[] = {
        {"beyond the left wall", -20, true},
        {"beyond the right wall", 790, true},
        {"between the walls, left", 150, false},
        {"between the walls, right", 618, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Game* game = open<Game>();
        ASSERT_NE(game, nullptr);
        kickAt(game, 0);
        h().step(30);
        ASSERT_EQ(game->started, 1);
        placeBall(game, eng::Vec2(c.x, 3000), b2Vec2(0, 5));
        h().step();
        EXPECT_EQ(game->ball->getPosition() == eng::Vec2(384, 512), c.returns);
        EXPECT_EQ(!game->ballBody->IsEnabled(), c.returns);
        EXPECT_EQ(game->started, c.returns ? 0 : 1);
        if (c.returns) {
            EXPECT_EQ(ballAt(game), eng::Vec2(384, 512));
            EXPECT_EQ(game->ballBody->GetLinearVelocity(), b2Vec2(0, 0));
            h().step(60);
            EXPECT_EQ(game->ball->getPosition(), eng::Vec2(384, 512)) << "waiting again";
            kickAt(game, 0);
            EXPECT_TRUE(game->ballBody->IsEnabled());
            h().step(20);
            EXPECT_EQ(game->started, 1) << "the kick starts the game again";
        }
        eng::Director::getInstance()->popScene();
        h().step();
    }

    // Taps on the ball's left edge every 0.1 s while any of it shows lift it above the walls' tops (2048) and
    // out over the left wall; it comes back to wait.
    Game* game = open<Game>();
    ASSERT_NE(game, nullptr);
    bool left = false;
    for (int frame = 0; frame < 60 * 30 && !left; frame += 6) {
        const eng::Vec2 p = game->ball->getPosition();
        if (p.y - 96 < 1024 && p.x > 95)
            kickAt(game, -95);
        else
            h().step(2);
        h().step(4);
        left = game->ballBody->IsEnabled() == false && frame > 0;
    }
    EXPECT_TRUE(left);
    EXPECT_EQ(game->ball->getPosition(), eng::Vec2(384, 512));
}

TEST_F(FootballTest, CloudsDriftAcrossAndStartAgain)
{
    Game* game = open<Game>();
    ASSERT_NE(game, nullptr);
    EXPECT_EQ(game->clouds[0]->getPosition(), eng::Vec2(900, 950));
    EXPECT_EQ(game->clouds[1]->getPosition(), eng::Vec2(900, 850));
    EXPECT_EQ(game->clouds[2]->getPosition(), eng::Vec2(-250, 800));
    h().stepSeconds(10);
    EXPECT_NEAR(game->clouds[0]->getPositionX(), 900 - 1150 * 10.0f / 20, 1);
    EXPECT_NEAR(game->clouds[1]->getPositionX(), 900 - 1150 * 10.0f / 25, 1);
    EXPECT_NEAR(game->clouds[2]->getPositionX(), -250 + 1150 * 10.0f / 30, 1);
    h().stepSeconds(10);
    EXPECT_NEAR(game->clouds[0]->getPositionX(), 900, 1) << "round again after 20 s";
    EXPECT_EQ(game->clouds[0]->getPositionY(), 950);
}

TEST_F(FootballTest, TheCloseButtonAndTheBackKeyLeave)
{
    Game* game = open<Game>();
    ASSERT_NE(game, nullptr);
    tapAt(game, eng::Vec2(684, 957));
    EXPECT_EQ(scene(), "CareView");
    EXPECT_EQ(played(), std::vector<std::string>{"Other button.mp3"});

    game = open<Game>();
    ASSERT_NE(game, nullptr);
    h().back();
    EXPECT_EQ(current<Game>(), game) << "no back key in the first second";
    h().step(60);
    h().clearRecords();
    h().back();
    EXPECT_EQ(scene(), "CareView");
    EXPECT_EQ(h().stopAllEffectsCount(), 1);
}

} // namespace
