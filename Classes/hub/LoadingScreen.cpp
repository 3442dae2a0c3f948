/*
 * Shows a picture and a label for a fixed time, then hands over to the next screen. init builds
 * everything in one pass: picture, label, a one-shot timer for the change, and two listeners whose
 * lambdas call back into this object. Touches only update and log touchPoint, and the key handler
 * is empty, so the timer is the one way forward.
 */
#include "hub/LoadingScreen.h"

#include "frame/Language.h"
#include "frame/SceneToolkit.h"
#include "frame/ScreenExit.h"
#include "frame/demoClass.h"
#include "platform/base/Log.h"
#include "platform/engine/Director.h"
#include "platform/engine/EventDispatcher.h"
#include "platform/engine/EventListenerKeyboard.h"
#include "platform/engine/EventListenerTouchOneByOne.h"
#include "platform/engine/Label.h"
#include "platform/engine/Scene.h"
#include "platform/engine/Sprite.h"
#include "platform/engine/Touch.h"
#include "rooms/CareView.h"

eng::Scene* LoadingScreen::createScene()
{
    eng::Scene* scene = eng::Scene::create();
    LoadingScreen* layer = LoadingScreen::create();
    if (!scene || !layer)
        return nullptr;
    scene->addChild(layer);
    return scene;
}

bool LoadingScreen::init()
{
    if (!eng::Layer::init())
        return false;
    background = createSprite(this, "Loading_Screen.png", 384, 512, 0);

    loadingLabel = eng::Label::createWithSystemFont(QelMultiLanguageString("Loading") + "...",
                                                    "Arial Rounded MT Bold", 30);
    // Without a label the set-up carries on with the picture alone; a missing label is no reason
    // for init to fail.
    if (loadingLabel) {
        // 130 below the middle of the picture, at y = 382.
        loadingLabel->setPosition(eng::Vec2(384, 512 - 130));
        addChild(loadingLabel, 0);
    }

    // A plain 3 s wait on this node: the change is not tied to any loading being finished.
    scheduleOnce([this](float) { Start_Vocal(); }, 3.0f, "Start_Vocal");

    touchListener = eng::EventListenerTouchOneByOne::create();
    touchListener->onTouchBegan = [this](eng::Touch* t, eng::Event* e) { return onTouchBegan(t, e); };
    touchListener->onTouchMoved = [this](eng::Touch* t, eng::Event* e) { onTouchMoved(t, e); };
    touchListener->onTouchEnded = [this](eng::Touch* t, eng::Event* e) { onTouchEnded(t, e); };
    getEventDispatcher()->addEventListenerWithSceneGraphPriority(touchListener, this);

    demoClass::StopAnimation();

    keyListener = eng::EventListenerKeyboard::create();
    keyListener->onKeyReleased = [this](eng::EventKeyboard::KeyCode key, eng::Event* e) { onKeyReleased(key, e); };
    getEventDispatcher()->addEventListenerWithSceneGraphPriority(keyListener, this);
    // Must follow the creation of keyListener, which both switches dereference without a test.
    DisabledKeyBack();
    scheduleOnce([this](float) { EnabledKeyBack(); }, 1.0f, "EnabledKeyBack");
    return true;
}

void LoadingScreen::Start_Vocal()
{
    replaceScreen(this, &CareView::createScene);
}

void LoadingScreen::DisabledKeyBack()
{
    keyListener->setEnabled(false);
}

void LoadingScreen::EnabledKeyBack()
{
    keyListener->setEnabled(true);
}

bool LoadingScreen::onTouchBegan(eng::Touch* touch, eng::Event*)
{
    touchPoint = convertToNodeSpace(touch->getLocation());
    // Returning true claims the touch, so its moved and ended calls arrive here too.
    return true;
}

void LoadingScreen::onTouchMoved(eng::Touch* touch, eng::Event*)
{
    touchPoint = convertToNodeSpace(touch->getLocation());
}

void LoadingScreen::onTouchEnded(eng::Touch* touch, eng::Event*)
{
    touchPoint = convertToNodeSpace(touch->getLocation());
    eng::log("Vec2(POSX*%.0f,POSY*%.0f)", touchPoint.x, touchPoint.y);
}

void LoadingScreen::onKeyReleased(eng::EventKeyboard::KeyCode, eng::Event*) {}
