/*
 * Runs an endless hopping game in which the pumpkin jumps on the spot while tilting the device
 * shifts it sideways and slides the layer of ice plates down beneath it. Plates carry rising tags,
 * and those from lowestLivePlate up to but not including nextPlateTag are in play; update retires
 * plates that drop below the bottom and adds new ones on top. At the end of each hop
 * CheckIntersect looks for a plate under the pumpkin. If there is none, fall stops the play and a
 * fresh scene follows 2 s later.
 */
#include "minigames/JumpingGame.h"

#include "frame/ScreenKeys.h"
#include "frame/ScreenExit.h"
#include "frame/ScreenScene.h"
#include "frame/GameState.h"
#include "frame/SceneToolkit.h"
#include "platform/audio/SimpleAudioEngine.h"
#include "platform/base/Log.h"
#include "platform/base/Random.h"
#include "platform/engine/Acceleration.h"
#include "platform/engine/Animate.h"
#include "platform/engine/Animation.h"
#include "platform/engine/CallFunc.h"
#include "platform/engine/Director.h"
#include "platform/engine/EventDispatcher.h"
#include "platform/engine/EventListenerAcceleration.h"
#include "platform/engine/EventListenerKeyboard.h"
#include "platform/engine/EventListenerTouchOneByOne.h"
#include "platform/engine/JumpBy.h"
#include "platform/engine/MoveTo.h"
#include "platform/engine/RemoveSelf.h"
#include "platform/engine/RepeatForever.h"
#include "platform/engine/ScaleTo.h"
#include "platform/engine/Scene.h"
#include "platform/engine/Sequence.h"
#include "platform/engine/Sprite.h"
#include "platform/engine/Touch.h"
#include "platform/host/Device.h"

#include <cmath>

namespace {

constexpr float kLandingBelow = 500;

void playEffect(const char* file)
{
    eng::SimpleAudioEngine::getInstance()->playEffect(file, false, 1, 0, 1);
}

// The frames `pattern` names for 1 to `count`, `seconds` each.
eng::Animation* frames(const char* pattern, int count, float seconds)
{
    // Total time is count × seconds: the pumpkin's five frames last 1.0 s, the splash's eight
    // frames 0.8 s.
    eng::Animation* animation = eng::Animation::create();
    for (int i = 1; i <= count; ++i)
        animation->addSpriteFrameWithFile(getFormatedString(pattern, i));
    animation->setDelayPerUnit(seconds);
    return animation;
}

} // namespace

eng::Scene* JumpingGame::createScene()
{
    return sceneWith<JumpingGame>();
}

bool JumpingGame::init()
{
    if (!eng::Layer::init())
        return false;
    alive = true;
    // Equal tags mean no plate is in play yet; each AddIcePlate widens the range by one.
    lowestLivePlate = kFirstPlateTag;
    nextPlateTag = kFirstPlateTag;
    background = createSprite(this, "Penguin_Jump_bg.png", 384, 512, 0);
    plateLayer = eng::Layer::create();
    addChild(plateLayer, 2);
    pumpkin = createSprite(this, "Pumpkin_Anim_1.png", 384, 512, 3);
    nextPlateHeight = 200;
    scheduleOnce([this](float) { EnabledKeyBack(); }, 1.0f, "EnabledKeyBack");
    auto* touches = eng::EventListenerTouchOneByOne::create();
    touches->onTouchBegan = [this](eng::Touch* t, eng::Event* e) { return onTouchBegan(t, e); };
    touches->onTouchMoved = [this](eng::Touch* t, eng::Event* e) { onTouchMoved(t, e); };
    touches->onTouchEnded = [this](eng::Touch* t, eng::Event* e) { onTouchEnded(t, e); };
    getEventDispatcher()->addEventListenerWithSceneGraphPriority(touches, this);

    eng::Device::setAccelerometerEnabled(true);
    // Bound to the layer, so it pauses under a covering scene and goes with the layer's cleanup.
    auto* tilt = eng::EventListenerAcceleration::create(
        [this](eng::Acceleration* a, eng::Event* e) { OnAcceleration(a, e); });
    getEventDispatcher()->addEventListenerWithSceneGraphPriority(tilt, this);

    // Needs plateLayer and the first height of 200, and gives plates at 200, 500, 800 and 1100. It
    // has to come before the pumpkin is placed, as platePosition returns (0, 0) for a plate that
    // does not exist.
    for (int i = 0; i < 4; ++i)
        AddIcePlate();
    pumpkin->setPosition(platePosition(kFirstPlateTag));
    // The jump has no net movement, so the pumpkin comes down where tilting has taken it, and the
    // landing is checked once every 1.2 s. The tag lets fall end the hop by name.
    auto* hop = eng::RepeatForever::create(eng::Sequence::create(
        eng::JumpBy::create(1.2f, eng::Vec2(0, 0), 200, 1), eng::CallFunc::create([this] { CheckIntersect(); }),
        nullptr));
    hop->setTag(kHopTag);
    pumpkin->runAction(hop);
    pumpkin->runAction(eng::RepeatForever::create(eng::Animate::create(frames("Pumpkin_Anim_%d.png", 5, 0.2f))));
    scheduleUpdate();
    closeButton = createSprite(this, "ViewClose.png", 700, 940, 0);
    AddWaterEffect();
    if (isIphone5)
        closeButton->setScaleY(closeButton->getScaleY() * 0.85f);
    return true;
}

void JumpingGame::AddIcePlate()
{
    const int variant = 1 + int(eng::Random::next() % 2);
    // Two lanes, x 500 or 200, with an even chance of each.
    const float laneX = eng::Random::next() % 2 == 0 ? 500 : 200;
    eng::Sprite* plate =
        createSprite(plateLayer, getFormatedString("Penguin_Jump_Ice_%d.png", variant), laneX, nextPlateHeight, 0);
    const eng::Size size = plate->getContentSize();
    // The reflection matches the plate's variant and, as its child, moves and pulses with it.
    createSprite(plate, getFormatedString("Penguin_Jump_Reflaction_%d.png", variant), size.width / 2,
                 size.height / 2, -1);
    plate->setTag(nextPlateTag);
    ++nextPlateTag;
    nextPlateHeight += 300;
}

eng::Vec2 JumpingGame::platePosition(int tag) const
{
    // A plate keeps its own position and only plateLayer moves, so the result is converted through
    // world space: with plateLayer at y -250, a plate at height 200 reads as y -50.
    const eng::Node* plate = plateLayer->getChildByTag(tag);
    if (!plate)
        return eng::Vec2();
    return convertToNodeSpace(plateLayer->convertToWorldSpace(plate->getPosition()));
}

void JumpingGame::update(float)
{
    // A loop, because several plates may have passed the bottom since the last frame. Each one
    // retired is replaced by one on top, which keeps four in play. A missing plate reads as y 0
    // and ends the loop.
    while (platePosition(lowestLivePlate).y < 0) {
        ++lowestLivePlate;
        AddIcePlate();
    }
}

void JumpingGame::OnAcceleration(eng::Acceleration* acceleration, eng::Event*)
{
    // After a fall, tilting must not start new moves; readings with a negative y are ignored as a
    // whole, the sideways part included.
    if (!alive || acceleration->y < 0)
        return;
    const float width = eng::Director::getInstance()->getWinSize().width;
    // Leaving one side brings the pumpkin in at the other. The comparisons are strict, so a
    // pumpkin set exactly on an edge is not sent back again. This comes before the position is
    // read for the move below.
    if (pumpkin->getPositionX() > width)
        pumpkin->setPositionX(0);
    if (pumpkin->getPositionX() < 0)
        pumpkin->setPositionX(width);
    const eng::Vec2 at = pumpkin->getPosition();
    pumpkin->runAction(eng::MoveTo::create(0.1f, eng::Vec2(at.x + 50 * float(acceleration->x), at.y)));
    const eng::Vec2 plates = plateLayer->getPosition();
    // The climb is the plates sinking: a reading of x 0.2 and y 0.5 moves the pumpkin 10 units
    // right and the plates 25 down, both over 0.1 s.
    plateLayer->runAction(
        eng::MoveTo::create(0.1f, eng::Vec2(plates.x, plates.y - 50 * float(std::fabs(acceleration->y)))));
}

void JumpingGame::CheckIntersect()
{
    // Sounds at the end of every hop, including the one that misses.
    playEffect("jump.mp3");
    const eng::Rect box = pumpkin->getBoundingBox();
    const eng::Vec2 centre(box.getMidX(), box.getMidY());
    for (int tag = lowestLivePlate; tag < nextPlateTag; ++tag) {
        const eng::Vec2 p = platePosition(tag);
        // A plate at (500, 200) accepts centres from x 400 to 600 and y 80 to 320. Plates are 300
        // apart and the boxes 240 tall, so no two overlap and at most one plate can match.
        const eng::Rect landing(p.x - 100, p.y - 120, 200, 240);
        eng::log("p x=%f , p y=%f", p.x, p.y);
        eng::log("Pumpkin x=%f , Pumpkin y=%f", centre.x, centre.y);
        // The height limit also rules out a plate whose box reaches low enough: one at y 520
        // starts at 400 but does not count.
        if (p.y < kLandingBelow && landing.containsPoint(centre)) {
            eng::Node* plate = plateLayer->getChildByTag(tag);
            // The pulse ends at f, not at 1, so the plate rests at the mean of the two window
            // factors.
            const float f = (windowFactorX() + windowFactorY()) / 2;
            plate->runAction(
                eng::Sequence::create(eng::ScaleTo::create(0.2f, 1.2f * f), eng::ScaleTo::create(0.2f, f), nullptr));
            return;
        }
    }
    fall();
}

void JumpingGame::fall()
{
    playEffect("Pumkin fall in water Splash.mp3");
    // From here on OnAcceleration returns at once.
    alive = false;
    pumpkin->stopAllActions();
    // stopAllActions spares the step that is running, which is the hop calling this: end it too.
    pumpkin->stopActionByTag(kHopTag);
    // Started after the stops above, which would otherwise end it as well.
    pumpkin->runAction(eng::ScaleTo::create(0.2f, 0.5f));
    pumpkin->setOpacity(150);
    // Below plateLayer at z 2, so the pumpkin sinks behind the plates, while the splash at 5 is
    // drawn in front of them.
    pumpkin->setLocalZOrder(0);
    eng::Sprite* splash = eng::Sprite::create("jumpingpig_water_1.png");
    splash->setPosition(pumpkin->getPosition());
    addChild(splash, 5);
    splash->runAction(eng::Sequence::create(eng::Animate::create(frames("jumpingpig_water_%d.png", 8, 0.1f)),
                                            eng::RemoveSelf::create(), nullptr));
    // Has to come before Navigation is scheduled, or the restart would be cancelled with the rest.
    unscheduleAllCallbacks();
    scheduleOnce([this](float) { Navigation(); }, 2.0f, "Navigation");
    eng::log("fall down");
}

void JumpingGame::Navigation()
{
    // A whole new scene, so tags, heights and the alive flag start again from init.
    restartScreen(this, &JumpingGame::createScene);
}

void JumpingGame::AddWaterEffect()
{
    const eng::Size window = eng::Director::getInstance()->getWinSize();
    AddParticle(background, "waterWave.plist", eng::Vec2(window.width / 2, window.height / 2), false, false, 0);
}

void JumpingGame::EnabledKeyBack()
{
    listenToKeys(this);
}

bool JumpingGame::onTouchBegan(eng::Touch* touch, eng::Event*)
{
    touchPoint = convertToNodeSpace(touch->getLocation());
    return true;
}

void JumpingGame::onTouchMoved(eng::Touch* touch, eng::Event*)
{
    touchPoint = convertToNodeSpace(touch->getLocation());
}

void JumpingGame::onTouchEnded(eng::Touch* touch, eng::Event*)
{
    touchPoint = convertToNodeSpace(touch->getLocation());
    // Only the point where the touch ends matters, so a finger may slide onto the button from
    // elsewhere. popScreen is not called for a point outside it, and the sound and the pulse
    // follow only when it returns true.
    if (closeButton->getBoundingBox().containsPoint(touchPoint) && popScreen(this)) {
        TapSound();
        ScaleInOutEffectOnce(closeButton);
    }
    eng::log("%d %d", int(std::lround(touchPoint.x)), int(std::lround(touchPoint.y)));
}

void JumpingGame::onKeyReleased(eng::EventKeyboard::KeyCode key, eng::Event*)
{
    if (stopForBackKey(this, key))
        popScreen(this);
}
