/*
 * Builds the bath, then runs it through touch callbacks and two per-frame steps, update and
 * Shower_Method. Set-up places scenery and tools and hangs hidden foam sprites, tagged from 1
 * without gaps, on the pet's skeleton. From then on a foam sprite's visibility is the shared
 * record: the sponge shows foam, rinsing and shaking hide it, and update sums it up in
 * isBubbleOnCharacter. A tool's state lives on its sprite, with the opacity marking it as held and
 * the sponge's rotation telling whether it scrubs. Reactions run as action sequences on the
 * skeleton, so stopping its actions also cancels the callbacks they still had pending.
 */
#include "rooms/BathView.h"

#include "frame/AddAnimation.h"
#include "frame/GameState.h"
#include "frame/SceneToolkit.h"
#include "frame/SoundAction.h"
#include "hub/HUDLayer.h"
#include "pet/BabyAnimation.h"
#include "rooms/SkeletonSprite.h"
#include "platform/audio/SimpleAudioEngine.h"
#include "platform/base/Random.h"
#include "platform/engine/CallFunc.h"
#include "platform/engine/DelayTime.h"
#include "platform/engine/EaseBackIn.h"
#include "platform/engine/EaseBackOut.h"
#include "platform/engine/FadeOut.h"
#include "platform/engine/Hide.h"
#include "platform/engine/MoveTo.h"
#include "platform/engine/ParticleSystemQuad.h"
#include "platform/engine/ProgressTimer.h"
#include "platform/engine/RemoveSelf.h"
#include "platform/engine/Repeat.h"
#include "platform/engine/RepeatForever.h"
#include "platform/engine/ScaleTo.h"
#include "platform/engine/Sequence.h"
#include "platform/engine/Spawn.h"
#include "platform/engine/Sprite.h"
#include "platform/skeleton/SkeletonAnimation.h"

#include <algorithm>

namespace {

// Where the effects wait while they are not in use.
const eng::Vec2 kParked(370008, 800037);
// Lies right of the scrubbing area, which ends at x 560. A first drag that begins here is
// therefore seen outside the area, which sets the rotation to 1, and startScrubbing can then run
// when the finger enters.
const eng::Vec2 kSpongeHome(638, 203);
const eng::Vec2 kShowerHome(364, 951);
// The held mark: a held tool has this opacity instead of 255.
constexpr uint8_t kHeld = 254;

// Scenery rectangles of the bath, all tested, in this order.
const TapArea kTapAreas[] = {
    {0, 543, 0, 327, "floor tap.mp3"},     {610, 768, 0, 240, "floor tap.mp3"},
    {0, 545, 321, 641, "tiles tap.mp3"},   {543, 768, 236, 628, "tiles tap.mp3"},
    {0, 768, 650, 1024, "wall tap 1.mp3"}, {31, 144, 922, 1024, "window tap 1.mp3"},
};

// petZ 8 lies between the tub front (6) and the shower, overlay and effects (10).
RoomSetup bathSetup()
{
    RoomSetup setup;
    setup.stopsEffects = true;
    setup.swipeDisable = true;
    setup.petPosition = eng::Vec2(-25, 25);
    setup.petZ = 8;
    return setup;
}

// The null check lets callers pass a particle effect whose file could not be loaded.
void setShown(eng::Node* node, bool shown)
{
    if (node)
        node->setVisible(shown);
}

void placeAt(eng::Node* node, const eng::Vec2& at)
{
    if (node)
        node->setPosition(at);
}

} // namespace

eng::Scene* BathView::createScene()
{
    return sceneWith<BathView>();
}

BathView::BathView() : RoomLayer(bathSetup()) {}

// --- set-up ---

void BathView::startFlags()
{
    isBubbleOnCharacter = false;
}

// The effect stays visible and is merely placed far off screen, so the first drag has to move it
// as well as show it. Gives nullptr when the effect cannot be made, which is why its users check
// for null.
eng::ParticleSystemQuad* BathView::parkedEffect(const char* file)
{
    eng::ParticleSystemQuad* effect = eng::ParticleSystemQuad::create(file);
    if (effect) {
        effect->setPosition(kParked);
        addChild(effect, 10);
    }
    return effect;
}

// The z values set what covers what: tub back 3, water, foam and resting sponge 5, tub front 6,
// shower and overlay 10. The sponge thus rests behind the tub front until touchBegan lifts it to
// 10.
void BathView::layOutScenery()
{
    background = createSprite(this, "BathView_Bg.png", 384, 512, 0);
    tubBack = createSprite(this, "BathView_Back_Part.png", 638, 148, 3);
    water = createSprite(this, "BathView_Water.png", 631, 208, 5);
    ripple = createSprite(this, "BathView_Ripple.png", 633, 204, 5);
    tubFoam = createSprite(this, "BathView_Foam.png", 642, 198, 5);
    sponge = createSprite(this, "BathView_Sponge.png", kSpongeHome.x, kSpongeHome.y, 5);
    spongeBubbles = parkedEffect("spongeBubbles.plist");
    tubFront = createSprite(this, "BathView_Top_Part.png", 638, 148, 6);
    shower = createSprite(this, "BathView_Shower.png", kShowerHome.x, kShowerHome.y, 10);
    shower->setAnchorPoint(eng::Vec2(0.5f, 0.2f));
    // Reuses the shower picture as a narrow, tall, invisible probe: Shower_Method needs just its
    // bounding box. The anchor at the top centre makes that box hang down from the finger.
    waterColumn = createSprite(this, "BathView_Shower.png", kShowerHome.x, kShowerHome.y, 10);
    waterColumn->setScale(0.2f, 1.2f);
    waterColumn->setAnchorPoint(eng::Vec2(0.5f, 1));
    waterColumn->setVisible(false);
    showerSpray = parkedEffect("BathViewShower.plist");
    overlay = createSprite(this, "BathView_Bg2.png", 384, 512, 10);
    showerDrops = parkedEffect("BathViewShowerDrops.plist");
    showerPoint = parkedEffect("BathViewShowerPoint.plist");
}

// Clears what the pet was doing before the entry animation is queued. The idle and listening
// callbacks come after a sound step given the animation's length, so they do not cut into
// "Bath_Start".
void BathView::petPlaced()
{
    eng::SkeletonAnimation* skeleton = petSkeleton();
    if (!skeleton)
        return;
    pet->stop_Animation();
    skeleton->stopAllActions();
    skeleton->clearTracks();
    skeleton->addAnimation(1, "Bath_Start", false, 0);
    skeleton->runAction(eng::Sequence::create(
        SoundAction::create("Bath_Start.mp3", GetAnimationDuration(skeleton, "Bath_Start"), 0),
        eng::CallFunc::create([this] { IdleAnimationBath(); }),
        eng::CallFunc::create([this] { StartAnimationBath(); })));
}

void BathView::hudPlaced()
{
    makeFoam();
}

// Names must match the skeleton's bones exactly, including the space in "eye _Ball_L". A name
// without a bone simply gets no foam.
void BathView::fillBoneNames()
{
    foamBoneNames.clear();
    for (int i = 1; i <= 100; ++i)
        foamBoneNames.push_back(getFormatedString("bone%d", i));
    for (int i = 1; i <= 50; ++i)
        foamBoneNames.push_back(getFormatedString("Bubble%d", i));
    for (const char* name : {"Hand_L_Middle", "Hand_R_upper", "Hand_L_Middle2", "Hand_R_Middle", "mustache_d",
                             "Cap_upper_part", "hand_L_Top", "hand_R_top", "Eyewhite_l", "Eyewhite_r",
                             "Normal_Eye_Brow", "mustache", "eye _Ball_L", "eye _Ball_R"})
        foamBoneNames.push_back(name);
}

// Tags run without gaps from 1 to nextFoamTag - 1, and the foam loops in this room rely on that.
// With 20 bones found and every image made, the first pass gives tags 1 to 20 and the second 21 to
// 40; nextFoamTag ends at 41, and tags 3 and 23 share a bone.
void BathView::makeFoam()
{
    nextFoamTag = 1;
    fillBoneNames();
    eng::SkeletonAnimation* skeleton = petSkeleton();
    if (!skeleton)
        return;
    // Two passes, so every bone found carries two foam sprites at the same spot.
    for (int pass = 0; pass < 2; ++pass) {
        for (const std::string& name : foamBoneNames) {
            if (!skeleton->findBone(name))
                continue;
            // A foam image that cannot be made is skipped and uses no tag; the wash goes on with the rest.
            SkeletonSprite* foam = SkeletonSprite::create("BrushCleaning_Soap_Foam_Particle.png", skeleton);
            if (!foam)
                continue;
            foam->AttachBone(name, 0, 0);
            // The pop, wash and shake actions animate the foam's own scale, so the bone is not to
            // drive it; rotation and position do follow the bone.
            foam->CanUpdateScaling(false);
            foam->CanUpdateRotation(true);
            foam->CanUpdatePosition(true);
            foam->setTag(nextFoamTag);
            foam->setVisible(false);
            ++nextFoamTag;
        }
    }
}

void BathView::setRoomFlags()
{
    isSoapRubPlaying = false;
    isShowerActive = false;
    wasMeterBelowFull = false;
    scheduleUpdate();
}

// Runs after the base class so that 1.35 is the vertical scale the overlay ends up with.
void BathView::scaleForTallScreen()
{
    RoomLayer::scaleForTallScreen();
    if (overlay)
        overlay->setScaleY(1.35f);
}

// --- per-frame update ---

void BathView::update(float)
{
    // This flag latches: once the meter has been seen below 100 it stays set until
    // endShowerAnimation plays the happy reaction. A meter that was full from the start therefore
    // earns no such reaction.
    if (eng::ProgressTimer* meter = bathMeter(); meter && meter->getPercentage() < 100)
        wasMeterBelowFull = true;
    bool foamShows = false;
    for (int tag = 1; tag < nextFoamTag && !foamShows; ++tag) {
        const eng::Node* f = foam(tag);
        foamShows = f && f->isVisible();
    }
    isBubbleOnCharacter = foamShows;
}

// --- touch began ---

void BathView::touchBegan()
{
    PrintAllBones(petSkeleton());
    auto* audio = eng::SimpleAudioEngine::getInstance();
    // Pressing the shower just marks it as held. Water, sound and washing wait for the first
    // accepted move, so a plain tap on it leaves the water off.
    if (shower->getBoundingBox().containsPoint(touchPoint)) {
        shower->setOpacity(kHeld);
        audio->playEffect("Other button.mp3");
    }
    if (sponge->getBoundingBox().containsPoint(touchPoint)) {
        // The pet is taken over at the press for the sponge, but for the shower not until
        // switchShowerOn.
        takeOverPetWithIdle();
        audio->playEffect("Other button.mp3");
        sponge->setOpacity(kHeld);
        sponge->setLocalZOrder(10);
        if (spongeBubbles)
            spongeBubbles->setLocalZOrder(10);
        disableTapAnimation = true;
    }
}

// --- touch moved ---

void BathView::touchMoved()
{
    // Below this height the shower stays held but keeps its last position, and Shower_Method goes
    // on washing there if the water is already on.
    if (isHeld(shower) && touchPoint.y > 465 + 3.0f * I5_Width)
        moveShower();
    if (isHeld(sponge))
        moveSponge();
}

// Switches the water on at the first accepted move of a drag, then keeps the invisible column and
// the effects with the finger. The spray starts 100 below the finger, while the drops follow in x
// alone and stay at y -22.
void BathView::moveShower()
{
    showHomeButton(false);
    if (!isShowerActive)
        switchShowerOn();
    if (pet)
        pet->isPetMoveEnabled = false;
    const float x = touchPoint.x, y = touchPoint.y;
    shower->setPosition(x, y);
    waterColumn->setPosition(x, y);
    placeAt(showerSpray, eng::Vec2(x, y - 100));
    placeAt(showerPoint, eng::Vec2(x, y - 100));
    placeAt(showerDrops, eng::Vec2(x, -22));
    setShown(showerSpray, true);
    setShown(showerDrops, true);
    setShown(showerPoint, true);
}

// Runs once per drag, because isShowerActive stays set until touchEnded clears it.
void BathView::switchShowerOn()
{
    isShowerActive = true;
    takeOverPetWithIdle();
    if (showerSpray)
        showerSpray->resetSystem();
    // releaseShower unschedules the step by this same key, so both strings must stay equal.
    schedule([this](float) { Shower_Method(); }, "Shower_Method");
    disableTapAnimation = true;
    auto* audio = eng::SimpleAudioEngine::getInstance();
    // Stops the sound under the old id before the id is overwritten; a loop whose id is lost could
    // no longer be stopped.
    audio->stopEffect(showerSoundId);
    showerSoundId = audio->playEffect("Shower.mp3", true);
}

void BathView::moveSponge()
{
    showHomeButton(false);
    if (pet)
        pet->isPetMoveEnabled = false;
    // The sponge sits 65 above the finger so that it stays in view. Whether it scrubs is decided
    // by the finger's position, but which foam pops is decided by the sponge's box.
    const eng::Vec2 at(touchPoint.x, touchPoint.y + 65);
    sponge->setPosition(at);
    setShown(spongeBubbles, true);
    placeAt(spongeBubbles, at);
    // The sponge's rotation is its scrubbing state: 0 scrubbing (and when the room opens), 1 not scrubbing.
    if (inScrubbingArea(touchPoint) && sponge->getRotation() == 1)
        startScrubbing();
    else if (outsideScrubbingArea(touchPoint) && sponge->getRotation() == 0)
        stopScrubbing();
    popFoamUnderSponge();
}

// Setting the rotation to 0 first keeps later moves inside the area from calling this again and
// stacking endless squeeze actions. One squeeze cycle takes 4 × 0.15 = 0.6 s.
void BathView::startScrubbing()
{
    sponge->setRotation(0);
    sponge->runAction(eng::RepeatForever::create(
        eng::Sequence::create(eng::ScaleTo::create(0.15f, 0.9f, 1), eng::ScaleTo::create(0.15f, 1, 0.9f),
                              eng::ScaleTo::create(0.15f, 0.9f, 1), eng::ScaleTo::create(0.15f, 1, 0.9f))));
    if (!isSoapRubPlaying) {
        soapRubSoundId = eng::SimpleAudioEngine::getInstance()->playEffect("soap rub.mp3", true);
        isSoapRubPlaying = true;
    }
}

// Stopping the actions can leave the sponge squeezed halfway, hence the reset of the scale.
// Rotation 1 arms the next startScrubbing.
void BathView::stopScrubbing()
{
    isSoapRubPlaying = false;
    eng::SimpleAudioEngine::getInstance()->stopEffect(soapRubSoundId);
    sponge->setRotation(1);
    sponge->stopAllActions();
    sponge->setScale(1, 1);
}

// Foam already visible is skipped, so holding the sponge still does not restart its growth. This
// also covers foam still shrinking: it can pop again only after its Hide has run.
void BathView::popFoamUnderSponge()
{
    const eng::Rect box = sponge->getBoundingBox();
    for (int tag = 1; tag < nextFoamTag; ++tag) {
        eng::Node* f = foam(tag);
        if (!f || f->isVisible() || !box.containsPoint(foamPointInRoom(f)))
            continue;
        f->setVisible(true);
        f->setScale(0);
        f->runAction(eng::EaseBackOut::create(eng::ScaleTo::create(0.25f, 1)));
    }
}

// --- washing ---

void BathView::Shower_Method()
{
    // Each visible foam inside the column adds 0.1 per frame. At 60 frames a second, a foam that
    // stays there through its 0.25 s shrink adds about 15 × 0.1 = 1.5. The cap makes the meter
    // stop at exactly 100, the value endShowerAnimation compares with.
    const eng::Rect column = waterColumn->getBoundingBox();
    eng::ProgressTimer* meter = bathMeter();
    for (int tag = 1; tag < nextFoamTag; ++tag) {
        eng::Node* f = foam(tag);
        if (!f || !f->isVisible())
            continue;
        const eng::Vec2 at = foamPointInRoom(f);
        if (!column.containsPoint(at))
            continue;
        // Visible until the hide, so the foam is washed (and counted) again in each frame of the shrink.
        f->runAction(eng::Sequence::create(eng::EaseBackOut::create(eng::ScaleTo::create(0.25f, 0)),
                                           eng::Hide::create()));
        // About one wash step in ten releases a bubble, which keeps their number low although this
        // runs per foam and frame.
        if (eng::Random::next() % 10 == 2)
            riseBubble(at, true);
        if (meter)
            meter->setPercentage(std::min(100.0f, meter->getPercentage() + 0.1f));
    }
    followFingerWithShowerAnimation();
}

// Only x counts, and it is checked each frame, so a finger at rest starts the animation too. The
// flag lets each change act once; at exactly 169 or 600 neither branch runs and the state stays as
// it is.
void BathView::followFingerWithShowerAnimation()
{
    const float x = touchPoint.x;
    if (x > 169 && x < 600 && !isShowerAnimation)
        startShowerAnimation();
    else if ((x < 169 || x > 600) && isShowerAnimation) {
        reaction("Shower3");
        isShowerAnimation = false;
    }
}

// The second addAnimation queues "Shower2" behind "Shower1" on track 0. The flag is set even
// without a skeleton, so the attempt is not repeated each frame.
void BathView::startShowerAnimation()
{
    eng::SkeletonAnimation* skeleton = petSkeleton();
    if (skeleton) {
        pet->stop_Animation();
        skeleton->stopAllActions();
        skeleton->clearTracks();
        skeleton->addAnimation(0, "Shower1", false);
        skeleton->addAnimation(0, "Shower2", true);
        // The sound follows the animation: "Shower1" once, then "Shower2" over and over.
        skeleton->runAction(eng::Sequence::create(
            SoundAction::create("Shower1.mp3", GetAnimationDuration(skeleton, "Shower1"), 0),
            eng::Repeat::create(SoundAction::create("Shower2.mp3", GetAnimationDuration(skeleton, "Shower2"), 0),
                                100)));
    }
    isShowerAnimation = true;
}

// The bubble rises 25 to 50 units: a draw of 30 gives 25 + 30 % 26 = 29. A unit draw of 0.5 gives
// a scale of 0.2 and a flight of 0.75 s. RemoveSelf at the end keeps spent bubbles from piling up
// in the room.
void BathView::riseBubble(const eng::Vec2& at, bool delayed)
{
    eng::Sprite* bubble = eng::Sprite::create("Bath_bubble_01.png");
    // The draws keep their order even without a picture, so the sequence of random numbers stays the same.
    const float scaleX = 0.15f + 0.1f * eng::Random::unit();
    const float scaleY = 0.15f + 0.1f * eng::Random::unit();
    const float d = 0.5f + 0.5f * eng::Random::unit();
    const float rise = 25.0f + float(eng::Random::next() % 26);
    if (!bubble)
        return;
    bubble->setPosition(at);
    bubble->setScale(scaleX, scaleY);
    addChild(bubble, 10);
    auto* flight = eng::Spawn::create(eng::MoveTo::create(d, eng::Vec2(at.x, at.y + rise)), eng::FadeOut::create(d));
    if (delayed)
        bubble->runAction(eng::Sequence::create(eng::DelayTime::create(0.2f), flight, eng::RemoveSelf::create()));
    else
        bubble->runAction(eng::Sequence::create(flight, eng::RemoveSelf::create()));
}

// --- touch ended ---

void BathView::touchEnded()
{
    // The first match takes the release: shower, sponge, soapy pet, pet, then scenery. The held
    // tools come first because they may be let go right over the pet.
    isShowerActive = false;
    showHomeButton(true);
    if (isHeld(shower)) {
        releaseShower();
        return;
    }
    if (isHeld(sponge)) {
        releaseSponge();
        return;
    }
    if (isBubbleOnCharacter && inScrubbingArea(touchPoint)) {
        shakeFoamOff();
        return;
    }
    if (touchOnPetSkeleton())
        return;
    playTapAreas(kTapAreas);
    logTouchPoint();
}

// start_Animation comes before endShowerAnimation on purpose: a reaction stops the pet again and
// turns listening back on at its own end. In the reverse order the pet would be listening during
// the reaction.
void BathView::releaseShower()
{
    if (pet)
        pet->start_Animation();
    eng::SimpleAudioEngine::getInstance()->stopEffect(showerSoundId);
    shower->setOpacity(255);
    shower->runAction(eng::EaseBackOut::create(eng::MoveTo::create(0.3f, kShowerHome)));
    setShown(showerSpray, false);
    setShown(showerDrops, false);
    setShown(showerPoint, false);
    unschedule("Shower_Method");
    if (isShowerAnimation)
        endShowerAnimation();
}

// The happy reaction needs a full meter that was seen below 100 earlier; clearing the flag makes
// further rinses at 100 end with plain "Shower3". Animations and sounds run as two parallel
// sequences with equal lengths. If "Shower3" lasts 2 s and "Bath_Happy" 3 s, the happy part starts
// at 2 s, idling at 5 s and listening at 5.5 s.
void BathView::endShowerAnimation()
{
    eng::ProgressTimer* meter = bathMeter();
    eng::SkeletonAnimation* skeleton = petSkeleton();
    if (meter && meter->getPercentage() == 100 && wasMeterBelowFull && skeleton) {
        wasMeterBelowFull = false;
        skeleton->stopAllActions();
        skeleton->clearTracks();
        pet->stop_Animation();
        const float shake = GetAnimationDuration(skeleton, "Shower3");
        const float happy = GetAnimationDuration(skeleton, "Bath_Happy");
        skeleton->runAction(eng::Sequence::create(
            AddAnimation::create(skeleton, "Shower3", false), eng::DelayTime::create(shake),
            AddAnimation::create(skeleton, "Bath_Happy", false), eng::DelayTime::create(happy),
            eng::CallFunc::create([this] { IdleAnimationBath(); }), eng::DelayTime::create(0.5f),
            eng::CallFunc::create([this] { StartAnimationBath(); })));
        skeleton->runAction(eng::Sequence::create(SoundAction::create("Shower3.mp3", shake, 0),
                                                  SoundAction::create("Bath_Happy.mp3", happy, 0)));
    } else {
        reaction("Shower3");
    }
    isShowerAnimation = false;
}

// The squeeze must be stopped before the move home is started, since stopAllActions would cancel
// that move too. Rotation 1 lets the next drag start scrubbing as soon as it is in the area.
void BathView::releaseSponge()
{
    if (pet)
        pet->start_Animation();
    isSoapRubPlaying = false;
    eng::SimpleAudioEngine::getInstance()->stopEffect(soapRubSoundId);
    sponge->setRotation(1);
    sponge->stopAllActions();
    sponge->setScale(1, 1);
    sponge->setOpacity(255);
    sponge->runAction(eng::EaseBackOut::create(eng::MoveTo::create(0.3f, kSpongeHome)));
    setShown(spongeBubbles, false);
    sponge->setLocalZOrder(5);
    if (spongeBubbles)
        spongeBubbles->setLocalZOrder(5);
}

void BathView::shakeFoamOff()
{
    reaction("Bath_Touch");
    for (int tag = 1; tag < nextFoamTag; ++tag) {
        eng::Node* f = foam(tag);
        if (!f || !f->isVisible())
            continue;
        const float d = 0.3f + 0.2f * eng::Random::unit();
        // Hide has to follow the shrink: foam at scale 0 but still visible would keep counting as
        // soap and could not be popped again. The shrink takes 0.3 s plus up to 0.2 s, so the foam
        // does not vanish all at once.
        f->runAction(eng::Sequence::create(eng::EaseBackIn::create(eng::ScaleTo::create(d, 0)), eng::Hide::create()));
        if (eng::Random::next() % 10 == 2)
            riseBubble(foamPointInRoom(f), false);
    }
    isBubbleOnCharacter = false;
}

// --- sequences and helpers ---

void BathView::reaction(const std::string& animation)
{
    eng::SkeletonAnimation* skeleton = petSkeleton();
    if (!skeleton)
        return;
    // Old actions go first, so a new reaction replaces a running one together with its pending
    // callbacks. The sound file must bear the animation's name, as "Shower3" does with
    // "Shower3.mp3".
    skeleton->stopAllActions();
    skeleton->clearTracks();
    pet->stop_Animation();
    const float length = GetAnimationDuration(skeleton, animation);
    skeleton->runAction(eng::Sequence::create(
        AddAnimation::create(skeleton, animation, false), eng::DelayTime::create(length),
        eng::CallFunc::create([this] { IdleAnimationBath(); }), eng::DelayTime::create(0.5f),
        eng::CallFunc::create([this] { StartAnimationBath(); })));
    skeleton->runAction(SoundAction::create(animation + ".mp3", length, 0));
}

// Stopping the skeleton's actions also drops a pending StartAnimationBath, which would otherwise
// turn listening on in the middle of a drag.
void BathView::takeOverPetWithIdle()
{
    eng::SkeletonAnimation* skeleton = petSkeleton();
    if (!skeleton)
        return;
    pet->stop_Animation();
    skeleton->clearTracks();
    skeleton->stopAllActions();
    skeleton->addAnimation(0, "Idle", true);
}

void BathView::StartAnimationBath()
{
    if (pet)
        pet->start_Animation();
}

void BathView::IdleAnimationBath()
{
    if (pet)
        pet->IdleAnimation();
}

// Gives nullptr for a tag outside 1 to nextFoamTag - 1 or without a skeleton, so the loops check
// each result.
eng::Node* BathView::foam(int tag) const
{
    eng::SkeletonAnimation* skeleton = petSkeleton();
    return skeleton && tag >= 1 && tag < nextFoamTag ? skeleton->getChildByTag(tag) : nullptr;
}

// Looked up afresh on each call; nullptr when the hub, the button or a child of the right type is
// absent.
eng::ProgressTimer* BathView::bathMeter() const
{
    eng::Node* button = hud ? hud->getChildByTag(116) : nullptr;
    return button ? dynamic_cast<eng::ProgressTimer*>(button->getChildByTag(1)) : nullptr;
}

// The foam's position is in its parent's space, so it goes through world space to reach the room's
// space, where the touch point and tool boxes are. The foam must have a parent.
eng::Vec2 BathView::foamPointInRoom(const eng::Node* f) const
{
    return convertToNodeSpace(f->getParent()->convertToWorldSpace(f->getPosition()));
}

// A non-null result also proves that pet is set, which is why callers use pet without checking it
// again.
eng::SkeletonAnimation* BathView::petSkeleton() const
{
    return pet ? pet->skeleton : nullptr;
}

void BathView::showHomeButton(bool shown)
{
    if (hud)
        setShown(hud->homeButton, shown);
}

bool BathView::isHeld(const eng::Sprite* tool) const
{
    return tool->getOpacity() == kHeld;
}

bool BathView::inScrubbingArea(const eng::Vec2& p)
{
    return p.x > 189 && p.x < 560 && p.y > 155 && p.y < 764;
}

// Not the exact opposite of inScrubbingArea: a point right on the border, such as x 189, is in
// neither, so the scrubbing state does not change there.
bool BathView::outsideScrubbingArea(const eng::Vec2& p)
{
    return p.x < 189 || p.x > 560 || p.y < 155 || p.y > 764;
}
