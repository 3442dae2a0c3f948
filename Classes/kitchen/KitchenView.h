#pragma once
// The kitchen table, room number 3. Stand-in screen until the room is built: the table's background with
// its name, its own pet (idling at once) and hub, the kitchen's flags, and the back key (live from 1 s)
// back to a new title screen. Game thread only.
#include "platform/engine/EventKeyboard.h"
#include "platform/engine/Layer.h"

namespace eng {
class Event;
class Scene;
}
class BabyAnimation;
class HUDLayer;

class KitchenView : public eng::Layer {
public:
    // A new scene holding a new kitchen table; the scene stays empty when the table cannot be set up.
    static eng::Scene* createScene();
    // A new kitchen table (autoreleased); nullptr when the base layer cannot be set up.
    ENG_CREATE_FUNC(KitchenView)
    bool init() override;

    // Adds the keyboard listener of the back key; scheduled once, 1 s after set-up.
    void EnabledKeyBack();
    // The back key stops the table's actions and all effects and replaces the scene with a new title
    // screen; other keys do nothing.
    void onKeyReleased(eng::EventKeyboard::KeyCode key, eng::Event* event);

    // The table's own pet and hub (children); null only when they could not be made.
    BabyAnimation* pet = nullptr;
    HUDLayer* hud = nullptr;
};
