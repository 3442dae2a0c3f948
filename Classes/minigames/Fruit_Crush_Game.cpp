/*
 * Throws fruit and bombs on timers and lets each thrown thing test itself against the finger once
 * a frame. The touch handlers only record touchPoint and swipe; the cutting happens in the actions
 * that addThing() attaches, which call collectionChecking() for whole things and
 * collectionChecking1() for halves. A cut fruit becomes two halves, and a cut half becomes two
 * pieces that cannot be cut again. The node's tag carries the kind of fruit from one stage to the
 * next. Two flags, voiceBusy and praiseLock, are released by timers and keep the praise and the
 * bomb warning apart.
 */
#include "minigames/Fruit_Crush_Game.h"

#include "frame/ScreenKeys.h"
#include "frame/ScreenExit.h"
#include "frame/ScreenScene.h"
#include "frame/GameState.h"
#include "frame/SceneToolkit.h"
#include "frame/SoundAction.h"
#include "minigames/FruitThrow.h"
#include "platform/audio/SimpleAudioEngine.h"
#include "platform/base/Log.h"
#include "platform/base/Random.h"
#include "platform/engine/CallFunc.h"
#include "platform/engine/DelayTime.h"
#include "platform/engine/Director.h"
#include "platform/engine/EventDispatcher.h"
#include "platform/engine/EventListenerKeyboard.h"
#include "platform/engine/EventListenerTouchOneByOne.h"
#include "platform/engine/FadeIn.h"
#include "platform/engine/JumpTo.h"
#include "platform/engine/MotionStreak.h"
#include "platform/engine/MoveBy.h"
#include "platform/engine/MoveTo.h"
#include "platform/engine/ParticleSystemQuad.h"
#include "platform/engine/RemoveSelf.h"
#include "platform/engine/Repeat.h"
#include "platform/engine/RepeatForever.h"
#include "platform/engine/RotateBy.h"
#include "platform/engine/ScaleTo.h"
#include "platform/engine/Scene.h"
#include "platform/engine/Sequence.h"
#include "platform/engine/Spawn.h"
#include "platform/engine/Sprite.h"
#include "platform/engine/Touch.h"
#include "platform/render/TextureCache.h"

#include <cmath>

namespace {

// A fruit's or bomb's kind comes back from a half's tag by these offsets; a tag below 28 is a left half.
constexpr int kLeftHalfOffset = 15;
constexpr int kRightHalfOffset = 30;
// Fruit kinds are 1 to 5, so left halves have tags 16 to 20 and right halves 31 to 35; this border
// lies in the gap between them. More kinds or other offsets must keep the two ranges on either
// side of it.
constexpr int kFirstRightHalfTag = 28;
// Looks opaque, but is not the 255 that collectionChecking1() asks for.
constexpr uint8_t kHalfNotYetSliceable = 254;
// Side of the square around a thing's position that counts as a hit, whatever the size or rotation
// of its image.
constexpr float kSliceSquare = 100;

} // namespace

eng::Scene* Fruit_Crush_Game::createScene()
{
    return sceneWith<Fruit_Crush_Game>();
}

bool Fruit_Crush_Game::init()
{
    if (!eng::Layer::init())
        return false;
    bombWarned = 0;
    background = eng::Sprite::create("p3_ipad.png");
    background->setPosition(eng::Vec2(384, 512));
    addChild(background, 0);
    closeButton = eng::Sprite::create("ViewClose.png");
    closeButton->setPosition(eng::Vec2(684, 957));
    addChild(closeButton, 50);
    bombExplosion = AddParticle(this, "Bomb_Particle.plist", eng::Vec2(384, 512), true, false, 100);
    if (isIphone5) {
        setScaleY(0.8f);
        // The layer is squashed to 0.8 in height, so the background is stretched to make up for
        // it: 0.8 × 1.3 = 1.04 of its own height on the screen.
        background->setScaleY(1.3f);
        closeButton->setPositionY(closeButton->getPositionY() + 2.5f * float(I5_Width));
    }
    scheduleOnce([this](float) { EnabledKeyBack(); }, 1.0f, "EnabledKeyBack");
    auto* touches = eng::EventListenerTouchOneByOne::create();
    touches->onTouchBegan = [this](eng::Touch* t, eng::Event* e) { return onTouchBegan(t, e); };
    touches->onTouchMoved = [this](eng::Touch* t, eng::Event* e) { onTouchMoved(t, e); };
    touches->onTouchEnded = [this](eng::Touch* t, eng::Event* e) { onTouchEnded(t, e); };
    getEventDispatcher()->addEventListenerWithSceneGraphPriority(touches, this);
    View_Start();
    return true;
}

void Fruit_Crush_Game::View_Start()
{
    scheduleOnce([this](float) { Fruits_Start(); }, 0.1f, "Fruits_Start");
}

void Fruit_Crush_Game::Fruits_Start()
{
    // At these intervals five fruits fall due for each bomb (4.0 / 0.8).
    schedule([this](float) { fruitsDroppingEffect(); }, 0.8f, "fruitsDroppingEffect");
    schedule([this](float) { BombDroppingEffect(); }, 4.0f, "BombDroppingEffect");
}

void Fruit_Crush_Game::playEffect(const char* file)
{
    eng::SimpleAudioEngine::getInstance()->playEffect(file, false, 1, 0, 1);
}

eng::Sprite* Fruit_Crush_Game::addSprite(const std::string& image, const eng::Vec2& position, float rotation)
{
    eng::Sprite* sprite = eng::Sprite::create(image);
    sprite->setScale(1);
    sprite->setRotation(rotation);
    sprite->setPosition(position);
    addChild(sprite, 50);
    return sprite;
}

// `test` is a member function called with the thing itself. It may remove the thing from within
// this action, so it must stop the thing's actions first, as stopThing() does.
void Fruit_Crush_Game::addThing(eng::Sprite* thing, void (Fruit_Crush_Game::*test)(eng::Node*))
{
    // A zero-length step repeated for ever runs once a frame; the test lives and dies with its thing.
    auto* check = eng::RepeatForever::create(eng::Sequence::create(eng::CallFunc::create([this, thing, test] {
        (this->*test)(thing);
    })));
    // The tag goes on the outermost action, the one the node runs directly, so that
    // stopActionByTag() can find it.
    check->setTag(kSliceTestTag);
    thing->runAction(check);
}

void Fruit_Crush_Game::fruitsDroppingEffect()
{
    const FruitThrow t = FruitThrow::fruit(eng::Random::next, I5_Height);
    eng::Sprite* fruit = addSprite(getFormatedString("p3_MainFruit%d.png", t.kind),
                                   eng::Vec2(t.startX, FruitThrow::kStartY), 0);
    // The tag is the only record of the kind: the slicing code picks its images and the tags of
    // the halves from it.
    fruit->setTag(t.kind);
    // The turn and the jump share one duration, so the full spin is spread over the whole arc.
    fruit->runAction(eng::Spawn::create(eng::JumpTo::create(t.duration, eng::Vec2(t.targetX, t.endY), t.height, 1),
                                        eng::RotateBy::create(t.duration, t.spin), nullptr));
    playEffect("throw.mp3");
    addThing(fruit, &Fruit_Crush_Game::collectionChecking);
}

void Fruit_Crush_Game::BombDroppingEffect()
{
    const FruitThrow t = FruitThrow::bomb(eng::Random::next, I5_Height);
    eng::Sprite* bomb = addSprite(getFormatedString("p3_MainFruit%d.png", FruitThrow::kBomb),
                                  eng::Vec2(t.startX, FruitThrow::kStartY), 0);
    bomb->setTag(FruitThrow::kBomb);
    bomb->runAction(eng::Spawn::create(eng::JumpTo::create(t.duration, eng::Vec2(t.targetX, t.endY), t.height, 1),
                                       eng::RotateBy::create(t.duration, t.spin), nullptr));
    addThing(bomb, &Fruit_Crush_Game::collectionChecking);
    playEffect("throw.mp3");
    // Tried at once and again shortly after, because a praise just spoken may hold the warning
    // back. Once it has been given, bombWarned makes further calls do nothing.
    Bomb_Vocal();
    // A one-shot asked for while it is pending keeps its time, so only the 0.3 s retry takes effect.
    for (float delay : {0.3f, 0.6f, 0.9f, 1.2f})
        scheduleOnce([this](float) { Bomb_Vocal(); }, delay, "Bomb_Vocal");
}

// Gives the warning once per game, since only init() clears bombWarned. It waits for praiseLock
// but not for voiceBusy, so it may come 1.7 s after a praise starts, while another praise has to
// wait 4 s.
void Fruit_Crush_Game::Bomb_Vocal()
{
    if (praiseLock || bombWarned != 0)
        return;
    // Set before the 0.5 s pause below, so praise() already keeps quiet while the warning is
    // waiting to start.
    voiceBusy = true;
    scheduleOnce([this](float) { Vocal_Reset(); }, 2.5f, "Vocal_Reset");
    runAction(eng::Sequence::create(eng::DelayTime::create(0.5f),
                                    SoundAction::create("Be careful with the bomb.mp3", 2.0f, 0), nullptr));
    bombWarned = 1;
}

void Fruit_Crush_Game::Vocal_Reset()
{
    voiceBusy = false;
}

void Fruit_Crush_Game::Vocal_Reset1()
{
    praiseLock = false;
}

// Both points are in the layer's space, as the things are its direct children. A thing at (300,
// 600) is hit for x from 250 to 350 and y from 550 to 650. The finger need not move: while it is
// held down, a thing that flies into it is cut too.
bool Fruit_Crush_Game::touched(const eng::Node* thing) const
{
    const eng::Vec2& p = thing->getPosition();
    const eng::Rect square(p.x - kSliceSquare / 2, p.y - kSliceSquare / 2, kSliceSquare, kSliceSquare);
    return swipe && square.containsPoint(touchPoint);
}

// Called from inside the thing's own test action. The position is returned by value, so callers
// can go on using it after they have removed the thing.
eng::Vec2 Fruit_Crush_Game::stopThing(eng::Node* thing) const
{
    thing->stopAllActions();
    // stopAllActions spares the step that is running, which is this very test.
    thing->stopActionByTag(kSliceTestTag);
    return thing->getPosition();
}

void Fruit_Crush_Game::collectionChecking(eng::Node* thing)
{
    if (!touched(thing))
        return;
    if (thing->getTag() == FruitThrow::kBomb)
        sliceBomb(thing);
    else
        sliceFruit(thing);
}

void Fruit_Crush_Game::sliceBomb(eng::Node* bomb)
{
    if (bombExplosion) {
        bombExplosion->setPosition(bomb->getPosition());
        // All bombs share this one effect, so it is moved and restarted; a second bomb cut soon
        // after takes it over from the first.
        bombExplosion->resetSystem();
    }
    playEffect("bomb.mp3");
    // The two moves cancel out, so the background ends where it began. Nine rounds of 0.04 s take
    // 0.36 s, and with the scaling and the pause the whole shake lasts 0.66 s.
    auto* shake = eng::Sequence::create(eng::MoveBy::create(0.02f, eng::Vec2(-10, -10)),
                                        eng::MoveBy::create(0.02f, eng::Vec2(10, 10)), nullptr);
    background->runAction(eng::Sequence::create(eng::ScaleTo::create(0.1f, 1.05f, 1.35f), eng::DelayTime::create(0.1f),
                                                eng::Repeat::create(shake, 9), eng::ScaleTo::create(0.1f, 1.0f, 1.3f),
                                                nullptr));
    stopThing(bomb);
    // Comes last, since the layer's hold on the node ends here and it may be freed.
    bomb->removeFromParent();
}

// Gives the particles the image of the part that was cut. When the image cannot be loaded the
// effect keeps its own texture, and when the effect itself cannot be made the cut goes on without
// it.
void Fruit_Crush_Game::addCutEffect(const std::string& plist, const eng::Vec2& p, const std::string& texture)
{
    eng::ParticleSystemQuad* effect = AddParticle(this, plist, p, false, false, 200);
    if (!effect)
        return;
    effect->setScale(1);
    if (eng::Texture2D* image = eng::TextureCache::getInstance()->addImage(texture))
        effect->setTexture(image);
}

// Sends a part on a short hop sideways and then down and further out. With p.x 400 and dx -50 it
// hops to x 350, then falls to x 250 at endY. The fall begins at 0.32 s, just before the hop's
// 0.33 s are over, so the part does not pause in between. The turn takes 2 s, longer than hop and
// fall together at the fall times used here, so a part with removeAfter set goes after 2 s.
void Fruit_Crush_Game::flyApart(eng::Node* part, const eng::Vec2& p, float dx, float degrees, float endY,
                                float fallSeconds, bool removeAfter)
{
    auto* flight = eng::Spawn::create(
        eng::JumpTo::create(0.33f, eng::Vec2(p.x + dx, p.y), 50, 1), eng::RotateBy::create(2.0f, degrees),
        eng::Sequence::create(eng::DelayTime::create(0.32f),
                              eng::MoveTo::create(fallSeconds, eng::Vec2(p.x + 3 * dx, endY)), nullptr),
        nullptr);
    if (removeAfter)
        part->runAction(eng::Sequence::create(flight, eng::RemoveSelf::create(), nullptr));
    else
        part->runAction(flight);
}

void Fruit_Crush_Game::sliceFruit(eng::Node* fruit)
{
    const int n = fruit->getTag();
    playEffect("fruit cut.mp3");
    // Position and rotation are taken before the fruit is removed at the end, so that the halves
    // carry on from where it was.
    const eng::Vec2 p = stopThing(fruit);
    const float rotation = std::trunc(fruit->getRotation());
    addCutEffect("Fruit_CuttingNew.plist", p, getFormatedString("p3_Fruit%d_L.png", n));
    playEffect("fruit cut.mp3");

    eng::Sprite* halves[2] = {
        addSprite(getFormatedString("p3_Fruit%d_L.png", n), eng::Vec2(p.x - 10, p.y), rotation),
        addSprite(getFormatedString("p3_Fruit%d_R.png", n), eng::Vec2(p.x + 10, p.y), rotation)};
    halves[0]->setTag(n + kLeftHalfOffset);
    halves[1]->setTag(n + kRightHalfOffset);
    for (eng::Sprite* half : halves) {
        half->setOpacity(kHalfNotYetSliceable);
        // After 0.2 s the zero-length fade sets the opacity to 255, which opens the half to
        // collectionChecking1(). Without the wait the same touch, still close to both halves,
        // could cut them again in the next frame.
        half->runAction(eng::Sequence::create(eng::DelayTime::create(0.2f), eng::FadeIn::create(0), nullptr));
        addThing(half, &Fruit_Crush_Game::collectionChecking1);
    }
    praise();
    eng::log("part1 tag = %d", halves[0]->getTag());
    eng::log("part2 tag = %d", halves[1]->getTag());
    const float endY = -200 - 1.5f * float(I5_Height);
    flyApart(halves[0], p, -50, -200, endY, 1.5f, false);
    flyApart(halves[1], p, 50, 200, endY, 1.5f, false);
    fruit->removeFromParent();
}

// Speaks one of eight praises at random unless a voice is still busy. The two locks end at
// different times: praiseLock after 1.7 s, which lets the bomb warning through, and voiceBusy
// after 4 s, which allows the next praise.
void Fruit_Crush_Game::praise()
{
    if (voiceBusy || praiseLock)
        return;
    praiseLock = true;
    voiceBusy = true;
    scheduleOnce([this](float) { Vocal_Reset1(); }, 1.7f, "Vocal_Reset1");
    scheduleOnce([this](float) { Vocal_Reset(); }, 4.0f, "Vocal_Reset");
    playEffect(kPraiseVoices[eng::Random::next() % 8]);
}

void Fruit_Crush_Game::collectionChecking1(eng::Node* thing)
{
    // An opacity below 255 marks a half that is too fresh to be cut.
    if (thing->getOpacity() != 255 || !touched(thing))
        return;
    const eng::Vec2 p = stopThing(thing);
    const float rotation = std::trunc(thing->getRotation());
    const int tag = thing->getTag();
    eng::log("par1 tag = %d", tag);
    const bool left = tag < kFirstRightHalfTag;
    // Turns the half's tag back into the fruit kind: 18 is below 28, so it is a left half of kind
    // 18 - 15 = 3, while 33 is a right half of kind 33 - 30 = 3.
    const int n = tag - (left ? kLeftHalfOffset : kRightHalfOffset);
    const std::string first = getFormatedString(left ? "p3_Fruit%d_L1.png" : "p3_Fruit%d_R1.png", n);
    const std::string second = getFormatedString(left ? "p3_Fruit%d_L2.png" : "p3_Fruit%d_R2.png", n);
    addCutEffect(left ? "Fruit_CuttingNew.plist" : "All_Fruit_Particle.plist", p, first);
    playEffect("fruit cut.mp3");
    eng::Sprite* pieceOne = addSprite(first, eng::Vec2(p.x - 10, p.y), rotation);
    eng::Sprite* pieceTwo = addSprite(second, eng::Vec2(p.x + 10, p.y), rotation);
    // The pieces get no slice test, so the cutting ends here; they remove themselves when their
    // flight is over.
    flyApart(pieceOne, p, -50, -200, -200, 0.9f, true);
    flyApart(pieceTwo, p, 50, 200, -200, 0.9f, true);
    thing->removeFromParent();
}

void Fruit_Crush_Game::EnabledKeyBack()
{
    listenToKeys(this);
}

bool Fruit_Crush_Game::onTouchBegan(eng::Touch* touch, eng::Event*)
{
    touchPoint = convertToNodeSpace(touch->getLocation());
    swipe = false;
    // Each touch gets a streak of its own, and onTouchMoved() drags the newest one along. Without
    // a streak the slicing works all the same.
    if (eng::MotionStreak* streak = eng::MotionStreak::create(0.25f, 0, 5, eng::Color3B::WHITE, "streak_image.png")) {
        addChild(streak, 500);
        currentStreak = streak;
    }
    // Set as soon as the finger is down, with touchPoint already updated, so a plain tap on a
    // thing cuts it without any movement.
    swipe = true;
    if (closeButton->getBoundingBox().containsPoint(touchPoint) && popScreen(this))
        TapSound();
    return true;
}

void Fruit_Crush_Game::onTouchMoved(eng::Touch* touch, eng::Event*)
{
    touchPoint = convertToNodeSpace(touch->getLocation());
    if (currentStreak)
        currentStreak->setPosition(touchPoint);
}

void Fruit_Crush_Game::onTouchEnded(eng::Touch* touch, eng::Event*)
{
    touchPoint = convertToNodeSpace(touch->getLocation());
    // touchPoint keeps its last value, but touched() ignores it from here until the next touch.
    swipe = false;
    eng::log("%d %d", int(std::lround(touchPoint.x)), int(std::lround(touchPoint.y)));
}

void Fruit_Crush_Game::onKeyReleased(eng::EventKeyboard::KeyCode key, eng::Event*)
{
    if (stopForBackKey(this, key))
        popScreen(this);
}
