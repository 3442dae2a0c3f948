#pragma once
// The loading screen between the title screen and the house: a full-screen picture and the localised word
// for loading followed by "...". 3 s after its set-up it replaces itself with a new living room; touches
// and the back key change nothing meanwhile. Writes nothing to the globals or the store. Game thread only.
#include "platform/base/Vec2.h"
#include "platform/engine/EventKeyboard.h"
#include "platform/engine/Layer.h"

namespace eng {
class Event;
class EventListenerKeyboard;
class EventListenerTouchOneByOne;
class Label;
class Scene;
class Sprite;
class Touch;
}

class LoadingScreen : public eng::Layer {
public:
    // A new scene holding a new loading screen; nullptr when the screen cannot be set up.
    static eng::Scene* createScene();
    // A new loading screen (autoreleased); nullptr when the base layer cannot be set up.
    ENG_CREATE_FUNC(LoadingScreen)
    // The set-up: picture, label, the 3 s schedule, touch listener, the host told to stop listening, the
    // key listener (switched off, on again after 1 s). False only when the base layer fails.
    bool init() override;

    // 3 s after set-up: replaces the running scene with a new living room.
    void Start_Vocal();
    // Switch keyListener off / on.
    void DisabledKeyBack();
    void EnabledKeyBack();

    // Began claims the touch; moved follows it; ended logs the point. Nothing else happens.
    bool onTouchBegan(eng::Touch* touch, eng::Event* event) override;
    void onTouchMoved(eng::Touch* touch, eng::Event* event) override;
    void onTouchEnded(eng::Touch* touch, eng::Event* event) override;
    // The back key does nothing, before and after EnabledKeyBack.
    void onKeyReleased(eng::EventKeyboard::KeyCode key, eng::Event* event);

    // Held by the dispatcher while registered.
    eng::EventListenerTouchOneByOne* touchListener = nullptr;
    eng::EventListenerKeyboard* keyListener = nullptr;
    // The picture "Loading_Screen.png" and the text "<Loading>..." (null when no font could be opened).
    eng::Sprite* background = nullptr;
    eng::Label* loadingLabel = nullptr;
    // The last touch point, in the screen's space.
    eng::Vec2 touchPoint;
};
