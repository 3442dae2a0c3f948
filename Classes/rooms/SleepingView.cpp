/*
 * Lays out the bedroom and turns touches into light, sleep and sound changes. The set-up hooks
 * build the scenery in layers around the pet, and touchEnded() then picks one reaction per touch,
 * with isLightOn deciding whether a lamp touch puts the character to sleep or wakes it. Falling
 * asleep, stirring and waking each clear the skeleton's tracks and actions before queueing their
 * own, so a half-finished sequence cannot fire its callbacks into the next state. The sleep meter
 * and the particles run on their own actions, timed from the lengths of the skeleton's animations.
 */
#include "rooms/SleepingView.h"

#include "frame/AddAnimation.h"
#include "frame/GameState.h"
#include "frame/SceneToolkit.h"
#include "frame/ScreenExit.h"
#include "frame/SoundAction.h"
#include "frame/demoClass.h"
#include "hub/HUDLayer.h"
#include "pet/BabyAnimation.h"
#include "rhymes/Rymes_level_Screen.h"
#include "platform/audio/SimpleAudioEngine.h"
#include "platform/base/Rect.h"
#include "platform/engine/CallFunc.h"
#include "platform/engine/DelayTime.h"
#include "platform/engine/Director.h"
#include "platform/engine/ParticleSystemQuad.h"
#include "platform/engine/ProgressTimer.h"
#include "platform/engine/ProgressTo.h"
#include "platform/engine/Sequence.h"
#include "platform/engine/Show.h"
#include "platform/engine/Sprite.h"
#include "platform/skeleton/SkeletonAnimation.h"

namespace {

// Scenery rectangles of the bedroom, all tested, in this order.
const TapArea kTapAreas[] = {
    {0, 768, 0, 243, "bed tap.mp3"},
    {93, 185, 382, 674, "bed tap.mp3"},
    {0, 768, 252, 402, "blanket tap 1.mp3"},
    {0, 73, 316, 1024, "wall tap 1.mp3"},
    {658, 768, 316, 1024, "wall tap 1.mp3"},
    {100, 667, 691, 1024, "wall tap 1.mp3"},
};

const char* const kSleepLoop = "Bed_Sleep2_Idle.mp3";

RoomSetup bedroomSetup()
{
    RoomSetup setup;
    // Effects that are already playing carry on into this room.
    setup.stopsEffects = false;
    setup.swipeDisable = true;
    setup.petPosition = eng::Vec2(-30, -25);
    setup.petZ = 8;
    return setup;
}

} // namespace

eng::Scene* SleepingView::createScene()
{
    return sceneWith<SleepingView>();
}

SleepingView::SleepingView() : RoomLayer(bedroomSetup()) {}

void SleepingView::layOutScenery()
{
    background = createSprite(this, "SleepingView_bg.png", 384, 512, 0);
    createSprite(this, "SleepingView_Back_Part.png", 336, 416, 0);
    createSprite(this, "SleepingView_pillow.png", 355, 437, 0);
    createSprite(this, "SleepingView_table013.png", 753, 266, 0);
    lamp = createSprite(this, "SleepingView_lamp1.png", 741, 469, 0);
}

void SleepingView::petPlaced()
{
    // The result may be null, which is why later uses of sleepParticles are guarded. At z 20 the
    // particles stay above the dark overlay (z 10).
    if ((sleepParticles = eng::ParticleSystemQuad::create("SleepingParticle.plist"))) {
        sleepParticles->setPosition(494, 632);
        addChild(sleepParticles, 20);
        sleepParticles->setVisible(false);
    }
}

void SleepingView::hudPlaced()
{
    if (hud) {
        hud->lampIcon->setVisible(true);
        hud->lampStroke->setVisible(true);
    }
    // Blanket and bed front lie over the pet (z 10 over 8), so the character is seen tucked in.
    createSprite(this, "SleepingView_Blancket.png", 384, 223, 10);
    createSprite(this, "SleepingView_Bed_Front_Part.png", 384, 36, 10);
    darkOverlay = createSprite(this, "SleepingView_Transprent_Bg_.png", 384, 512, 10);
    const eng::Size size = darkOverlay->getContentSize();
    // A second copy of the picture, centred on the first and drawn behind it, so two layers lie
    // over the room. As a child it is shown and hidden together with darkOverlay.
    createSprite(darkOverlay, "SleepingView_Transprent_Bg_.png", size.width / 2, size.height / 2, -1);
    darkOverlay->setVisible(false);

    rhymeButton = createSprite(this, "SleepingView_rhymes.png", 716, 870, 20);
}

void SleepingView::setRoomFlags()
{
    Touch_Enable();
    isLightOn = false;
    isSleepingView = true;
}

void SleepingView::SleepingSound()
{
    sleepingSoundId = eng::SimpleAudioEngine::getInstance()->playEffect(kSleepLoop, true, 1, 0, 1);
}

void SleepingView::StartAnimationSleep()
{
    if (pet)
        pet->start_Animation();
}

void SleepingView::IdleAnimationSleep()
{
    if (pet)
        pet->IdleAnimation();
}

eng::SkeletonAnimation* SleepingView::bedSkeleton() const
{
    return pet ? pet->skeleton : nullptr;
}

// Null without a hub; both lamp switches then leave the meter alone.
eng::ProgressTimer* SleepingView::sleepFill() const
{
    return hud ? hud->meterFill(117) : nullptr;
}

void SleepingView::touchEnded()
{
    if (rhymeButton->getBoundingBox().containsPoint(touchPoint)) {
        openRhymes();
        return;
    }
    // While isWantToilet is 1 a lamp touch is not swallowed but falls through to the tests below:
    // at (700, 500), with no hub button there, it ends as a wall tap.
    if (lampHit() && isWantToilet != 1) {
        if (isLightOn)
            switchLightOn();
        else
            switchLightOff();
        return;
    }
    if (isLightOn && onSleepingCharacter()) {
        stir();
        return;
    }
    if (touchOnHubButton())
        return;
    // The areas overlap, and the last match is the one left sounding: at (130, 390) the second row
    // starts the bed tap, then the third stops it and plays the blanket tap.
    playTapAreas(kTapAreas);
    logTouchPoint();
}

bool SleepingView::lampHit() const
{
    if (TR(684, 768, 493 - I5_Width, 606 - I5_Width))
        return true;
    if (!hud || !hud->lampIcon->isVisible())
        return false;
    // The icon's box is in the hub's coordinates and touchPoint in the room's, so the point goes
    // through world space before the two are compared.
    const eng::Vec2 inHud = hud->convertToNodeSpace(convertToWorldSpace(touchPoint));
    return hud->lampIcon->getBoundingBox().containsPoint(inHud);
}

// The rectangle is origin and size, so it covers x 292 to 542 and y 493 to 793. Its upper part
// overlaps the last wall area: (400, 750) stirs the sleeper while isLightOn is true, but otherwise
// counts as a wall tap.
bool SleepingView::onSleepingCharacter() const
{
    // Edges included, unlike the tap areas.
    return eng::Rect(292, 493, 250, 300).containsPoint(touchPoint);
}

void SleepingView::openRhymes()
{
    // Asked before anything is touched, so a refused exit leaves the animation and sounds running.
    if (!canLeave(this))
        return;
    demoClass::StopAnimation();
    auto* audio = eng::SimpleAudioEngine::getInstance();
    // Has to come before the button sound, which it would otherwise cut off.
    audio->stopAllEffects();
    audio->playEffect("Other button.mp3", false, 1, 0, 1);
    coverScreen(this, &Rymes_level_Screen::createScene);
}

void SleepingView::switchLightOff()
{
    TapSound();
    isLightOn = true;
    background->setTexture("SleepingView_Light_Off_Bg.png");
    darkOverlay->setVisible(true);
    demoClass::StopAnimation();

    eng::SkeletonAnimation* skeleton = bedSkeleton();
    const float fallAsleep = GetAnimationDuration(skeleton, "Bed_Sleep1_1");
    const float sleeping = GetAnimationDuration(skeleton, "Bed_Sleep2_Idle");
    if (skeleton) {
        // Also drops a wake-up sequence still waiting from switchLightOn(), whose callbacks would
        // otherwise put the pet back into its idle animation during sleep.
        skeleton->stopAllActions();
        skeleton->clearTracks();
        // Both go on track 0: the falling-asleep clip plays once and the sleep loop follows it.
        skeleton->addAnimation(0, "Bed_Sleep1_1", false, 0);
        skeleton->addAnimation(0, "Bed_Sleep2_Idle", true, 0);
        skeleton->runAction(eng::Sequence::create(SoundAction::create("Bed_Sleep1_1.mp3", fallAsleep, 0),
                                                  eng::CallFunc::create([this] { SleepingSound(); })));
    }
    if (sleepParticles) {
        sleepParticles->stopAllActions();
        // The particles wait for the falling-asleep clip and one full round of the sleep loop:
        // with lengths of 2 s and 3 s they appear after 5 s.
        sleepParticles->runAction(
            eng::Sequence::create(eng::DelayTime::create(fallAsleep + sleeping), eng::Show::create()));
    }
    if (hud)
        hud->LightOff();
    // The fill starts from the meter's present value and takes the full 1800 s whatever that is:
    // from 0 it gains a point every 18 s, from 40 a point every 30 s.
    if (eng::ProgressTimer* fill = sleepFill())
        fill->runAction(
            eng::Sequence::create(eng::DelayTime::create(fallAsleep), eng::ProgressTo::create(1800, 100)));
}

void SleepingView::switchLightOn()
{
    auto* audio = eng::SimpleAudioEngine::getInstance();
    // Ends the looped sleeping sound, and must precede TapSound() so that the tap itself is heard.
    audio->stopAllEffects();
    TapSound();
    // Cancels the fill, or the delay before it; the percentage reached so far stays.
    if (eng::ProgressTimer* fill = sleepFill())
        fill->stopAllActions();
    if (sleepParticles) {
        sleepParticles->stopAllActions();
        sleepParticles->setVisible(false);
    }
    isLightOn = false;
    background->setTexture("SleepingView_bg.png");
    darkOverlay->setVisible(false);

    eng::SkeletonAnimation* skeleton = bedSkeleton();
    if (skeleton) {
        skeleton->stopAllActions();
        skeleton->clearTracks();
    }
    if (pet)
        pet->stop_Animation();
    if (skeleton) {
        const float wakeUp = GetAnimationDuration(skeleton, "Bed_Sleep3_2");
        // With a wake-up clip of 2 s, the idle animation starts at 2 s and start_Animation follows
        // at 2.5 s.
        skeleton->runAction(eng::Sequence::create(AddAnimation::create(skeleton, "Bed_Sleep3_2", false),
                                                  eng::DelayTime::create(wakeUp),
                                                  eng::CallFunc::create([this] { IdleAnimationSleep(); }),
                                                  eng::DelayTime::create(0.5f),
                                                  eng::CallFunc::create([this] { StartAnimationSleep(); })));
        // A separate action, so the sound runs beside the sequence above instead of delaying it.
        // Both sit on the skeleton, where one stopAllActions() ends them together.
        skeleton->runAction(eng::Sequence::create(SoundAction::create("Bed_Sleep3_2.mp3", wakeUp, 0)));
    }
    if (hud)
        hud->LightOn();
}

// The sleep meter is left out on purpose of timing: its fill runs on while the character stirs.
void SleepingView::stir()
{
    auto* audio = eng::SimpleAudioEngine::getInstance();
    audio->stopEffect(sleepingSoundId);
    audio->stopAllEffects();
    audio->playEffect("Bed_Touch1.mp3", false, 1, 0, 1);
    if (pet)
        pet->stop_Animation();

    eng::SkeletonAnimation* skeleton = bedSkeleton();
    // The sleeping sound and the particles return only after the touch clip and one round of the
    // sleep loop: 1.5 s and 3 s make 4.5 s.
    const float settle = GetAnimationDuration(skeleton, "Bed_Touch1") + GetAnimationDuration(skeleton, "Bed_Sleep2_Idle");
    if (skeleton) {
        // A second touch within that time removes the pending callback, so the wait starts afresh
        // and the sleeping loop is not started twice.
        skeleton->stopAllActions();
        skeleton->clearTracks();
        skeleton->addAnimation(0, "Bed_Touch1", false, 0);
        skeleton->addAnimation(0, "Bed_Sleep2_Idle", true, 0);
        skeleton->runAction(
            eng::Sequence::create(eng::DelayTime::create(settle), eng::CallFunc::create([this] { SleepingSound(); })));
    }
    if (sleepParticles) {
        sleepParticles->setVisible(false);
        sleepParticles->stopAllActions();
        sleepParticles->runAction(eng::Sequence::create(eng::DelayTime::create(settle), eng::Show::create()));
    }
}
