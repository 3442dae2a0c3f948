/*
 * Shows a name in the middle of an otherwise empty layer and closes the screen when a touch ends
 * or the back key is released. Both inputs meet in leave, which acts only once.
 */
#include "minigames/MiniGameStandIn.h"

#include "platform/audio/SimpleAudioEngine.h"
#include "platform/engine/Director.h"
#include "platform/engine/EventDispatcher.h"
#include "platform/engine/EventListenerKeyboard.h"
#include "platform/engine/EventListenerTouchOneByOne.h"
#include "platform/engine/Label.h"
#include "platform/engine/Scene.h"

// A null layer still gives a scene, just an empty one, so the caller always has something to show.
eng::Scene* MiniGameStandIn::sceneWith(eng::Layer* layer)
{
    eng::Scene* scene = eng::Scene::create();
    if (layer)
        scene->addChild(layer);
    return scene;
}

bool MiniGameStandIn::initWithName(const std::string& name)
{
    if (!eng::Layer::init())
        return false;
    // Without a label the screen merely lacks its title; the listeners below are still added, so
    // it can be left.
    if (eng::Label* title = eng::Label::createWithSystemFont(name, "Arial", 48)) {
        title->setPosition(eng::Vec2(384, 512));
        addChild(title);
    }
    auto* touches = eng::EventListenerTouchOneByOne::create();
    touches->onTouchBegan = [this](eng::Touch* t, eng::Event* e) { return onTouchBegan(t, e); };
    touches->onTouchEnded = [this](eng::Touch* t, eng::Event* e) { onTouchEnded(t, e); };
    getEventDispatcher()->addEventListenerWithSceneGraphPriority(touches, this);
    auto* keys = eng::EventListenerKeyboard::create();
    keys->onKeyReleased = [this](eng::EventKeyboard::KeyCode k, eng::Event* e) { onKeyReleased(k, e); };
    getEventDispatcher()->addEventListenerWithSceneGraphPriority(keys, this);
    return true;
}

// The touch has to be claimed here, or onTouchEnded would not be called for it.
bool MiniGameStandIn::onTouchBegan(eng::Touch*, eng::Event*)
{
    return true;
}

void MiniGameStandIn::onTouchEnded(eng::Touch*, eng::Event*)
{
    leave();
}

void MiniGameStandIn::onKeyReleased(eng::EventKeyboard::KeyCode key, eng::Event*)
{
    if (key == eng::EventKeyboard::KeyCode::KEY_BACK)
        leave();
}

void MiniGameStandIn::leave()
{
    // A touch and the back key can both arrive before the scene is gone; a second popScene would
    // also remove the screen beneath.
    if (left_)
        return;
    left_ = true;
    stopAllActions();
    eng::SimpleAudioEngine::getInstance()->stopAllEffects();
    eng::Director::getInstance()->popScene();
}
