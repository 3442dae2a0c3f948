#pragma once
// The football game, mini-game 6: a pumpkin-faced ball hangs in the sky until the first tap on it; each tap on
// the ball kicks it up and away from the tapped side and spins it, and a Box2D world (32 design units a
// metre) lets it fall, bounce off the ground and the side walls, and roll. No score and no end: the close
// button and the back key pop the game. A ball that leaves over a side wall (there is no ceiling) comes back
// to wait in the middle. Game thread only.
#include "platform/base/Vec2.h"
#include "platform/engine/EventKeyboard.h"
#include "platform/engine/Layer.h"

#include <array>
#include <memory>

class b2Body;
class b2Fixture;
class b2World;

namespace eng {
class Event;
class Scene;
class Sprite;
class Touch;
}

class Foot_ball : public eng::Layer {
public:
    // Design units per metre, both ways.
    static constexpr float kPixelsPerMetre = 32;

    // A new scene holding a new game; the scene stays empty when the game cannot be set up.
    static eng::Scene* createScene();
    // A new game (autoreleased), the ball waiting; nullptr when the base layer cannot be set up.
    ENG_CREATE_FUNC(Foot_ball)
    Foot_ball();
    ~Foot_ball() override;

    // Lays out the sky, the clouds and the ball, builds the world and its walls, binds the touch listener,
    // starts the per-frame update and asks for the back key in 1 s.
    bool init() override;

    // Steps the world by dt; the ball sprite follows its body; a ball above y 1400 is pulled down; the
    // ground sound while the ball and the ground are in contact after the start.
    void update(float dt) override;
    // The close button pops the game; a touch on the ball kicks it; every touch is claimed.
    bool onTouchBegan(eng::Touch* touch, eng::Event* event) override;
    void onTouchMoved(eng::Touch* touch, eng::Event* event) override;
    // Also logs the point in whole units.
    void onTouchEnded(eng::Touch* touch, eng::Event* event) override;
    // The back key stops the game's actions and all effects and pops the game.
    void onKeyReleased(eng::EventKeyboard::KeyCode key, eng::Event* event);

    // Creates the world, the ball sprite and the ball body (asleep, inactive, a bullet).
    void Initialize_Physics();
    // A static box centred at (x, y) with half-sizes (width, height), all in design units; its fixture.
    b2Fixture* addWall(float width, float height, float x, float y);
    // The ball's gravity scale for `level` (this game plays level 2: 4.4).
    static float Get_Ball_Gravity(int level);
    // Arms the ground sound (the started flag).
    void StartGame();
    // The touch burst: "Touch_1.png" to "Touch_4.png" at `point`, 0.1 s each, then gone.
    void AddTouchAnimation(const eng::Vec2& point);
    // Binds the back-key listener.
    void EnabledKeyBack();

    // The world; the layer owns it. The ball body carries the ball sprite (not owned) as its user data.
    std::unique_ptr<b2World> world;
    b2Body* ballBody = nullptr;
    b2Fixture* ballFixture = nullptr;
    b2Fixture* groundFixture = nullptr;

    eng::Sprite* ball = nullptr;
    eng::Sprite* background = nullptr;
    eng::Sprite* closeButton = nullptr;
    std::array<eng::Sprite*, 3> clouds{};
    // The last touch, in the layer's space.
    eng::Vec2 touchPoint;
    // 0 until 0.3 s after the first kick, then 1.
    int started = 0;

private:
    // The kick of a touch at `point` on the ball.
    void kick(const eng::Vec2& point);
    // Back to the waiting ball in the middle: inactive, still, the ground sound disarmed.
    void resetBall();
};
