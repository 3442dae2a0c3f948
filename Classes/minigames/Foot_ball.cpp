/*
 * Turns taps on the ball into forces on a Box2D body and copies that body's position and angle
 * back to the ball sprite each frame. init() builds the scene first, then the world with the ball,
 * then the walls, and starts update() last, since both the walls and update() need the world.
 * kick() enables the waiting body and schedules StartGame(), which sets the started flag; update()
 * plays the ground sound only while that flag is 1. resetBall() undoes all of this when the ball's
 * centre leaves the 0 to 768 width, so the next kick begins afresh.
 */
#include "minigames/Foot_ball.h"

#include "frame/ScreenKeys.h"
#include "frame/GameState.h"
#include "frame/GoogleAnalytics.h"
#include "frame/SceneToolkit.h"
#include "frame/ScreenExit.h"
#include "frame/ScreenScene.h"
#include "platform/audio/SimpleAudioEngine.h"
#include "platform/base/Log.h"
#include "platform/engine/Animate.h"
#include "platform/engine/Animation.h"
#include "platform/engine/Director.h"
#include "platform/engine/EventDispatcher.h"
#include "platform/engine/EventListenerKeyboard.h"
#include "platform/engine/EventListenerTouchOneByOne.h"
#include "platform/engine/MoveTo.h"
#include "platform/engine/Place.h"
#include "platform/engine/RemoveSelf.h"
#include "platform/engine/RepeatForever.h"
#include "platform/engine/Scene.h"
#include "platform/engine/Sequence.h"
#include "platform/engine/Sprite.h"
#include "platform/engine/Touch.h"

#include <box2d/box2d.h>

#include <cstdint>

namespace {

constexpr int kKickMultiplier = 15;
// Upward acceleration of a kick in metres per second squared, before gravity. It acts for one
// world step, so a step of 1/60 s adds about 1000 / 60 = 16.7 m/s.
constexpr int kKickLift = 1000;
// Where the ball waits, in metres: (384, 512) units.
const b2Vec2 kBallHome(12, 16);

// One endless one-way crossing: the cloud moves from start to end in the given seconds, then jumps
// back to start.
struct CloudDrift {
    eng::Vec2 start, end;
    float seconds;
};
constexpr CloudDrift kClouds[] = {
    {{900, 950}, {-250, 950}, 20},
    {{900, 850}, {-250, 850}, 25},
    {{-250, 800}, {900, 800}, 30},
};

b2Vec2 toMetres(const eng::Vec2& p)
{
    return b2Vec2(p.x / Foot_ball::kPixelsPerMetre, p.y / Foot_ball::kPixelsPerMetre);
}

} // namespace

eng::Scene* Foot_ball::createScene()
{
    return sceneWith<Foot_ball>();
}

// Constructor and destructor are defaulted here because the header only forward-declares b2World,
// and the unique_ptr needs the complete type to delete the world.
Foot_ball::Foot_ball() = default;
Foot_ball::~Foot_ball() = default;

bool Foot_ball::init()
{
    if (!eng::Layer::init())
        return false;
    GoogleAnalytics::sendScreen("Pellorin : BathView");
    started = 0;

    background = createSprite(this, "Foot_ball_mini_bg.png", 384, 512, 0);
    AddParticle(this, "SkyParticle.plist", eng::Vec2(384, 1024), false, false, 0);
    closeButton = createSprite(this, "ViewClose.png", 684, 957, 50);
    for (int i = 0; i < 3; ++i) {
        const CloudDrift& drift = kClouds[i];
        clouds[i] = createSprite(this, getFormatedString("Foot_ball_mini_cloud_%d.png", i + 1), drift.start.x,
                                 drift.start.y, 1);
        // Place takes no time, so the jump back happens at once; both ends lie outside the 0 to
        // 768 width.
        clouds[i]->runAction(eng::RepeatForever::create(eng::Sequence::create(
            eng::MoveTo::create(drift.seconds, drift.end), eng::Place::create(drift.start), nullptr)));
    }

    Initialize_Physics();
    const eng::Size win = eng::Director::getInstance()->getWinSize();
    // The sizes are half-sizes, so each side wall reaches 10 units into the view and up to twice
    // the window height. The ground is centred at y 10 with half-height 5, so its top is at y 15
    // and the ball, 96 units in radius, rests with its centre near y 111.
    addWall(10, 2 * win.height, 0, 0);
    addWall(10, 2 * win.height, win.width, 0);
    groundFixture = addWall(win.width, 5, 0, 10);

    scheduleOnce([this](float) { EnabledKeyBack(); }, 1.0f, "EnabledKeyBack");
    auto* touches = eng::EventListenerTouchOneByOne::create();
    // The touches are claimed but not swallowed, so listeners further down still receive them.
    touches->setSwallowTouches(false);
    touches->onTouchBegan = [this](eng::Touch* t, eng::Event* e) { return onTouchBegan(t, e); };
    touches->onTouchMoved = [this](eng::Touch* t, eng::Event* e) { onTouchMoved(t, e); };
    touches->onTouchEnded = [this](eng::Touch* t, eng::Event* e) { onTouchEnded(t, e); };
    getEventDispatcher()->addEventListenerWithSceneGraphPriority(touches, this);
    scheduleUpdate();

    if (isIphone5)
        closeButton->setScaleY(0.85f);
    return true;
}

void Foot_ball::Initialize_Physics()
{
    world = std::make_unique<b2World>(b2Vec2(0, -10));
    world->SetAllowSleeping(true);
    // Continuous physics sweeps a fast body along its path, so the ball cannot skip through the
    // ground, which is only 10 units thick, within one step.
    world->SetContinuousPhysics(true);

    ball = createSprite(this, "Foot_ball_Pumpkin-Face.png", 384, 512, 2);
    ball->setScale((windowFactorX() + windowFactorY()) / 2);
    ball->setOpacity(255);

    b2BodyDef def;
    def.type = b2_dynamicBody;
    def.position = kBallHome;
    def.bullet = true;
    // Scales the world's gravity of 10 to 44 m/s² for the ball.
    def.gravityScale = Get_Ball_Gravity(2);
    def.awake = false;
    // A disabled body is neither moved nor collided, which is what keeps the ball hanging until
    // kick() enables it.
    def.enabled = false;
    // update() finds the sprite through this pointer. The walls leave theirs at 0 and are skipped
    // there.
    def.userData.pointer = reinterpret_cast<uintptr_t>(ball);
    ballBody = world->CreateBody(&def);

    b2CircleShape circle;
    // In metres, so 96 design units, whatever scale the sprite has. With density 10 the mass is 10
    // × π × 9, about 283.
    circle.m_radius = 3.0f;
    b2FixtureDef fixture;
    fixture.shape = &circle;
    fixture.density = 10;
    fixture.friction = 0.5f;
    fixture.restitution = 0.5f;
    ballFixture = ballBody->CreateFixture(&fixture);
}

b2Fixture* Foot_ball::addWall(float width, float height, float x, float y)
{
    b2BodyDef def;
    def.type = b2_staticBody;
    def.position = toMetres(eng::Vec2(x, y));
    b2Body* body = world->CreateBody(&def);

    b2PolygonShape box;
    box.SetAsBox(width / kPixelsPerMetre, height / kPixelsPerMetre);
    b2FixtureDef fixture;
    fixture.shape = &box;
    fixture.density = 1;
    fixture.friction = 1;
    fixture.restitution = 0.5f;
    // Box2D clones the shape, so the local box may go out of scope.
    return body->CreateFixture(&fixture);
}

float Foot_ball::Get_Ball_Gravity(int level)
{
    return level == 2 ? 4.4f : 1.0f;
}

void Foot_ball::StartGame()
{
    started = 1;
}

void Foot_ball::EnabledKeyBack()
{
    listenToKeys(this);
}

void Foot_ball::AddTouchAnimation(const eng::Vec2& point)
{
    eng::Sprite* burst = eng::Sprite::create("Touch_1.png");
    if (!burst)
        return;
    burst->setPosition(point);
    addChild(burst, 3);
    eng::Animation* frames = eng::Animation::create();
    for (int i = 1; i <= 4; ++i)
        frames->addSpriteFrameWithFile(getFormatedString("Touch_%d.png", i));
    frames->setDelayPerUnit(0.1f);
    burst->runAction(eng::Sequence::create(eng::Animate::create(frames), eng::RemoveSelf::create(), nullptr));
}

bool Foot_ball::onTouchBegan(eng::Touch* touch, eng::Event*)
{
    touchPoint = convertToNodeSpace(touch->getLocation());
    // The close button is tested first, so it wins where the ball lies under it. Both tests use
    // bounding boxes, so the corners around the round ball count as hits too.
    if (closeButton->getBoundingBox().containsPoint(touchPoint)) {
        if (popScreen(this))
            TapSound();
    } else if (ball->getBoundingBox().containsPoint(touchPoint)) {
        kick(touchPoint);
    }
    return true;
}

void Foot_ball::kick(const eng::Vec2& point)
{
    AddTouchAnimation(point);
    TapSound();
    eng::SimpleAudioEngine::getInstance()->playEffect("tap button.mp3");
    if (started != 1) {
        // Further taps in the next 0.3 s come through here again, which is harmless: enabling an
        // enabled body does nothing.
        ballBody->SetEnabled(true);
        scheduleOnce([this](float) { StartGame(); }, 0.3f, "StartGame");
    }

    // Sideways distance of the tap from the ball's centre, in design units. With the ball at 12 m
    // (x 384) and a tap at x 400, dx is 16: the ball gets an angular impulse of 240,
    // counter-clockwise, and a push of 240 m/s² to the left.
    const float dx = float(double(point.x) - double(kPixelsPerMetre) * ballBody->GetPosition().x);
    // A falling ball is stopped first, sideways motion included, so the fall does not eat up the
    // lift. A rising ball keeps its speed and the kick adds to it.
    if (ballBody->GetLinearVelocity().y < 0)
        ballBody->SetLinearVelocity(b2Vec2(0, 0));
    ballBody->ApplyAngularImpulse(dx * kKickMultiplier, true);
    const float mass = ballBody->GetMass();
    // Both parts are multiplied by the mass, so a change of density or radius leaves the flight
    // the same. A force lasts for the next step only, so its effect scales with that step's dt.
    ballBody->ApplyForce(b2Vec2(-dx * kKickMultiplier * mass, mass * kKickLift), ballBody->GetWorldCenter(), true);
    eng::log("X_Force %f X_MULTIPLIER %d, MAX_FORCE %d X_Force*X_MULTIPLIER %f", dx, kKickMultiplier, kKickLift,
             dx * kKickMultiplier);
}

void Foot_ball::onTouchMoved(eng::Touch* touch, eng::Event*)
{
    touchPoint = convertToNodeSpace(touch->getLocation());
}

void Foot_ball::onTouchEnded(eng::Touch* touch, eng::Event*)
{
    touchPoint = convertToNodeSpace(touch->getLocation());
    eng::log("Touch ended at %.0f, %.0f", touchPoint.x, touchPoint.y);
}

void Foot_ball::onKeyReleased(eng::EventKeyboard::KeyCode key, eng::Event*)
{
    if (stopForBackKey(this, key))
        popScreen(this);
}

void Foot_ball::update(float dt)
{
    world->Step(dt, 8, 1);

    for (b2Body* body = world->GetBodyList(); body; body = body->GetNext()) {
        auto* sprite = reinterpret_cast<eng::Sprite*>(body->GetUserData().pointer);
        if (!sprite)
            continue;
        const b2Vec2 p = body->GetPosition();
        sprite->setPosition(p.x * kPixelsPerMetre, p.y * kPixelsPerMetre);
        // Radians become degrees, and the sign flips because Box2D counts counter-clockwise while
        // the sprite turns clockwise.
        sprite->setRotation(-(body->GetAngle() * 57.29578f));
        if (sprite->getPositionY() > 1400)
            body->ApplyForceToCenter(b2Vec2(0, -200), true);
    }
    // Nothing stops a ball from going over a side wall: it would be gone for good.
    if (ball->getPositionX() < 0 || ball->getPositionX() > 768)
        resetBall();

    // Runs after a possible reset; disabling the body has by then destroyed its contacts and
    // started is 0, so a reset frame makes no ground sound.
    for (b2Contact* contact = world->GetContactList(); contact; contact = contact->GetNext()) {
        const b2Fixture* a = contact->GetFixtureA();
        const b2Fixture* b = contact->GetFixtureB();
        // Checked both ways round, so the result does not depend on which fixture Box2D lists
        // first.
        const bool ballOnGround =
            (a == ballFixture && b == groundFixture) || (a == groundFixture && b == ballFixture);
        if (ballOnGround && started == 1)
            eng::SimpleAudioEngine::getInstance()->playEffect("volleyball down.mp3");
    }
}

// Must run outside world->Step(), because Box2D refuses to disable or move a body while the world
// is locked; update() calls it after the step.
void Foot_ball::resetBall()
{
    ballBody->SetEnabled(false);
    ballBody->SetTransform(kBallHome, 0);
    ballBody->SetLinearVelocity(b2Vec2(0, 0));
    ballBody->SetAngularVelocity(0);
    ballBody->SetAwake(false);
    // The body-to-sprite copy has already run in this frame, so the sprite is moved by hand to
    // avoid one frame at the old place.
    ball->setPosition(kBallHome.x * kPixelsPerMetre, kBallHome.y * kPixelsPerMetre);
    ball->setRotation(0);
    // A StartGame() still pending would set started to 1 while the ball waits; kick() would then
    // skip enabling the body and the ball could not be moved again.
    unschedule("StartGame");
    started = 0;
}
