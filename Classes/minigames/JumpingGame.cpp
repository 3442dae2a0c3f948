#include "minigames/JumpingGame.h"

#include "platform/audio/SimpleAudioEngine.h"
#include "platform/engine/Director.h"
#include "platform/engine/EventDispatcher.h"
#include "platform/engine/EventListenerKeyboard.h"
#include "platform/engine/EventListenerTouchOneByOne.h"
#include "platform/engine/Label.h"
#include "platform/engine/Scene.h"

eng::Scene* JumpingGame::createScene()
{
    eng::Scene* scene = eng::Scene::create();
    if (JumpingGame* layer = JumpingGame::create())
        scene->addChild(layer);
    return scene;
}

bool JumpingGame::init()
{
    if (!eng::Layer::init())
        return false;
    if (eng::Label* title = eng::Label::createWithSystemFont("JumpingGame", "Arial", 48)) {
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

bool JumpingGame::onTouchBegan(eng::Touch*, eng::Event*)
{
    return true;
}

void JumpingGame::onTouchEnded(eng::Touch*, eng::Event*)
{
    leave();
}

void JumpingGame::onKeyReleased(eng::EventKeyboard::KeyCode key, eng::Event*)
{
    if (key == eng::EventKeyboard::KeyCode::KEY_BACK)
        leave();
}

void JumpingGame::leave()
{
    if (left_)
        return;
    left_ = true;
    stopAllActions();
    eng::SimpleAudioEngine::getInstance()->stopAllEffects();
    eng::Director::getInstance()->popScene();
}
