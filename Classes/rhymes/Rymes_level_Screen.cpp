#include "rhymes/Rymes_level_Screen.h"

#include "frame/GameState.h"
#include "platform/audio/SimpleAudioEngine.h"
#include "platform/engine/Director.h"
#include "platform/engine/EventDispatcher.h"
#include "platform/engine/EventListenerKeyboard.h"
#include "platform/engine/EventListenerTouchOneByOne.h"
#include "platform/engine/Label.h"
#include "platform/engine/Scene.h"
#include "platform/store/UserDefault.h"

eng::Scene* Rymes_level_Screen::createScene()
{
    eng::Scene* scene = eng::Scene::create();
    if (Rymes_level_Screen* layer = Rymes_level_Screen::create())
        scene->addChild(layer);
    return scene;
}

bool Rymes_level_Screen::init()
{
    if (!eng::Layer::init())
        return false;
    eng::UserDefault::getInstance()->setBoolForKey("isRhymesView", false);
    eng::UserDefault::getInstance()->flush();
    if (eng::Label* title = eng::Label::createWithSystemFont("Rymes_level_Screen", "Arial", 48)) {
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

bool Rymes_level_Screen::onTouchBegan(eng::Touch*, eng::Event*)
{
    return true;
}

void Rymes_level_Screen::onTouchEnded(eng::Touch*, eng::Event*)
{
    close();
}

void Rymes_level_Screen::close()
{
    if (left_)
        return;
    left_ = true;
    auto* audio = eng::SimpleAudioEngine::getInstance();
    audio->playEffect("Other button.mp3");
    // The bedroom below is dark: its sleeping loop sounds again (its id is not handed back to the bedroom).
    if (isLightOn)
        audio->playEffect("Bed_Sleep2_Idle.mp3", true);
    eng::Director::getInstance()->popScene();
}

void Rymes_level_Screen::onKeyReleased(eng::EventKeyboard::KeyCode key, eng::Event*)
{
    if (key != eng::EventKeyboard::KeyCode::KEY_BACK || left_)
        return;
    left_ = true;
    stopAllActions();
    eng::SimpleAudioEngine::getInstance()->stopAllEffects();
    eng::Director::getInstance()->popScene();
}
