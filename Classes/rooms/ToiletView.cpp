/*
 * Lays out the toilet and runs its care scene as chains of timed actions, with touches handled
 * beside them. The base room's hooks place scenery, skeletons and hub, and the last hook picks the
 * scene. A scene step reads animation lengths from the skeletons, waits that long and ends in a
 * call-back that starts the next step; the final step brings the pet back. Which node carries a
 * chain matters, because stopping a node's actions cancels all that hangs on it: the wait for
 * listening runs on the background, the end of the back-view scene on the layer.
 */
#include "rooms/ToiletView.h"

#include "frame/AddAnimation.h"
#include "frame/GameState.h"
#include "frame/SceneToolkit.h"
#include "frame/SoundAction.h"
#include "hub/HUDLayer.h"
#include "pet/BabyAnimation.h"
#include "platform/audio/SimpleAudioEngine.h"
#include "platform/engine/CallFunc.h"
#include "platform/engine/DelayTime.h"
#include "platform/engine/EaseBackOut.h"
#include "platform/engine/MoveTo.h"
#include "platform/engine/ProgressTimer.h"
#include "platform/engine/ProgressTo.h"
#include "platform/engine/Sequence.h"
#include "platform/engine/Sprite.h"
#include "platform/skeleton/SkeletonAnimation.h"

namespace {

// Scenery rectangles of the toilet; the first that holds the point sounds, the rest are not tested.
const TapArea kTapAreas[] = {
    {573, 718, 181, 222, "carpet tap 1.mp3"},
    {262, 724, 30, 174, "carpet tap.mp3"},
    {9, 147, 319, 803, "door tap.mp3"},
    {628, 768, 231, 631, "tiles tap.mp3"},
    {163, 282, 318, 648, "tiles tap.mp3"},
    {306, 493, 922, 1024, "window tap.mp3"},
    {0, 147, 811, 1024, "wall tap 1.mp3"},
    {148, 290, 661, 1024, "wall tap 1.mp3"},
    {312, 513, 658, 900, "wall tap 1.mp3"},
    {517, 768, 720, 1024, "wall tap 1.mp3"},
};

const eng::Vec2 kDoorHome(-90, 553);
const eng::Vec2 kDoorShut(380, 553);
// One step below full opacity, which the eye does not notice, so the door's opacity doubles as the
// flag for a drag in progress.
constexpr uint8_t kDoorHeld = 254;

RoomSetup toiletSetup()
{
    RoomSetup setup;
    setup.stopsEffects = true;
    setup.swipeDisable = true;
    // With 2.5 * I5_Width at 110 this is y 76, the place PottyDone returns the pet to.
    setup.petPosition = eng::Vec2(-10, 186 - 2.5f * I5_Width);
    setup.petZ = 8;
    setup.enablesTouchAfterOneSecond = true;
    return setup;
}

// A missing skeleton (its files absent) is simply left out.
void setNodeVisible(eng::Node* node, bool visible)
{
    if (node)
        node->setVisible(visible);
}

} // namespace

eng::Scene* ToiletView::createScene()
{
    return sceneWith<ToiletView>();
}

ToiletView::ToiletView() : RoomLayer(toiletSetup()) {}

void ToiletView::layOutScenery()
{
    // Floor pieces all drop by the same amount, as do the skeletons placed later, so they stay
    // aligned: at 110 the flush goes from y 460 to 350. Background and door keep fixed places.
    const float lift = 2.5f * I5_Width;
    background = createSprite(this, "ToiletView_Bg.png", 384, 512, 0);
    createSprite(this, "ToiletView_Carpet.png", 501, 100 - lift, 0);
    createSprite(this, "Flush_Shadow.png", 332, 310 - lift, 0);
    flush = createSprite(this, "ToiletView_Flush.png", 393, 460 - lift, 0);
    createSprite(this, "ToiletView_Flush_Handle1.png", 502, 603 - lift, 0);
    createSprite(this, "ToiletView_Flush_Handle2.png", 486, 600 - lift, 0);
    // Order 4 puts the door in front of the two toilet skeletons, which are added at 3, so it
    // covers them when it slides across.
    door = createSprite(this, "ToiletView_Door.png", kDoorHome.x, kDoorHome.y, 4);
}

void ToiletView::petPlaced()
{
    if (pet) {
        pet->stop_Animation();
        if (pet->skeleton) {
            pet->skeleton->stopAllActions();
            pet->skeleton->clearTracks();
            // Only bringPetBack shows the skeleton again, so a scene has to end there or the pet
            // stays hidden.
            pet->skeleton->setVisible(false);
        }
    }

    const float lift = 2.5f * I5_Width;
    if ((backView = eng::SkeletonAnimation::createWithJsonFile("Back Tobble_1.json", "Back Tobble_1.atlas", 0.85f))) {
        backView->setPosition(393, 50 - lift);
        backView->setScaleX(windowFactorX());
        backView->setScaleY(windowFactorY());
        addChild(backView, 3);
    }
    if ((toiletCharacter =
             eng::SkeletonAnimation::createWithJsonFile("Toilet_Character.json", "Toilet_Character.atlas", 0.95f))) {
        toiletCharacter->setScale(0.92f);
        toiletCharacter->setPosition(393, 150 - lift);
        addChild(toiletCharacter, 3);
    }
}

void ToiletView::hudPlaced()
{
    chooseCase();
}

void ToiletView::chooseCase()
{
    const bool needs = isWantToilet == 1 || isWantToilet == 2;
    if (isPotty && needs) {
        startPottyScene();
        // Hiding the view after the scene has started is no conflict: the step that shows it runs
        // later, from an action.
        setNodeVisible(backView, false);
    }
    if (!isPotty && needs)
        startBackViewScene();
    if (isWantToilet == 0)
        standPetInRoom();
}

float ToiletView::lengthOf(eng::SkeletonAnimation* skeleton, const char* animation) const
{
    return GetAnimationDuration(skeleton, animation);
}

// The 8 s run on their own and are not tied to the length of the scene. Without a hub, or without
// a fill for that button, nothing happens.
void ToiletView::fillToiletMeter()
{
    if (eng::ProgressTimer* fill = hud ? hud->meterFill(115) : nullptr)
        fill->runAction(eng::ProgressTo::create(8, 100));
}

// The wait hangs on the background so that a new call can cancel the old wait and nothing else. A
// flush at 0 s and another at 3 s give one start of listening, at 7 s.
void ToiletView::restartListeningLater()
{
    background->stopAllActions();
    background->runAction(
        eng::Sequence::create(eng::DelayTime::create(4), eng::CallFunc::create([this] { StartAnimationToilet(); })));
}

void ToiletView::standPetInRoom()
{
    setNodeVisible(backView, false);
    setNodeVisible(toiletCharacter, false);
    bringPetBack(eng::Vec2(100, 0));
    if (pet)
        pet->start_Animation();
}

// Shows and idles the pet but does not make it listen; the callers decide that. Old actions and
// tracks go first, so nothing left from before plays into the idle.
void ToiletView::bringPetBack(const eng::Vec2& position)
{
    if (!pet)
        return;
    if (pet->skeleton) {
        pet->skeleton->setVisible(true);
        pet->skeleton->stopAllActions();
        pet->skeleton->clearTracks();
    }
    pet->setPosition(position);
    pet->IdleAnimation();
}

void ToiletView::startPottyScene()
{
    if (pet) {
        pet->stop_Animation();
        if (pet->skeleton) {
            pet->skeleton->stopAllActions();
            pet->skeleton->clearTracks();
        }
    }
    if (toiletCharacter) {
        const float pose1 = lengthOf(toiletCharacter, "Toilet_Pose1");
        const float pose2 = lengthOf(toiletCharacter, "Toilet_Pose2");
        // Each delay spans the pose begun just before it, so poses of 2 s and 3 s lead to the next
        // step after 5 s.
        toiletCharacter->runAction(eng::Sequence::create(
            AddAnimation::create(toiletCharacter, "Toilet_Pose1", false), eng::DelayTime::create(pose1),
            AddAnimation::create(toiletCharacter, "Toilet_Pose2", false), eng::DelayTime::create(pose2),
            eng::CallFunc::create([this] { PottyShowBackCharacter(); })));
        // The sounds form a second sequence beside the poses and keep in step because both use the
        // same two lengths.
        toiletCharacter->runAction(eng::Sequence::create(SoundAction::create("Toilet_Pose1.mp3", pose1, 0),
                                                         SoundAction::create("Toilet_Pose2.mp3", pose2, 0)));
    } else {
        // Without the toilet character the scene goes straight on, as with a skeleton that has no poses.
        runAction(eng::CallFunc::create([this] { PottyShowBackCharacter(); }));
    }
    fillToiletMeter();
}

void ToiletView::PottyShowBackCharacter()
{
    setNodeVisible(toiletCharacter, false);
    if (backView) {
        backView->setVisible(true);
        backView->clearTracks();
        backView->setAnimation(0, "Pose1", false);
        backView->setPosition(399, 320 - 2.5f * I5_Width);
        // Replaces the separate x and y factors set at placing with their mean: 1.0 and 1.2 give
        // 1.1 both ways.
        backView->setScale((windowFactorX() + windowFactorY()) / 2);
        backView->runAction(eng::Sequence::create(eng::DelayTime::create(lengthOf(backView, "Pose1")),
                                                  eng::CallFunc::create([this] { PottyHideBackCharacter(); })));
    } else {
        // Without the back view its step is skipped, and the scene still goes on to the next.
        runAction(eng::CallFunc::create([this] { PottyHideBackCharacter(); }));
    }
    eng::SimpleAudioEngine::getInstance()->playEffect("Toilet_Pose1.mp3", false, 1, 0, 1);
}

void ToiletView::PottyHideBackCharacter()
{
    setNodeVisible(backView, false);
    const float pose3 = lengthOf(toiletCharacter, "Toilet_Pose3");
    const float pose4 = lengthOf(toiletCharacter, "Toilet_Pose4");
    if (toiletCharacter) {
        toiletCharacter->setVisible(true);
        // Clears what is left of the first two poses, so that the new sequences do not run on top
        // of them.
        toiletCharacter->stopAllActions();
        toiletCharacter->clearTracks();
        toiletCharacter->runAction(eng::Sequence::create(
            AddAnimation::create(toiletCharacter, "Toilet_Pose3", false), eng::DelayTime::create(pose3),
            AddAnimation::create(toiletCharacter, "Toilet_Pose4", false), eng::DelayTime::create(pose4)));
        toiletCharacter->runAction(eng::Sequence::create(SoundAction::create("Toilet_Pose3.mp3", pose3, 0),
                                                         SoundAction::create("Toilet_Pose4.mp3", pose4, 0)));
    }
    // The door's chain times the end of the scene: with a third pose of 2 s it is shut at 2.6 s
    // and PottyDone comes at 4.1 s, whatever the length of the fourth pose. While it runs,
    // touchBegan refuses to grab the door.
    door->runAction(eng::Sequence::create(eng::DelayTime::create(pose3),
                                          eng::EaseBackOut::create(eng::MoveTo::create(0.6f, kDoorShut)),
                                          eng::DelayTime::create(1.5f),
                                          eng::CallFunc::create([this] { PottyDone(); })));
}

void ToiletView::PottyDone()
{
    // The door jumps home without a slide, in the same call that swaps the toilet character for
    // the pet.
    door->setPosition(kDoorHome);
    setNodeVisible(backView, false);
    setNodeVisible(toiletCharacter, false);
    bringPetBack(eng::Vec2(-10, 186 - 2.5f * I5_Width));
    eng::SimpleAudioEngine::getInstance()->playEffect("toilet flush.mp3", false, 1, 0, 1);
    restartListeningLater();
}

void ToiletView::startBackViewScene()
{
    if (pet) {
        pet->stop_Animation();
        if (pet->skeleton) {
            pet->skeleton->stopAllActions();
            pet->skeleton->clearTracks();
        }
    }
    const float start = lengthOf(backView, "Start");
    const float idle = lengthOf(backView, "Idle");
    if (backView) {
        backView->setVisible(true);
        backView->addAnimation(0, "Start", false, 0);
        // Queued on one track, each idle starts when the animation before it ends. The count must
        // match the factor 5 in the delay below.
        for (int i = 0; i < 5; ++i)
            backView->addAnimation(0, "Idle", false, 0);
    }
    eng::SimpleAudioEngine::getInstance()->playEffect("PeePee.mp3", true, 1, 0, 1);
    if (backView)
        backView->runAction(eng::Sequence::create(SoundAction::create("Sart.mp3", start, 0),
                                                  SoundAction::create("BackPose1.mp3", idle, 1)));
    setNodeVisible(toiletCharacter, false);
    // Runs on the layer, not on the back view, because backViewReaction stops all the view's
    // actions and would cancel the end of the scene. A start of 1 s and an idle of 2 s end it
    // after 11 s.
    runAction(eng::Sequence::create(eng::DelayTime::create(start + 5 * idle),
                                    eng::CallFunc::create([this] { Toilet_Done(); })));
    fillToiletMeter();
}

void ToiletView::Toilet_Done()
{
    auto* audio = eng::SimpleAudioEngine::getInstance();
    // No handle of the looped scene sound is kept, so it is ended by stopping every effect.
    audio->stopAllEffects();
    setNodeVisible(backView, false);
    setNodeVisible(toiletCharacter, false);
    bringPetBack(eng::Vec2(100, 0));
    if (pet)
        pet->start_Animation();
    // Also cuts any effect begun while the pet was being brought back; the flush must come after
    // it or it would be silenced too.
    audio->stopAllEffects();
    audio->playEffect("toilet flush.mp3", false, 1, 0, 1);
    restartListeningLater();
}

void ToiletView::StartAnimationToilet()
{
    if (pet)
        pet->start_Animation();
}

void ToiletView::StopAnimationToilet()
{
    if (pet)
        pet->stop_Animation();
}

bool ToiletView::doorHeld() const
{
    return door->getOpacity() == kDoorHeld;
}

void ToiletView::touchBegan()
{
    // A door with a running action, springing home or closing in the potty scene, cannot be
    // grabbed.
    if (!door->getBoundingBox().containsPoint(touchPoint) || door->getNumberOfRunningActions() != 0)
        return;
    eng::SimpleAudioEngine::getInstance()->playEffect("door tap.mp3", false, 1, 0, 1);
    // Keeping the offset stops the door from jumping to the finger: door x -90 touched at 20 gives
    // -110, so a move to 120 puts it at 10.
    diff = door->getPosition() - touchPoint;
    door->setOpacity(kDoorHeld);
    disableTapAnimation = true;
}

void ToiletView::touchMoved()
{
    if (doorHeld()) {
        move_diff = touchPoint + diff;
        door->setPositionX(move_diff.x);
    }
    // Limits the position after the move: with offset -110 a touch at 500 asks for 390 and gets
    // 380. Only x follows the finger.
    if (door->getPositionX() >= kDoorShut.x)
        door->setPositionX(kDoorShut.x);
}

void ToiletView::touchEnded()
{
    // Letting go of the door uses up the touch, so a drag never also presses a button or sounds an
    // area.
    if (doorHeld()) {
        door->runAction(eng::EaseBackOut::create(eng::MoveTo::create(0.5f, kDoorHome)));
        door->setOpacity(255);
        return;
    }

    // Limited to the back-view scene, so the potty poses are not interrupted, and to the time the
    // view shows. A reaction does not end the touch; it goes on to the tests below.
    if (!isPotty && backView && backView->isVisible()) {
        if (TR(246, 570, 630, 1006))
            backViewReaction("Touch2", "Touch2.mp3");
        if (TR(298, 504, 231, 630))
            backViewReaction("Touch1", "Touch1.mp3");
    }
    if (touchOnHubButton())
        return;
    // The flush lies inside the pet's box, so it is tested first: it answers at any time. The box itself
    // blocks the scenery also while a toilet scene hides the pet, where the back view answers instead.
    if (flush->getBoundingBox().containsPoint(touchPoint)) {
        // Listening pauses at the flush and returns 4 s after the last one.
        StopAnimationToilet();
        restartListeningLater();
        playTapSound("toilet flush.mp3");
    } else if (touchOnPetSkeleton()) {
        return;
    } else {
        playTapAreas(kTapAreas, true);
    }
    logTouchPoint();
}

// Needs a back view; the caller tests for it. The reaction replaces the queued idles and the
// scene's own sound sequence, then the idle loops until Toilet_Done hides the view. The end of the
// scene does not move: in an 11 s scene, a 1.5 s reaction begun at 6 s leaves idling from 7.5 s to
// 11 s.
void ToiletView::backViewReaction(const char* animation, const char* sound)
{
    const float reaction = lengthOf(backView, animation);
    const float idle = lengthOf(backView, "Idle");
    backView->stopAllActions();
    backView->clearTracks();
    backView->runAction(eng::Sequence::create(AddAnimation::create(backView, animation, false),
                                              eng::DelayTime::create(reaction),
                                              AddAnimation::create(backView, "Idle", true),
                                              eng::DelayTime::create(idle)));
    backView->runAction(eng::Sequence::create(SoundAction::create(sound, reaction, 0),
                                              SoundAction::create("BackPose1.mp3", idle, 1)));
}
