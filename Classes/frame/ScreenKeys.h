#pragma once
// The back-key listener every screen binds once its first second is over.
#include "platform/engine/EventDispatcher.h"
#include "platform/engine/EventListenerKeyboard.h"

// Binds `screen`'s onKeyReleased to a new keyboard listener at the screen's scene-graph priority, so it pauses
// under a covering scene and goes with the screen. Returns the listener (owned by the dispatcher). Game thread.
template <typename Screen>
eng::EventListenerKeyboard* listenToKeys(Screen* screen)
{
    auto* keys = eng::EventListenerKeyboard::create();
    keys->onKeyReleased = [screen](eng::EventKeyboard::KeyCode key, eng::Event* e) { screen->onKeyReleased(key, e); };
    screen->getEventDispatcher()->addEventListenerWithSceneGraphPriority(keys, screen);
    return keys;
}
