#include "kitchen/KitchenView.h"

#include "frame/GameState.h"
#include "frame/SceneToolkit.h"
#include "hub/HUDLayer.h"
#include "hub/MainScreen.h"
#include "pet/BabyAnimation.h"
#include "platform/audio/SimpleAudioEngine.h"
#include "platform/engine/Director.h"
#include "platform/engine/EventDispatcher.h"
#include "platform/engine/EventListenerKeyboard.h"
#include "platform/engine/Label.h"
#include "platform/engine/Scene.h"
#include "platform/engine/Sprite.h"

eng::Scene* KitchenView::createScene()
{
    eng::Scene* scene = eng::Scene::create();
    if (KitchenView* layer = KitchenView::create())
        scene->addChild(layer);
    return scene;
}

bool KitchenView::init()
{
    if (!eng::Layer::init())
        return false;
    isSwipeDisable = true;
    isBubbleOnCharacter = false;
    eng::Sprite* background = createSprite(this, "Kitchen_Bg.png", 384, 512, 0);
    if (eng::Label* name = eng::Label::createWithSystemFont("KitchenView", "Arial", 48)) {
        name->setPosition(eng::Vec2(384, 700));
        addChild(name, 1);
    }
    pet = BabyAnimation::create();
    if (pet) {
        pet->setPosition(eng::Vec2(0, -25));
        addChild(pet, 0);
        pet->IdleAnimation();
    }
    hud = HUDLayer::create();
    if (hud) {
        hud->setPosition(eng::Vec2(0, -2.5f * I5_Width));
        addChild(hud, 50);
    }
    scheduleOnce([this](float) { EnabledKeyBack(); }, 1.0f, "EnabledKeyBack");
    isKitchenView = true;
    setScaleY(0.8f);
    background->setScaleY(1.35f);
    return true;
}

void KitchenView::EnabledKeyBack()
{
    auto* listener = eng::EventListenerKeyboard::create();
    listener->onKeyReleased = [this](eng::EventKeyboard::KeyCode key, eng::Event* e) { onKeyReleased(key, e); };
    getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, this);
}

void KitchenView::onKeyReleased(eng::EventKeyboard::KeyCode key, eng::Event*)
{
    if (key != eng::EventKeyboard::KeyCode::KEY_BACK)
        return;
    stopAllActions();
    eng::SimpleAudioEngine::getInstance()->stopAllEffects();
    eng::Director::getInstance()->replaceScene(MainScreen::createScene());
}
