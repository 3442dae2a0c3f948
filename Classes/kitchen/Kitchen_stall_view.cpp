/*
 * Fills the stall with seven pictures that grow from nothing, then turns a touch into one of two
 * exits: back to the kitchen table or on to the shelf picker. init() builds the nodes, the timers
 * and the touch listener. Touches and the back key both ask canLeave() before they replace the
 * screen, and check_layer_pos carries the chosen section across to the next scene.
 */
#include "kitchen/Kitchen_stall_view.h"

#include "frame/GameState.h"
#include "frame/GoogleAnalytics.h"
#include "frame/SceneToolkit.h"
#include "frame/ScreenExit.h"
#include "frame/demoClass.h"
#include "kitchen/KitchenView.h"
#include "kitchen/Kitchen_View_Food.h"
#include "platform/audio/SimpleAudioEngine.h"
#include "platform/base/Log.h"
#include "platform/engine/Director.h"
#include "platform/engine/EaseElasticInOut.h"
#include "platform/engine/ScaleTo.h"
#include "platform/engine/Sprite.h"

namespace {

// Where section k (1..7) stands.
constexpr eng::Vec2 kSectionPositions[7] = {{337, 503}, {191, 242}, {574, 504}, {148, 781},
                                            {443, 227}, {370, 793}, {619, 810}};

} // namespace

eng::Scene* Kitchen_stall_view::createScene()
{
    return sceneWith<Kitchen_stall_view>();
}

bool Kitchen_stall_view::init()
{
    if (!eng::Layer::init())
        return false;
    GoogleAnalytics::sendScreen("Pellorin : BathView");
    background = createSprite(this, "H_Fruit_stall_bg.png", 384, 512, 0);
    closeButton = createSprite(this, "H_Taking_kitchen_Food_Close.png", 719, 972, 10);

    for (int k = 1; k <= 7; ++k) {
        eng::Sprite* s = createSprite(this, getFormatedString("H_Fruit_stall_main_fast_%d.png", k), 384, 512, 0);
        s->setScale(0);
        s->stopAllActions();
        s->runAction(eng::EaseElasticInOut::create(eng::ScaleTo::create(1.0f, 1), 1.0f));
        sections_[k - 1] = s;
    }
    // The sections were created at (384, 512) and get their real places here, still inside init(),
    // so none is shown at the centre. Section 3 uses entry 2, (574, 504).
    for (int k = 1; k <= 7; ++k)
        sections_[k - 1]->setPosition(kSectionPositions[k - 1]);

    scheduleOnce([this](float) { Start_Vocal(); }, 0.5f, "Start_Vocal");
    // The 1 s lock equals the growth time, so taps count only once the sections, and with them
    // their bounding boxes, have reached full size.
    lockInput(1.0f);
    scheduleOnce([this](float) { EnabledKeyBack(); }, 1.0f, "EnabledKeyBack");
    bindTouchListener();

    demoClass::ShowFullScreenAd();
    return true;
}

eng::Sprite* Kitchen_stall_view::section(int k) const
{
    return k >= 1 && k <= 7 ? sections_[k - 1] : nullptr;
}

bool Kitchen_stall_view::onTouchBegan(eng::Touch* touch, eng::Event*)
{
    touchPoint = convertTouchToNodeSpace(touch);
    if (!canLeave(this))
        return true;
    if (closeButton->getBoundingBox().containsPoint(touchPoint)) {
        demoClass::StartAnimation();
        TapSound();
        ScaleInOutEffectOnce(closeButton);
        replaceScreen(this, &KitchenView::createScene);
        return true;
    }
    for (int k = 1; k <= 7; ++k) {
        if (sections_[k - 1]->getBoundingBox().containsPoint(touchPoint)) {
            TapSound();
            // Set before the screen is replaced, because the picker opens on the page this names.
            // The break makes the lowest section number win where boxes overlap.
            check_layer_pos = k;
            replaceScreen(this, &Kitchen_View_Food::createScene);
            break;
        }
    }
    return true;
}

void Kitchen_stall_view::onTouchMoved(eng::Touch* touch, eng::Event*)
{
    touchPoint = convertTouchToNodeSpace(touch);
}

void Kitchen_stall_view::onTouchEnded(eng::Touch* touch, eng::Event*)
{
    touchPoint = convertTouchToNodeSpace(touch);
    eng::log("Vec2(POSX*%.0f,POSY*%.0f)", touchPoint.x, touchPoint.y);
}

void Kitchen_stall_view::backKey()
{
    if (!canLeave(this))
        return;
    stopAllActions();
    eng::SimpleAudioEngine::getInstance()->stopAllEffects();
    replaceScreen(this, &KitchenView::createScene);
}
