#pragma once
// The football game, mini-game 6. Stand-in screen until the game is built: it shows its name and leaves
// as the game will, by popping its scene (a tap or the back key), which resumes the room below.
// Game thread only.
#include "platform/engine/EventKeyboard.h"
#include "platform/engine/Layer.h"

namespace eng {
class Event;
class Scene;
class Touch;
}

class Foot_ball : public eng::Layer {
public:
    // A new scene holding a new Foot_ball; the scene stays empty when the layer cannot be set up.
    static eng::Scene* createScene();
    // A new Foot_ball (autoreleased); nullptr when the base layer cannot be set up.
    ENG_CREATE_FUNC(Foot_ball)
    bool init() override;

    // Claims every touch; a touch that ends pops the game.
    bool onTouchBegan(eng::Touch* touch, eng::Event* event) override;
    void onTouchEnded(eng::Touch* touch, eng::Event* event) override;
    // The back key pops the game; other keys do nothing.
    void onKeyReleased(eng::EventKeyboard::KeyCode key, eng::Event* event);

private:
    // Stops the game's actions and all effects and pops its scene, once.
    void leave();
    bool left_ = false;
};
