/*
 * Gives a screen its input plumbing: a timed lock on the engine's event dispatcher, a delayed
 * vocal and the key and touch listeners that lead to the subclass's handlers. lockInput switches
 * the dispatcher off at once and leaves a named timer on this layer to switch it on again.
 */
#include "kitchen/KitchenScreen.h"

#include "frame/ScreenKeys.h"
#include "platform/audio/SimpleAudioEngine.h"
#include "platform/engine/Director.h"
#include "platform/engine/EventDispatcher.h"
#include "platform/engine/EventListenerKeyboard.h"
#include "platform/engine/EventListenerTouchOneByOne.h"

void KitchenScreen::Touch_Enable()
{
    eng::Director::getInstance()->getEventDispatcher()->setEnabled(true);
}

void KitchenScreen::Touch_Disable()
{
    eng::Director::getInstance()->getEventDispatcher()->setEnabled(false);
}

void KitchenScreen::lockInput(float seconds)
{
    Touch_Disable();
    // The older timer goes first so that it cannot end the new lock early.
    unschedule("Touch_Enable");
    scheduleOnce([this](float) { Touch_Enable(); }, seconds, "Touch_Enable");
}

void KitchenScreen::Start_Vocal()
{
    eng::SimpleAudioEngine::getInstance()->playEffect("Tool Entry.mp3", false, 1, 0, 1);
}

void KitchenScreen::EnabledKeyBack()
{
    listenToKeys(this);
}

void KitchenScreen::onKeyReleased(eng::EventKeyboard::KeyCode key, eng::Event*)
{
    // Acts on the release of the key, not on the press.
    if (key == eng::EventKeyboard::KeyCode::KEY_BACK)
        backKey();
}

void KitchenScreen::bindTouchListener()
{
    auto* listener = eng::EventListenerTouchOneByOne::create();
    listener->onTouchBegan = [this](eng::Touch* t, eng::Event* e) { return onTouchBegan(t, e); };
    listener->onTouchMoved = [this](eng::Touch* t, eng::Event* e) { onTouchMoved(t, e); };
    listener->onTouchEnded = [this](eng::Touch* t, eng::Event* e) { onTouchEnded(t, e); };
    getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, this);
}
