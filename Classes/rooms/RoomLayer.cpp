/*
 * Gives the rooms their common frame: set-up, pet, hub, touch and back key. init runs the set-up
 * in a fixed order and calls a hook after each stage, so a room adds its own parts by overriding
 * hooks and passes its differences in a RoomSetup. Touches are turned into room coordinates, kept
 * in touchPoint and handed to the touch hooks, which read the point from there.
 */
#include "rooms/RoomLayer.h"

#include "frame/ScreenKeys.h"
#include "frame/GameState.h"
#include "frame/GoogleAnalytics.h"
#include "frame/SceneToolkit.h"
#include "frame/ScreenExit.h"
#include "hub/HUDLayer.h"
#include "hub/MainScreen.h"
#include "pet/BabyAnimation.h"
#include "platform/audio/SimpleAudioEngine.h"
#include "platform/base/Log.h"
#include "platform/engine/Director.h"
#include "platform/engine/EventDispatcher.h"
#include "platform/engine/EventListenerKeyboard.h"
#include "platform/engine/EventListenerTouchOneByOne.h"
#include "platform/engine/Sprite.h"
#include "platform/skeleton/SkeletonAnimation.h"

RoomLayer::RoomLayer(const RoomSetup& setup) : setup_(setup) {}

RoomLayer::~RoomLayer() = default;

// The hooks are called from here and not from the constructor, where a derived room's overrides
// would not be reached yet.
bool RoomLayer::init()
{
    if (!eng::Layer::init())
        return false;
    if (setup_.stopsEffects)
        eng::SimpleAudioEngine::getInstance()->stopAllEffects();
    isSwipeDisable = setup_.swipeDisable;
    startFlags();
    GoogleAnalytics::sendScreen("Pellorin : BathView");
    layOutScenery();
    placePet();
    petPlaced();
    placeHud();
    hudPlaced();
    // Keys are not listened to during the first second, so the back key cannot leave a room that
    // has just opened.
    scheduleOnce([this](float) { EnabledKeyBack(); }, 1.0f, "EnabledKeyBack");
    if (setup_.enablesTouchAfterOneSecond)
        scheduleOnce([this](float) { Touch_Enable(); }, 1.0f, "Touch_Enable");
    addTouchListener();
    // Comes after scenery, pet and hub, so a room can act on its finished children here, as DJView
    // does with its discs.
    setRoomFlags();
    // isIphone5 is always set after start-up; the guard keeps the layout of a process that never started.
    if (isIphone5)
        scaleForTallScreen();
    return true;
}

void RoomLayer::placePet()
{
    pet = BabyAnimation::create();
    // Set-up goes on without a pet, which is why the rooms test `pet` before they use it.
    if (!pet) {
        eng::log("RoomLayer: the pet layer could not be made");
        return;
    }
    pet->setPosition(setup_.petPosition);
    addChild(pet, setup_.petZ);
}

void RoomLayer::placeHud()
{
    if (!setup_.hasHud)
        return;
    hud = HUDLayer::create();
    if (!hud) {
        eng::log("RoomLayer: the hub could not be made");
        return;
    }
    hud->setPosition(0, -2.5f * I5_Width);
    addChild(hud, 50);
}

void RoomLayer::addTouchListener()
{
    auto* listener = eng::EventListenerTouchOneByOne::create();
    listener->onTouchBegan = [this](eng::Touch* t, eng::Event* e) { return onTouchBegan(t, e); };
    listener->onTouchMoved = [this](eng::Touch* t, eng::Event* e) { onTouchMoved(t, e); };
    listener->onTouchEnded = [this](eng::Touch* t, eng::Event* e) { onTouchEnded(t, e); };
    getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, this);
}

void RoomLayer::scaleForTallScreen()
{
    setScaleY(0.8f);
    // The background is inside the room and so is scaled twice: 0.8 * 1.35 = 1.08 of its height,
    // while the other children end up at 0.8. layOutScenery must have set it by now.
    if (background)
        background->setScaleY(1.35f);
}

// The limits are scaled by the window factors and are exclusive: a point exactly on an edge is
// outside.
bool RoomLayer::TR(float xmin, float xmax, float ymin, float ymax) const
{
    const float fx = windowFactorX();
    const float fy = windowFactorY();
    return touchPoint.x > xmin * fx && touchPoint.x < xmax * fx && touchPoint.y > ymin * fy &&
           touchPoint.y < ymax * fy;
}

void RoomLayer::EnabledKeyBack()
{
    listenToKeys(this);
}

void RoomLayer::Touch_Enable()
{
    eng::Director::getInstance()->getEventDispatcher()->setEnabled(true);
}

void RoomLayer::Touch_Disable()
{
    // This is the director's dispatcher, so input stops for more than this room and stays off
    // until something enables it again.
    eng::Director::getInstance()->getEventDispatcher()->setEnabled(false);
}

bool RoomLayer::onTouchBegan(eng::Touch* touch, eng::Event*)
{
    touchPoint = convertTouchToNodeSpace(touch);
    touchBegan();
    return true;
}

void RoomLayer::onTouchMoved(eng::Touch* touch, eng::Event*)
{
    touchPoint = convertTouchToNodeSpace(touch);
    touchMoved();
}

void RoomLayer::onTouchEnded(eng::Touch* touch, eng::Event*)
{
    touchPoint = convertTouchToNodeSpace(touch);
    touchEnded();
}

void RoomLayer::onKeyReleased(eng::EventKeyboard::KeyCode key, eng::Event*)
{
    if (key != eng::EventKeyboard::KeyCode::KEY_BACK)
        return;
    backKey();
}

void RoomLayer::backKey()
{
    // A refused exit returns before actions or sounds are touched, so the room carries on
    // unchanged.
    if (!canLeave(this))
        return;
    stopAllActions();
    eng::SimpleAudioEngine::getInstance()->stopAllEffects();
    replaceScreen(this, &MainScreen::createScene);
}

bool RoomLayer::touchOnHubButton() const
{
    if (!hud)
        return false;
    // Tag 114 is not in the list, so a touch on a child with that tag does not count.
    for (int tag : {111, 112, 113, 115, 116, 117}) {
        const eng::Node* button = hud->getChildByTag(tag);
        if (button && button->getBoundingBox().containsPoint(touchPoint))
            return true;
    }
    return false;
}

bool RoomLayer::touchOnPetSkeleton() const
{
    return pet && pet->skeleton && pet->skeleton->getBoundingBox().containsPoint(touchPoint);
}

void RoomLayer::playTapSound(const std::string& file)
{
    auto* audio = eng::SimpleAudioEngine::getInstance();
    // Tap sounds replace one another, so fast tapping does not pile them up.
    audio->stopEffect(tapSoundId);
    tapSoundId = audio->playEffect(file, false, 1, 0, 1);
}

// If two areas hold the point and firstOnly is false, the second sound stops the first, so the
// last match in the list is the one heard; with firstOnly it is the first match. Hub buttons take
// precedence over all areas.
void RoomLayer::playTapAreas(std::span<const TapArea> areas, bool firstOnly)
{
    if (touchOnHubButton())
        return;
    for (const TapArea& area : areas) {
        if (!TR(area.xmin, area.xmax, area.ymin, area.ymax))
            continue;
        playTapSound(area.sound);
        if (firstOnly)
            return;
    }
}

void RoomLayer::logTouchPoint() const
{
    eng::log("Vec2(POSX*%.0f,POSY*%.0f)", touchPoint.x, touchPoint.y);
}
