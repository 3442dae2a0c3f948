// The jumping game over the living room: its set-up, tilting, the landing test, the fall and the restart,
// recycling plates, the ways out and the accelerometer listener's life.
#include "MiniGameFixture.h"

#include "frame/SceneToolkit.h"
#include "minigames/JumpingGame.h"
#include "platform/base/RefPtr.h"
#include "platform/engine/EventDispatcher.h"
#include "platform/engine/EventListenerAcceleration.h"
#include "platform/engine/Layer.h"
#include "platform/engine/ParticleSystemQuad.h"
#include "platform/engine/Sprite.h"
#include "platform/engine/Touch.h"
#include "platform/host/Device.h"
#include "platform/render/TextureCache.h"

#include <string>

namespace {

constexpr int kFirst = JumpingGame::kFirstPlateTag;

// Plates are children of plateLayer with rising tags from kFirstPlateTag. Tilting forwards moves
// the layer down and not the pumpkin, so a plate's place on the screen is its own position plus
// that of the layer.
class JumpingGameTest : public MiniGameTest {
protected:
    void SetUp() override
    {
        MiniGameTest::SetUp();
        game = open<JumpingGame>();
        ASSERT_NE(game, nullptr);
    }
    // A fresh game, for tables whose cases each need one.
    void restart()
    {
        TearDown();
        SetUp();
    }

    eng::Node* plate(int tag) const { return game->plateLayer->getChildByTag(tag); }
    bool hasTiltListener() const
    {
        return game->getEventDispatcher()->hasEventListener(eng::EventListenerAcceleration::LISTENER_ID);
    }
    // Runs frames until "fall down" is logged, at most `seconds`; the seconds it took, or -1.
    double secondsUntilFall(double seconds)
    {
        // Reads the log and not the state, so it reports a fall logged earlier as one at the first
        // frame. 1.5 s allow 90 frames.
        for (int f = 1; f <= int(seconds * 60); ++f) {
            h().step();
            if (h().logContains("fall down"))
                return f / 60.0;
        }
        return -1;
    }

    JumpingGame* game = nullptr;
};

TEST_F(JumpingGameTest, SetUpLaysFourPlatesAndPutsThePumpkinOnTheFirst)
{
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        eng::Node* p = plate(kFirst + i);
        ASSERT_NE(p, nullptr);
        // Heights are 200, 500, 800 and 1100, which makes 1400 the height for the next plate, with
        // tag kFirst + 4.
        EXPECT_FLOAT_EQ(p->getPositionY(), 200.0f + 300.0f * float(i));
        // The side is drawn at random, so either column is accepted, and tests that need the
        // starting x read it from the game.
        EXPECT_TRUE(p->getPositionX() == 200 || p->getPositionX() == 500) << p->getPositionX();
        ASSERT_EQ(p->getChildrenCount(), 1u) << "the reflection";
        eng::Node* reflection = p->getChildren()[0];
        EXPECT_EQ(reflection->getLocalZOrder(), -1);
        EXPECT_EQ(reflection->getPosition(),
                  eng::Vec2(p->getContentSize().width / 2, p->getContentSize().height / 2));
    }
    EXPECT_EQ(game->plateLayer->getChildrenCount(), 4u);
    EXPECT_EQ(game->lowestLivePlate, kFirst);
    EXPECT_EQ(game->nextPlateTag, kFirst + 4);
    EXPECT_FLOAT_EQ(game->nextPlateHeight, 1400);
    EXPECT_EQ(game->plateLayer->getLocalZOrder(), 2);
    EXPECT_EQ(game->pumpkin->getLocalZOrder(), 3);
    EXPECT_FLOAT_EQ(game->pumpkin->getPositionX(), plate(kFirst)->getPositionX());
    EXPECT_NE(game->pumpkin->getActionByTag(JumpingGame::kHopTag), nullptr);
    EXPECT_EQ(game->closeButton->getPosition(), eng::Vec2(700, 940));
    EXPECT_FLOAT_EQ(game->closeButton->getScaleY(), 0.85f);
    EXPECT_TRUE(eng::Device::isAccelerometerEnabled());
    EXPECT_TRUE(hasTiltListener());
    auto* water = dynamic_cast<eng::ParticleSystemQuad*>(game->background->getChildren().at(0));
    ASSERT_NE(water, nullptr);
    EXPECT_EQ(water->getPlistFile(), "waterWave.plist");
    EXPECT_EQ(water->getPosition(), eng::Vec2(384, 512));
}

// One hop takes 1.2 s. The steps of 1.2, 0.2 and 3.4 s add up to 4.8 s or four hops, hence four
// jump sounds and four landings at y 200.
TEST_F(JumpingGameTest, WithoutTiltThePumpkinLandsOnTheFirstPlateAfterEveryHop)
{
    h().stepSeconds(1.2);
    EXPECT_EQ(playedCount("jump.mp3"), 1);
    // Read in the moment of landing, when the bounce has hardly begun; 0.2 s later the plate is
    // near its largest scale of 1.2.
    const float bounced = plate(kFirst)->getScale();
    h().stepSeconds(0.2);
    EXPECT_GT(plate(kFirst)->getScale(), bounced) << "the plate it lands on bounces";
    EXPECT_NEAR(plate(kFirst)->getScale(), 1.2, 0.02);
    h().stepSeconds(3.4);
    EXPECT_EQ(playedCount("jump.mp3"), 4);
    EXPECT_EQ(h().logCount("p y=200.000000"), 4);
    EXPECT_FALSE(h().logContains("fall down"));
    EXPECT_FLOAT_EQ(plate(kFirst)->getScale(), 1);
}

TEST_F(JumpingGameTest, AReadingMovesThePumpkinSidewaysAndThePlatesOnlyDown)
{
    struct Case {
        const char* what;
        double x, y;
        float dx, dLayerY;
    };
    // One unit of a reading is worth 50 units on the screen: x 0.4 moves the pumpkin by 20, and y
    // 0.3 moves the plates down by 15. A negative y discards the whole reading, so in the first
    // row even the x of 0.5 has no effect.
    const Case kCases[] = {
        {"a negative y does nothing", 0.5, -0.1, 0, 0},
        {"y of 0 moves x only", 0.4, 0, 20, 0},
        {"left and forwards", -0.2, 0.3, -10, -15},
        {"forwards only", 0, 1.0, 0, -50},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.what);
        restart();
        const float x = game->pumpkin->getPositionX();
        h().accelerate(c.x, c.y, 0);
        // The move is eased over a short time, and 0.2 s let it finish before the positions are
        // compared.
        h().stepSeconds(0.2);
        EXPECT_NEAR(game->pumpkin->getPositionX(), x + c.dx, 1e-3);
        EXPECT_NEAR(game->plateLayer->getPositionY(), c.dLayerY, 1e-3);
        EXPECT_FLOAT_EQ(game->plateLayer->getPositionX(), 0);
    }
}

TEST_F(JumpingGameTest, ThePumpkinWrapsFromOneEdgeToTheOtherOnTheNextReading)
{
    struct Case {
        float from, to;
    };
    // The limits themselves do not wrap: 768 and 0 stay, while 770 comes back at 0 and -5 at 768.
    const Case kCases[] = {{770, 0}, {768, 768}, {-5, 768}, {0, 0}};
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.from);
        game->pumpkin->setPositionX(c.from);
        // A reading of zero passes the test for a negative y and adds no movement, so what changes
        // is the wrap alone.
        h().accelerate(0, 0, 0);
        EXPECT_FLOAT_EQ(game->pumpkin->getPositionX(), c.to);
    }
}

TEST_F(JumpingGameTest, ThePumpkinLandsInsideTheBoxEdgesIncludedOnlyBelow500)
{
    struct Case {
        const char* what;
        eng::Vec2 pumpkin, plate;
        bool lands;
    };
    // The box reaches 100 units to the sides of the plate's centre and 120 up and down, so for a
    // plate at (300, 200) it spans x 200 to 400 and y 80 to 320. Where the pumpkin's own position
    // lies decides. A plate at y 500 or higher does not count, even with the pumpkin right on it.
    const Case kCases[] = {
        {"on the plate", {300, 200}, {300, 200}, true},
        {"on the right edge", {400, 200}, {300, 200}, true},
        {"past the right edge", {400.5f, 200}, {300, 200}, false},
        {"on the left edge", {200, 200}, {300, 200}, true},
        {"on the top edge", {300, 320}, {300, 200}, true},
        {"above the top edge", {300, 320.5f}, {300, 200}, false},
        {"on the bottom edge", {300, 80}, {300, 200}, true},
        {"plate just below 500", {300, 499.5f}, {300, 499.5f}, true},
        {"plate at 500", {300, 500}, {300, 500}, false},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.what);
        // A miss ends the game for good, so `alive` could not come back to true for the next row.
        restart();
        // The other plates are out of reach: the next lies at y 500, where no plate counts.
        game->pumpkin->setPosition(c.pumpkin);
        plate(kFirst)->setPosition(c.plate);
        // Called directly, in place of waiting for the end of a hop, so the positions set above
        // are the ones tested.
        game->CheckIntersect();
        EXPECT_EQ(game->alive, c.lands);
        EXPECT_EQ(h().logContains("fall down"), !c.lands);
    }
}

TEST_F(JumpingGameTest, AMissedLandingFallsIntoTheWaterAndAFreshGameFollows2SecondsLater)
{
    // 2.5 * 50 = 125 is more than the 100 units from the plate's centre to its edge, so the first
    // landing misses.
    h().accelerate(2.5, 0, 0); // 125 units sideways: off the plate
    const double fellAt = secondsUntilFall(1.5);
    // The restart is counted from this frame. 2.0 s are 120 frames, so the old game must still be
    // there after 118 and be replaced four frames later.
    const long long fellOnFrame = h().frames();
    EXPECT_NEAR(fellAt, 1.2, 2.0 / 60);
    EXPECT_FALSE(game->alive);
    EXPECT_EQ(playedCount("Pumkin fall in water Splash.mp3"), 1);
    EXPECT_EQ(game->pumpkin->getOpacity(), 150);
    EXPECT_EQ(game->pumpkin->getLocalZOrder(), 0);
    eng::Sprite* splash = nullptr;
    // The splash has no tag or member to find it by, so it is recognised by its z-order of 5.
    for (eng::Node* child : game->getChildren())
        if (child->getLocalZOrder() == 5)
            splash = dynamic_cast<eng::Sprite*>(child);
    ASSERT_NE(splash, nullptr);
    EXPECT_NEAR(splash->getPositionX(), game->pumpkin->getPositionX(), 1e-3);
    EXPECT_NEAR(splash->getPositionY(), game->pumpkin->getPositionY(), 1e-3);
    // Keeps the sprite alive after it has removed itself, so that its missing parent can be read.
    eng::RefPtr<eng::Sprite> splashKept(splash);

    // At 0.25 s the third image is showing, and after 0.25 + 0.6 = 0.85 s all eight have run,
    // which fits about 0.1 s for each.
    h().stepSeconds(0.25);
    EXPECT_FLOAT_EQ(game->pumpkin->getScale(), 0.5f);
    EXPECT_EQ(splash->getTexture(), eng::TextureCache::getInstance()->addImage("jumpingpig_water_3.png"));
    h().stepSeconds(0.6);
    EXPECT_EQ(splash->getParent(), nullptr) << "the splash removes itself after its eight frames";

    // Nothing moves any more: no hop, no tilt, no plate recycling.
    const eng::Vec2 still = game->pumpkin->getPosition();
    h().accelerate(1.0, 1.0, 0);
    // Puts the first plate at 200 - 400 = -200, below the screen, where a running game would
    // recycle it. After the fall lowestLivePlate stays as it is.
    game->plateLayer->setPositionY(-400);
    h().stepSeconds(0.5);
    EXPECT_EQ(game->pumpkin->getPosition(), still);
    EXPECT_EQ(game->lowestLivePlate, kFirst);
    EXPECT_EQ(playedCount("jump.mp3"), 1);
    EXPECT_EQ(h().logCount("fall down"), 1);

    const eng::RefPtr<JumpingGame> old(game); // kept, so the fresh game cannot take its address
    while (h().frames() < fellOnFrame + 118)
        h().step();
    EXPECT_EQ(current<JumpingGame>(), old.get()) << "not before 2.0 s";
    h().step(4);
    JumpingGame* fresh = current<JumpingGame>();
    ASSERT_NE(fresh, nullptr);
    EXPECT_NE(fresh, old.get());
    EXPECT_TRUE(fresh->alive);
    EXPECT_EQ(fresh->plateLayer->getChildrenCount(), 4u);
    eng::Director::getInstance()->popScene();
    h().step();
    EXPECT_EQ(scene(), "CareView") << "the room stays below the restarted game";
}

TEST_F(JumpingGameTest, LeavingWithin2SecondsOfAFallCancelsTheRestart)
{
    for (const bool byBackKey : {false, true}) {
        SCOPED_TRACE(byBackKey ? "back key" : "close button");
        restart();
        h().accelerate(2.5, 0, 0);
        ASSERT_GT(secondsUntilFall(1.5), 0);
        h().stepSeconds(0.5);
        if (byBackKey)
            h().back();
        else
            tapAt(game, game->closeButton->getPosition());
        EXPECT_EQ(scene(), "CareView");
        // 0.5 + 2.5 = 3 s after the fall, well past the 2 s at which a restart still pending would
        // have replaced the room.
        h().stepSeconds(2.5);
        EXPECT_EQ(scene(), "CareView");
    }
}

TEST_F(JumpingGameTest, PlatesBelowTheScreenLeavePlaySeveralInOneFrame)
{
    // The layer's shift puts the plates at -950, -650, -350 and -50, so all four must go within
    // the one frame that follows.
    game->plateLayer->setPositionY(-1150); // plates 5000 to 5003 at y -950 to -50 on the screen
    h().step();
    EXPECT_EQ(game->lowestLivePlate, kFirst + 4);
    EXPECT_EQ(game->nextPlateTag, kFirst + 8);
    // Four new plates continue the row at 1400, 1700, 2000 and 2300, and the next would be at
    // 2600. On the shifted screen they lie at 250 to 1150, so none of them is due to leave yet.
    EXPECT_FLOAT_EQ(game->nextPlateHeight, 2600);
    EXPECT_EQ(game->plateLayer->getChildrenCount(), 8u) << "plates out of play stay in the layer";
    for (int tag = kFirst + 4; tag < kFirst + 8; ++tag)
        EXPECT_GE(game->platePosition(tag).y, 0) << tag;
}

TEST_F(JumpingGameTest, TheCloseButtonActsWhenATouchEndsOnItWithAPulse)
{
    const eng::Vec2 close = game->closeButton->getPosition();
    pressAt(game, close);
    moveTo(game, close);
    EXPECT_EQ(scene(), "JumpingGame") << "not when the touch begins";
    h().clearRecords();
    // A new object starts with one reference and RefPtr adds its own, so the release below leaves
    // the pointer as the sole owner.
    eng::RefPtr<eng::Touch> touch(new eng::Touch());
    touch->release();
    touch->setTouchInfo(0, toWindow(game, close), eng::Vec2());
    // Called directly so that no frame runs before the checks. The button's pulse can then still
    // be seen; the next step takes the game off the stage.
    game->onTouchEnded(touch.get(), nullptr);
    EXPECT_EQ(playedCount("Other button.mp3"), 1);
    EXPECT_NE(game->closeButton->getActionByTag(kScaleInOutEffectTag), nullptr);
    EXPECT_TRUE(h().logContains("700 940"));
    h().step();
    EXPECT_EQ(scene(), "CareView");
}

TEST_F(JumpingGameTest, TheTiltListenerPausesUnderACoveringSceneAndGoesWithTheGame)
{
    const float x = game->pumpkin->getPositionX();
    // The game stays on the stack below the empty scene, so this tests a paused listener and not a
    // removed one.
    eng::Director::getInstance()->pushScene(eng::Scene::create());
    h().step();
    h().accelerate(1.0, 0, 0);
    h().stepSeconds(0.2);
    EXPECT_FLOAT_EQ(game->pumpkin->getPositionX(), x);
    eng::Director::getInstance()->popScene();
    h().step();

    h().stepSeconds(1);
    h().back();
    EXPECT_EQ(scene(), "CareView");
    // Fetched from the director, because the game and its own way to the dispatcher are gone by
    // now.
    eng::EventDispatcher* dispatcher = eng::Director::getInstance()->getEventDispatcher();
    EXPECT_FALSE(dispatcher->hasEventListener(eng::EventListenerAcceleration::LISTENER_ID));
    EXPECT_TRUE(eng::Device::isAccelerometerEnabled()) << "nothing switches it off";
    // The device is still switched on and goes on delivering readings, so one that arrives after
    // the game has gone must pass without effect.
    h().accelerate(1.0, 0, 0); // reaches no one
    EXPECT_EQ(scene(), "CareView");
}

} // namespace
