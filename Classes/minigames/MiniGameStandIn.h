#pragma once
// What every mini-game does until it is built: it shows its name and leaves as the game will, by popping
// its scene (a tap or the back key), which resumes the room below. Game thread only.
#include "platform/engine/EventKeyboard.h"
#include "platform/engine/Layer.h"

#include <string>

namespace eng {
class Event;
class Scene;
class Touch;
}

class MiniGameStandIn : public eng::Layer {
public:
    // Claims every touch; a touch that ends pops the game.
    bool onTouchBegan(eng::Touch* touch, eng::Event* event) override;
    void onTouchEnded(eng::Touch* touch, eng::Event* event) override;
    // The back key pops the game; other keys do nothing.
    void onKeyReleased(eng::EventKeyboard::KeyCode key, eng::Event* event);

protected:
    // Lays out the name and binds the touch and key listeners; false when the base layer cannot be set up.
    bool initWithName(const std::string& name);
    // A new scene holding `layer` (the scene stays empty when the layer is null).
    static eng::Scene* sceneWith(eng::Layer* layer);

private:
    // Stops the game's actions and all effects and pops its scene, once.
    void leave();
    bool left_ = false;
};
