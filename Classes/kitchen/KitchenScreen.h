#pragma once
// What the food stall and the shelf picker share: the engine's global input switch, with a lock that
// switches input off and on again after a while, the entry vocal, the back-key listener and the one-by-one
// touch listener bound to the screen's own handlers. Game thread only.
#include "frame/ScreenScene.h"
#include "platform/engine/EventKeyboard.h"
#include "platform/engine/Layer.h"
#include "platform/engine/Scene.h"

namespace eng {
class Event;
}

class KitchenScreen : public eng::Layer {
public:
    // Switch the engine's whole event dispatch on / off: while off no touch or key reaches any listener of
    // the application, the back key included.
    void Touch_Enable();
    void Touch_Disable();
    // Plays "Tool Entry.mp3" once.
    void Start_Vocal();
    // Adds a keyboard listener (scene-graph priority) whose key release runs onKeyReleased.
    void EnabledKeyBack();
    // The back key (KEY_BACK) runs backKey(); every other key is ignored.
    void onKeyReleased(eng::EventKeyboard::KeyCode key, eng::Event* event);

protected:
    // Input off now and on again `seconds` later; a re-enable still pending is replaced.
    void lockInput(float seconds);
    // Binds one one-by-one touch listener (scene-graph priority) to the three touch handlers.
    void bindTouchListener();
    // What the back key does.
    virtual void backKey() = 0;
};
