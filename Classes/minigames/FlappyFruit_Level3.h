#pragma once
// The flying game, mini-game 5: the pet flies through a course of 200 pillars. Every touch flaps it up 130
// units; between touches it falls to the ground in 1.3 s. The world slides left 7 units a frame while the
// layer follows a hidden anchor, so the pet stays at x 184 on the screen. A pillar passed scores a point and a
// beaten best is stored at once ("HighScore_Level3"); a pillar or the ground ends the flight and a fresh game
// takes the screen's place over the room. The close button and the back key pop the game. Game thread only.
#include "platform/base/Vec2.h"
#include "platform/engine/EventKeyboard.h"
#include "platform/engine/Layer.h"

#include <array>

namespace eng {
class Event;
class EventListenerKeyboard;
class Label;
class ParticleSystemQuad;
class Scene;
class SkeletonAnimation;
class Sprite;
class SpriteBatchNode;
class Touch;
}

class FlappyFruit_Level3 : public eng::Layer {
public:
    // The tag of the first pillar laid; the others follow it one by one.
    static constexpr int kFirstPillarTag = 10000;
    static constexpr int kPillarCount = 200;
    // The store key of the best score (an int).
    static constexpr const char* kHighScoreKey = "HighScore_Level3";

    // A new scene holding a new game; the scene stays empty when the game cannot be set up.
    static eng::Scene* createScene();
    // A new game (autoreleased), waiting for its first touch; nullptr when the base layer, the pet's skeleton
    // or one of the three tile images cannot be had.
    ENG_CREATE_FUNC(FlappyFruit_Level3)
    // Lays out the course and the pet, binds the touch listener and asks for the back key in 1 s.
    bool init() override;

    // Lays the 50 ground tiles, the 100 background tiles (every even one mirrored) and the particle effect.
    void setupScroller();
    // Lays the 200 pillars, standing and hanging in turn, 450 to 500 units apart from x 768 on.
    void Create_Wall();
    // Binds the back-key listener.
    void EnabledKeyBack();

    // Once flying: slides the world, moves the pet and what follows the anchor, then the pillar test,
    // scoring and the ground test. The first crash ends the frame's work.
    void update(float dt) override;
    // The close button pops the game (not claimed); any other touch starts the flight and flaps while the
    // pet is below y 1000 (claimed).
    bool onTouchBegan(eng::Touch* touch, eng::Event* event) override;
    void onTouchMoved(eng::Touch* touch, eng::Event* event) override;
    // Also logs the point ("X==%f ,%f").
    void onTouchEnded(eng::Touch* touch, eng::Event* event) override;
    // The back key stops the game's actions and all effects and pops the game.
    void onKeyReleased(eng::EventKeyboard::KeyCode key, eng::Event* event);

    // 1 waiting for the first touch, 2 flying.
    int state = 1;
    // Pillars passed in this flight.
    int score = 0;
    // The tag the next pillar laid gets (kFirstPillarTag + kPillarCount once the course is laid).
    int nextPillarTag = kFirstPillarTag;
    // The last touch, in the layer's space.
    eng::Vec2 touchPoint;

    // The hidden point the view follows.
    eng::Sprite* anchor = nullptr;
    // The pet, mirrored, looping "animation".
    eng::SkeletonAnimation* character = nullptr;
    // The hidden box that shadows the pet; its bounding box is what hits pillars.
    eng::Sprite* collisionBox = nullptr;
    // "blackpart.png" with "Help_lvl3.png" on it, until the first touch.
    eng::Sprite* startOverlay = nullptr;
    eng::Sprite* closeButton = nullptr;
    // The layer the background batch lies in; it slides right 5 units a frame.
    eng::Layer* backgroundLayer = nullptr;
    eng::SpriteBatchNode* backgroundBatch = nullptr;
    eng::SpriteBatchNode* groundBatch = nullptr;
    eng::SpriteBatchNode* pillarBatch = nullptr;
    eng::Sprite* moon = nullptr;
    // Hidden for good; its labels are kept up to date all the same (null labels when no font opens).
    eng::Sprite* scorePanel = nullptr;
    eng::Label* highScoreLabel = nullptr;
    eng::Label* scoreLabel = nullptr;
    // Null when its property list cannot be read.
    eng::ParticleSystemQuad* particles = nullptr;
    // Tiles indexed 1 to 50 and 1 to 100 (index 0 unused).
    std::array<eng::Sprite*, 51> groundTiles{};
    std::array<eng::Sprite*, 101> backgroundTiles{};

private:
    // Starts the flight: hides the overlay and starts the per-frame handler.
    void startFlight();
    // Up 130 units in 0.2 s, then down to y 0 in 1.3 s, levelling out and nosing down; the flap sound at
    // most once per 0.95 s.
    void flap();
    // True when a pillar's box meets the collision box.
    bool hitsPillar() const;
    // The first pillar within 7 units ahead of the pet scores.
    void scorePillar();
    // One "Level fail  (1).mp3", then a fresh game replaces this one over the room.
    void crash();

    eng::EventListenerKeyboard* keyListener_ = nullptr;
};
