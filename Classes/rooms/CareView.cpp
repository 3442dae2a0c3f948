/*
 * Builds the living room and, once the pet is placed, picks between a first-visit fall and a plain
 * welcome by a persisted flag. The fall blocks input and ends through a sequence on the background
 * that idles the pet, opens the hub's alert and gives input back; onExit does the last step if the
 * room goes first. Finished touches are offered to the drum, the television, the hub and pet, and
 * last the scenery.
 */
#include "rooms/CareView.h"

#include "frame/GameState.h"
#include "frame/SceneToolkit.h"
#include "frame/ScreenExit.h"
#include "hub/HUDLayer.h"
#include "pet/BabyAnimation.h"
#include "rooms/DJView.h"
#include "rooms/TelevisionPicture.h"
#include "platform/audio/SimpleAudioEngine.h"
#include "platform/base/Log.h"
#include "platform/engine/CallFunc.h"
#include "platform/engine/DelayTime.h"
#include "platform/engine/Director.h"
#include "platform/engine/Hide.h"
#include "platform/engine/ParticleSystemQuad.h"
#include "platform/engine/RepeatForever.h"
#include "platform/engine/RotateTo.h"
#include "platform/engine/Sequence.h"
#include "platform/engine/Sprite.h"
#include "platform/skeleton/SkeletonAnimation.h"
#include "platform/store/UserDefault.h"

namespace {

// Despite its name, the stored value is true once the first visit has begun; an absent key reads
// as false.
const char* const kFirstTimeKey = "CareViewFirstTime";

// Scenery rectangles of the living room, all tested, in this order.
const TapArea kTapAreas[] = {
    {0, 768, 0, 202, "floor tap.mp3"},
    {549, 768, 228, 469, "chair tap.mp3"},
    {0, 177, 508, 1024, "wall tap 1.mp3"},
    {218, 540, 365, 1024, "wall tap 1.mp3"},
    {572, 768, 460, 1024, "wall tap 1.mp3"},
};

RoomSetup livingRoomSetup()
{
    RoomSetup setup;
    setup.stopsEffects = true;
    setup.swipeDisable = false;
    setup.petPosition = eng::Vec2(0, 25 - 2.5f * I5_Width);
    setup.petZ = 2;
    return setup;
}

} // namespace

eng::Scene* CareView::createScene()
{
    return sceneWith<CareView>();
}

CareView::CareView() : RoomLayer(livingRoomSetup()) {}

void CareView::layOutScenery()
{
    background = createSprite(this, "CareView_bg.png", 384, 512, 0);
    drum_ = createSprite(this, "HUD_Drum_Fulll.png", 716, 700, 20);

    eng::Sprite* lamp = createSprite(this, "CareView_Light.png", 384, 1024 + 3.0f * I5_Width, 0);
    lamp->setAnchorPoint(eng::Vec2(0.5f, 1));
    lamp->runAction(eng::RepeatForever::create(
        eng::Sequence::create(eng::RotateTo::create(2, -5), eng::RotateTo::create(2, 5))));

    if (auto* sparkle = eng::ParticleSystemQuad::create("CareView_FullScreen.plist")) {
        sparkle->setPosition(378, 837);
        addChild(sparkle, 0);
    }
    createSprite(this, "CareView_Carpet.png", 384, 120 - 2.5f * I5_Width, 0);
    createSprite(this, "CareView_tv.png", 119, 283, 0);

    // The picture stays hidden until tapTelevision shows it. Its users check for null because it
    // may not have been created.
    if ((tvPicture_ = TelevisionPicture::create())) {
        tvPicture_->setPosition(143, 380);
        addChild(tvPicture_, 0);
        tvPicture_->setVisible(false);
    }

    createSprite(this, "CareView_PLANT.png", 40, 268, 0);
    createSprite(this, "CareView_SOFA.png", 646, 336, 0);
}

void CareView::petPlaced()
{
    if (eng::UserDefault::getInstance()->getBoolForKey(kFirstTimeKey))
        startLaterVisit();
    else
        scheduleOnce([this](float) { StartAnimationFirstTime(); }, 1.0f, "StartAnimationFirstTime");
}

void CareView::startLaterVisit()
{
    eng::log("CareView: welcome back");
    if (pet) {
        pet->start_Animation();
        pet->IdleAnimation();
    }
}

// The flag is read again because this runs 1 s after petPlaced, and it may have been set
// meanwhile.
void CareView::StartAnimationFirstTime()
{
    auto* store = eng::UserDefault::getInstance();
    if (store->getBoolForKey(kFirstTimeKey)) {
        startLaterVisit();
        return;
    }
    eng::log("CareView: first visit");
    Touch_Disable();
    // Records that one Touch_Disable is still owed a Touch_Enable. Whichever comes first, the end
    // of the sequence or onExit, clears it, so input is given back just once.
    fallHoldsInput_ = true;
    if (pet)
        pet->stop_Animation();
    // Never removed: the first living room keeps the host from listening for as long as it lives.
    schedule([this](float) { StopAnimationCare(); }, 0, "StopAnimationCare");
    eng::SkeletonAnimation* skeleton = pet ? pet->skeleton : nullptr;
    if (skeleton)
        skeleton->setAnimation(0, "Fall2_Wing_5", false);
    if (background) {
        // The wait is the fall's length plus 0.5 s: a fall of 3 s gives input back after 3.5 s,
        // behind the idle and alert steps.
        background->runAction(eng::Sequence::create(
            eng::DelayTime::create(GetAnimationDuration(skeleton, "Fall2_Wing_5") + 0.5f),
            eng::CallFunc::create([this] { IdleAnimationCare(); }),
            eng::CallFunc::create([this] { AlertViewOpen(); }),
            eng::CallFunc::create([this] {
                fallHoldsInput_ = false;
                Touch_Enable();
            })));
    }
    ShowSlot(skeleton, getFormatedString("Wing_%d", 5));
    // Stored and flushed while the fall is still playing, so leaving halfway counts as the first
    // visit and the fall is not shown again.
    store->setBoolForKey(kFirstTimeKey, true);
    store->flush();
}

void CareView::onExit()
{
    if (fallHoldsInput_) {
        fallHoldsInput_ = false;
        Touch_Enable();
    }
    RoomLayer::onExit();
}

void CareView::AlertViewOpen()
{
    if (hud)
        hud->Create_AlertView();
}

// Hides the slot "Wing_5" that the first visit showed for the fall, before the pet goes idle.
void CareView::IdleAnimationCare()
{
    if (!pet)
        return;
    HideSlot(pet->skeleton, "Wing_5");
    pet->IdleAnimation();
}

void CareView::StopAnimationCare()
{
    if (pet)
        pet->stop_Animation();
}

// Kept so that tapTelevision can tell a tap from a drag.
void CareView::touchBegan()
{
    beganPoint = touchPoint;
}

// The drum and television steps do not end the handling, so one touch can also reach the checks
// after them. A hub button or the pet does end it, which keeps the scenery silent behind them.
void CareView::touchEnded()
{
    logTouchPoint();
    if (drum_ && drum_->getBoundingBox().containsPoint(touchPoint) && canLeave(this)) {
        eng::SimpleAudioEngine::getInstance()->playEffect("Other button.mp3");
        coverScreen(this, &DJView::createScene);
    }
    tapTelevision();
    if (touchOnHubButton() || touchOnPetSkeleton())
        return;
    playTapAreas(kTapAreas);
}

// The finger must end less than 15 units from where it began: a shift of (9, 11) is about 14.2 and
// counts, while (9, 12) is exactly 15 and does not. Taps are ignored while the picture shows, so
// its 1 s hide sequences cannot overlap.
void CareView::tapTelevision()
{
    if (!TR(0, 184, 291, 483) || !tvPicture_ || tvPicture_->isVisible())
        return;
    if (beganPoint.distance(touchPoint) >= 15)
        return;
    playTapSound("tv tap.mp3");
    tvPicture_->setVisible(true);
    tvPicture_->runAction(eng::Sequence::create(eng::DelayTime::create(1), eng::Hide::create()));
}
