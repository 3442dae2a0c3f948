#pragma once
// The jumping game, mini-game 8, steered by tilting the device. A pumpkin hops in place every 1.2 s above
// water while ice plates float in two lanes, 300 units apart; tilting sideways moves the pumpkin (it wraps
// from one edge to the other), tilting forwards scrolls the plates down. At the end of each hop the pumpkin
// must be over a live plate below y 500; else it falls into the water and a fresh game replaces this one 2 s
// later. Plates that scroll below the screen leave play (they stay in the plate layer) and a new one is added
// on top, so four are always live. The close button (when a touch ends on it) or the back key pops the game.
//
// The accelerometer is switched on at set-up and left on. The layer is not scaled: its space is the design
// space. Game thread only.
#include "platform/base/Vec2.h"
#include "platform/engine/EventKeyboard.h"
#include "platform/engine/Layer.h"

namespace eng {
class Acceleration;
class Event;
class Scene;
class Sprite;
class Touch;
}

class JumpingGame : public eng::Layer {
public:
    // Tag of the first plate; each next plate's tag is one more.
    static constexpr int kFirstPlateTag = 5000;
    // Tag of the pumpkin's hop (a jump in place, then the landing test), repeated for ever.
    static constexpr int kHopTag = 7110;

    // A new scene holding a new game; the scene stays empty when the layer cannot be set up.
    static eng::Scene* createScene();
    // A new game (autoreleased); nullptr when the base layer cannot be set up.
    ENG_CREATE_FUNC(JumpingGame)
    // Lays out background, four plates, the hopping pumpkin on plate 5000, close button and water; switches
    // the accelerometer on; the back key from 1 s.
    bool init() override;

    // Leaves play the lowest plates that have scrolled below the screen, adding one on top for each.
    void update(float dt) override;

    // Adds one plate on top, in a random lane and variant, with its reflection.
    void AddIcePlate();
    // One accelerometer reading, while alive and its y is not negative: the pumpkin wraps past an edge, then
    // moves 50·x, and the plate layer 50·|y| down, each over 0.1 s beside whatever else runs.
    void OnAcceleration(eng::Acceleration* acceleration, eng::Event* event);
    // The end of a hop: the pumpkin lands on the first live plate that takes it, or falls.
    void CheckIntersect();
    // The restart: this game's scene popped and a fresh game pushed.
    void Navigation();
    // The running water on the background.
    void AddWaterEffect();
    // Adds the back-key listener.
    void EnabledKeyBack();

    // Stores the point; claims every touch.
    bool onTouchBegan(eng::Touch* touch, eng::Event* event) override;
    // Stores the point.
    void onTouchMoved(eng::Touch* touch, eng::Event* event) override;
    // Stores the point; on the close button: tap sound, press pulse and the game popped. Logs the point.
    void onTouchEnded(eng::Touch* touch, eng::Event* event) override;
    // The back key stops the layer's actions and all effects and pops the game; other keys do nothing.
    void onKeyReleased(eng::EventKeyboard::KeyCode key, eng::Event* event);

    // The position of plate `tag` in the layer's own space.
    eng::Vec2 platePosition(int tag) const;

    // True from set-up until the pumpkin falls; while false, tilting is ignored.
    bool alive = true;
    // The tag of the lowest plate still in play.
    int lowestLivePlate = kFirstPlateTag;
    // The tag the next plate gets.
    int nextPlateTag = kFirstPlateTag;
    // The y in the plate layer at which the next plate is placed.
    float nextPlateHeight = 200;
    // The last touch, in the layer's space.
    eng::Vec2 touchPoint;
    eng::Sprite* background = nullptr;
    // Holds the plates; tilting moves it down.
    eng::Layer* plateLayer = nullptr;
    eng::Sprite* pumpkin = nullptr;
    eng::Sprite* closeButton = nullptr;

private:
    void fall();
};
