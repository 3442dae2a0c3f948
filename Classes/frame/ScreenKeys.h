#pragma once
// The back-key listener every screen binds once its first second is over, and the mini-games' back key.
#include "frame/ScreenExit.h"
#include "platform/audio/SimpleAudioEngine.h"
#include "platform/engine/EventDispatcher.h"
#include "platform/engine/EventListenerKeyboard.h"
#include "platform/engine/Node.h"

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

// A mini-game's back key: for the back key while the game may still leave (canLeave), stops the game's own
// actions and every sound effect and returns true (the caller then leaves the game); otherwise does nothing
// and returns false.
inline bool stopForBackKey(eng::Node* game, eng::EventKeyboard::KeyCode key)
{
    if (key != eng::EventKeyboard::KeyCode::KEY_BACK || !canLeave(game))
        return false;
    game->stopAllActions();
    eng::SimpleAudioEngine::getInstance()->stopAllEffects();
    return true;
}
