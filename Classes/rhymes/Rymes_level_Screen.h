#pragma once
// The rhyme list, pushed over the bedroom. Stand-in screen until the list is built: it shows its name,
// writes the persisted "isRhymesView" false at set-up, and leaves as the list will: a tap closes it (the
// tap sound, the bedroom's sleeping loop restarted while the lamp is off, then a pop); the back key stops
// its actions and all effects, then pops. Game thread only.
#include "platform/engine/EventKeyboard.h"
#include "platform/engine/Layer.h"

namespace eng {
class Event;
class Scene;
class Touch;
}

class Rymes_level_Screen : public eng::Layer {
public:
    // A new scene holding a new rhyme list; the scene stays empty when the layer cannot be set up.
    static eng::Scene* createScene();
    // A new rhyme list (autoreleased); nullptr when the base layer cannot be set up.
    ENG_CREATE_FUNC(Rymes_level_Screen)
    bool init() override;

    // Claims every touch; a touch that ends closes the list.
    bool onTouchBegan(eng::Touch* touch, eng::Event* event) override;
    void onTouchEnded(eng::Touch* touch, eng::Event* event) override;
    // The back key pops the list; other keys do nothing.
    void onKeyReleased(eng::EventKeyboard::KeyCode key, eng::Event* event);

private:
    void close();
    bool left_ = false;
};
