/*
 * Runs the feeding room on top of RoomLayer: a touch picks a plate, its moves drag that plate's
 * food, and its end either feeds the pet or sends the food back. selectedPlate carries the pick
 * from touchBegan to touchEnded and is -1 while no plate is held. A bite takes a portion from
 * FoodStock, starts the hub's meter rising and plays the eating clips. Plates are hit-tested where
 * they stand, so lockInput keeps touches out while plates or food are moving.
 */
#include "kitchen/KitchenView.h"

#include "frame/GameState.h"
#include "frame/SceneToolkit.h"
#include "frame/ScreenExit.h"
#include "frame/SoundAction.h"
#include "frame/demoClass.h"
#include "hub/HUDLayer.h"
#include "kitchen/FoodStock.h"
#include "kitchen/Kitchen_stall_view.h"
#include "pet/BabyAnimation.h"
#include "platform/audio/SimpleAudioEngine.h"
#include "platform/base/Log.h"
#include "platform/base/Random.h"
#include "platform/engine/CallFunc.h"
#include "platform/engine/DelayTime.h"
#include "platform/engine/Director.h"
#include "platform/engine/Label.h"
#include "platform/engine/Layer.h"
#include "platform/engine/MoveTo.h"
#include "platform/engine/Place.h"
#include "platform/engine/ProgressTimer.h"
#include "platform/engine/ProgressTo.h"
#include "platform/engine/Sequence.h"
#include "platform/engine/Sprite.h"
#include "platform/skeleton/SkeletonAnimation.h"

#include <vector>

namespace {

// The room's scenery that answers a touch end, first match only.
constexpr TapArea kTapAreas[] = {
    {0, 168, 274, 764, "Fridge tap.mp3"},    {681, 768, 388, 834, "window tap 1.mp3"},
    {0, 768, 0, 265, "table tap.mp3"},       {197, 664, 334, 865, "wall tap 1.mp3"},
    {0, 166, 788, 881, "wall tap 1.mp3"},    {317, 703, 330, 682, "wall tap 1.mp3"},
    {0, 286, 915, 1024, "wall tap 2.mp3"},   {707, 768, 891, 1024, "wall tap 2.mp3"},
};

// Where parked nodes wait, far off the screen.
constexpr eng::Vec2 kParked(100000, 100000);
// The food button's place once no food plate is left.
constexpr eng::Vec2 kFoodButtonHome(362, 235);
// Where a plate's food waits, off the screen in the plate's own space, while the next portion comes.
constexpr eng::Vec2 kFoodAway(1538, 300);
// The pet's mouth, where a drop is eaten (table point, strict bounds).
constexpr float kMouthXMin = 307, kMouthXMax = 525, kMouthYMin = 434, kMouthYMax = 528;
// The food hangs this far above the finger while it is dragged.
constexpr float kFoodAboveFinger = 60;
// Steps of the waiting-to-eat loop.
constexpr int kWaitingSteps = 200;

RoomSetup kitchenSetup()
{
    RoomSetup setup;
    setup.stopsEffects = false;
    setup.swipeDisable = true;
    setup.petPosition = eng::Vec2(0, -25);
    setup.petZ = 0;
    return setup;
}

} // namespace

eng::Scene* KitchenView::createScene()
{
    return sceneWith<KitchenView>();
}

KitchenView::KitchenView() : RoomLayer(kitchenSetup()) {}

void KitchenView::startFlags()
{
    isBubbleOnCharacter = false;
}

void KitchenView::layOutScenery()
{
    background = createSprite(this, "Kitchen_Bg.png", 384, 512, 0);
    createSprite(this, "Kitchen_Bg_Fridge.png", 107, 407, 0);
}

void KitchenView::petPlaced()
{
    // The pet may be null, and its uses in this room check for that. Without it a bite still
    // lowers the stock and raises the meter.
    if (pet)
        pet->IdleAnimation();
}

void KitchenView::hudPlaced()
{
    table = createSprite(this, "Kitchen_Bg_Table.png", 384, 447, 0);
    table->setScaleX(1.1f * windowFactorX());
    rightArrow = eng::Sprite::create("Kitchen_R_Arrowe.png");
    leftArrow = eng::Sprite::create("Kitchen_L_Arrowe.png");
    for (auto [arrow, x] : {std::pair{rightArrow, 715.0f}, std::pair{leftArrow, 51.0f}}) {
        arrow->setPosition(eng::Vec2(x, 522));
        arrow->setVisible(false);
        addChild(arrow, 10);
    }
    foodButton = createSprite(this, "Kitchen_Food_Btn.png", kFoodButtonHome.x, kFoodButtonHome.y, 10);
    // Parked rather than hidden, because touchBegan tests only the button's box and not its
    // visibility.
    foodButton->setPosition(kParked);
    // Comes after the arrows are created, because it ends in ApplyFoodCounter, which sets the
    // visibility of both.
    create_layer();
}

void KitchenView::setRoomFlags()
{
    // Starts the per-frame update. With an empty rack the first update already sends for the food
    // button.
    scheduleUpdate();
    burp = false;
    isKitchenView = true;
}

void KitchenView::StartAnimationKitchen()
{
    if (pet)
        pet->start_Animation();
}

void KitchenView::IdleAnimationKitchen()
{
    if (pet)
        pet->IdleAnimation();
}

// --- the plate rack ---

void KitchenView::create_layer()
{
    rack.build(this);
    ApplyFoodCounter();
}

void KitchenView::NextAction()
{
    rack.pageForward();
    eng::log("current_Page %d", rack.firstPlate());
    TapSound();
    ScaleInOutEffectOnce(rightArrow);
    // The lock lasts as long as the plates slide, so no touch is tested against a plate halfway
    // between two places.
    lockInput(PlateRack::kMoveSeconds);
}

void KitchenView::PrevAction()
{
    rack.pageBack();
    TapSound();
    ScaleInOutEffectOnce(leftArrow);
    lockInput(PlateRack::kMoveSeconds);
}

void KitchenView::DecreaseFood(const std::string& key)
{
    FoodStock::take(key);
}

void KitchenView::ApplyFoodCounter()
{
    // Counted again after a plate is removed: going from 4 plates to 3 hides both arrows.
    const bool pageable = rack.plateCount() >= 4;
    rightArrow->setVisible(pageable);
    leftArrow->setVisible(pageable);
}

void KitchenView::ArrangeFood(const eng::Vec2& position)
{
    rack.arrange(position);
}

// --- frame and lifecycle ---

void KitchenView::update(float)
{
    if (rack.plateCount() == 0) {
        foodButton->stopAllActions();
        foodButton->runAction(
            eng::Sequence::create(eng::DelayTime::create(0.5f), eng::Place::create(kFoodButtonHome)));
        // The update has to stop here: run again in the next frame, stopAllActions would restart
        // the 0.5 s delay each time and the button would never arrive.
        unscheduleUpdate();
    }
    if (meterPercent() < 100)
        burp = true;
}

void KitchenView::onExit()
{
    // The hub replaces the table 0.3 s after a room button; input may have been switched off meanwhile.
    giveBackHeldInput(*this);
    // A drag cut short by leaving gets no touchEnded, so the flag is cleared here too.
    isFoodMoving = false;
    RoomLayer::onExit();
}

void KitchenView::lockInput(float seconds)
{
    Touch_Disable();
    // Drops a pending re-enable, which would otherwise cut the new lock short.
    unschedule("Touch_Enable");
    scheduleOnce([this](float) { Touch_Enable(); }, seconds, "Touch_Enable");
}

// --- the food meter ---

eng::ProgressTimer* KitchenView::foodMeter() const
{
    return hud ? hud->meterFill(114) : nullptr;
}

float KitchenView::meterPercent() const
{
    const eng::ProgressTimer* meter = foodMeter();
    // Without a hub the meter reads 0, so it never counts as full, food is accepted and raiseMeter
    // does nothing.
    return meter ? meter->getPercentage() : 0;
}

bool KitchenView::meterFull() const
{
    return meterPercent() >= 100;
}

void KitchenView::raiseMeter()
{
    // The target is counted from the current reading, so a second raise during the first would end
    // too low. The 0.5 s input lock after a bite outlasts these 0.15 s.
    if (eng::ProgressTimer* meter = foodMeter())
        meter->runAction(eng::ProgressTo::create(0.15f, meter->getPercentage() + 10));
}

// --- touches ---

void KitchenView::touchBegan()
{
    // Forgets the last pick first, so a touch that lands on an arrow or a button leaves touchMoved
    // nothing to drag.
    selectedPlate = -1;
    // A hidden sprite still has a bounding box, hence the visibility test.
    if (rightArrow->isVisible() && rightArrow->getBoundingBox().containsPoint(touchPoint)) {
        NextAction();
        return;
    }
    if (leftArrow->isVisible() && leftArrow->getBoundingBox().containsPoint(touchPoint)) {
        PrevAction();
        return;
    }
    if (foodButton->getBoundingBox().containsPoint(touchPoint)) {
        if (canLeave(this)) {
            TapSound();
            ScaleInOutEffectOnce(foodButton);
            replaceScreen(this, &Kitchen_stall_view::createScene);
        }
        return;
    }
    for (int i = 0; i < rack.plateCount(); ++i) {
        const eng::Vec2 at = rack.plates()[i].plate->getPosition();
        // The touch area is a fixed square, not the sprite's box: a plate at (300, 200) answers
        // from x 250 to 400 and from y 200 to 350.
        if (eng::Rect(at.x - 50, at.y, 150, 150).containsPoint(touchPoint)) {
            pickPlate(i);
            break;
        }
    }
    for (int n = 1; n <= 3; ++n) {
        eng::Sprite* plate = rack.defaultPlate(n);
        if (plate && plate->isVisible() && plate->getBoundingBox().containsPoint(touchPoint)) {
            openStall();
            break;
        }
    }
}

void KitchenView::openStall()
{
    if (!canLeave(this))
        return;
    demoClass::StopAnimation();
    TapSound();
    replaceScreen(this, &Kitchen_stall_view::createScene);
}

void KitchenView::pickPlate(int index)
{
    FoodPlate& plate = rack.plates()[index];
    TapSound();
    selectedPlate = index;
    const eng::Size size = plate.plate->getContentSize();
    // The centre of the plate in its own space, so a 200 by 100 plate gives (100, 50). It must be
    // set before refuse runs below, and sendBack and eatOne later bring the food back to it.
    foodHome = eng::Vec2(size.width / 2, size.height / 2);
    // A refused plate stays selected: its food can still be dragged, and drop sends it back as
    // long as the meter is full.
    if (meterFull())
        refuse(plate);
    else
        waitToEat();
}

void KitchenView::stopPet()
{
    if (!pet)
        return;
    pet->stop_Animation();
    if (pet->skeleton) {
        // Sounds and the return to idle run as actions on the skeleton, while the clips sit on its
        // tracks. Both have to go, or an old sequence would go on playing sounds and calling idle
        // over the new clips.
        pet->skeleton->stopAllActions();
        pet->skeleton->clearTracks();
    }
}

void KitchenView::waitToEat()
{
    stopPet();
    eng::SkeletonAnimation* skeleton = pet ? pet->skeleton : nullptr;
    std::vector<eng::FiniteTimeAction*> steps;
    steps.reserve(kWaitingSteps);
    for (int i = 0; i < kWaitingSteps; ++i) {
        // The lowest random bit chooses between the two clips.
        const char* name = (eng::Random::next() & 1) ? "Eat_Idle_EB" : "Eat_Idle";
        if (skeleton)
            skeleton->addAnimation(0, name, false, 0);
        // The sound step is given the length of the clip queued beside it, which keeps the sounds
        // in step with the track. With clips of 2 s the 200 steps would last 400 s.
        steps.push_back(SoundAction::create("Eat_Idle.mp3", GetAnimationDuration(skeleton, name), 0));
    }
    isFoodMoving = true;
    if (skeleton)
        skeleton->runAction(eng::Sequence::create(steps));
}

void KitchenView::refuse(FoodPlate& plate)
{
    // An older action on the food would otherwise compete with the move for its position.
    plate.food->stopAllActions();
    plate.food->runAction(eng::MoveTo::create(0.25f, foodHome));
    stopPet();
    eng::SkeletonAnimation* skeleton = pet ? pet->skeleton : nullptr;
    if (!skeleton)
        return;
    skeleton->setAnimation(1, "No_Food", false);
    // The calls run after the sound step, whose length is that of the clip, so the pet returns to
    // idle and starts again once the refusal has played out.
    skeleton->runAction(
        eng::Sequence::create(SoundAction::create("No_Food.mp3", GetAnimationDuration(skeleton, "No_Food"), 0),
                              eng::CallFunc::create([this] { IdleAnimationKitchen(); }),
                              eng::CallFunc::create([this] { StartAnimationKitchen(); })));
}

void KitchenView::touchMoved()
{
    if (selectedPlate < 0 || selectedPlate >= rack.plateCount())
        return;
    // Hidden for the length of the drag; touchEnded shows it again whether or not a plate was
    // held.
    if (hud && hud->homeButton)
        hud->homeButton->setVisible(false);
    isFoodMoving = true;
    FoodPlate& plate = rack.plates()[selectedPlate];
    plate.food->setPosition(
        plate.plate->convertToNodeSpace(eng::Vec2(touchPoint.x, touchPoint.y + kFoodAboveFinger)));
    // Draws the held plate and its food over the other plates; drop puts the plate back at 3.
    rack.plateLayer()->reorderChild(plate.plate, 5);
}

void KitchenView::touchEnded()
{
    logTouchPoint();
    isFoodMoving = false;
    if (hud && hud->homeButton)
        hud->homeButton->setVisible(true);
    // The range test covers -1 as well as an index that the rack no longer has.
    if (selectedPlate < 0 || selectedPlate >= rack.plateCount()) {
        playTapAreas(kTapAreas, true);
        return;
    }
    drop(selectedPlate);
}

void KitchenView::drop(int index)
{
    FoodPlate& plate = rack.plates()[index];
    rack.plateLayer()->reorderChild(plate.plate, 3);
    const bool onMouth = TR(kMouthXMin, kMouthXMax, kMouthYMin, kMouthYMax);
    // Any one of the three sends the food back: a miss, a full meter or isWantToilet at 1. The
    // stock is untouched in that case.
    if (!onMouth || meterFull() || isWantToilet == 1) {
        sendBack(index);
        return;
    }
    // The last portion takes the plate out of the rack; with 3 portions eatOne leaves 2 and the
    // plate stays.
    if (plate.count <= 1)
        eatLast(index);
    else
        eatOne(index);
}

void KitchenView::eatLast(int index)
{
    // A copy, because rack.remove below drops the entry that a reference would point to.
    FoodPlate plate = rack.plates()[index];
    DecreaseFood(plate.key);
    raiseMeter();
    selectedPlate = -1;
    plate.count = 0;
    if (plate.label) {
        plate.label->stopAllActions();
        plate.label->setString("0");
        plate.label->setVisible(false);
    }
    eat(false);
    plate.food->stopAllActions();
    plate.food->setPosition(kParked);
    plate.badge->setVisible(false);
    // Counted before the removal: with 4 plates the emptied one is hidden, with 3 it is not hidden
    // here.
    if (rack.plateCount() > 3)
        plate.plate->setVisible(false);
    // Read before the removal, since ArrangeFood needs the place where the gap opens.
    const eng::Vec2 at = plate.plate->getPosition();
    rack.remove(index);
    ApplyFoodCounter();
    ArrangeFood(at);
    eng::log("counter==%d", rack.plateCount());
    lockInput(0.5f);
}

void KitchenView::eatOne(int index)
{
    FoodPlate& plate = rack.plates()[index];
    DecreaseFood(plate.key);
    plate.food->stopAllActions();
    plate.food->setPosition(kParked);
    selectedPlate = -1;
    raiseMeter();
    eat(true);
    // This changes the rack's own entry. It must fall together with the stock lowered above,
    // because drop chooses between eatOne and eatLast by this count.
    plate.count -= 1;
    if (plate.label) {
        plate.label->stopAllActions();
        plate.label->setString(getFormatedString("%d", plate.count));
    }
    plate.food->stopAllActions();
    // The next portion appears on the plate after 0.5 s, the same time as the lock below, so it
    // cannot be picked before it is there.
    plate.food->runAction(eng::Sequence::create(eng::Place::create(kFoodAway), eng::DelayTime::create(0.5f),
                                                eng::Place::create(foodHome)));
    eng::log("counter==%d", rack.plateCount());
    lockInput(0.5f);
}

void KitchenView::eat(bool moreToCome)
{
    eng::SkeletonAnimation* skeleton = pet ? pet->skeleton : nullptr;
    // raiseMeter has only started its action, so this still reads the value before the bite: a
    // bite at 80 gives no burp, one at 90 does if it is armed.
    const bool burps = meterPercent() >= 90 && burp;
    if (burps)
        burp = false;
    stopPet();
    if (!skeleton)
        return;
    auto* idle = eng::CallFunc::create([this] { IdleAnimationKitchen(); });
    auto* listen = eng::CallFunc::create([this] { StartAnimationKitchen(); });
    auto* eating = SoundAction::create("Eat.mp3", GetAnimationDuration(skeleton, "Eat"), 0);
    if (burps) {
        // Both clips are queued on track 1, which stopPet has just emptied, so Eat starts at once
        // and Burp follows it.
        skeleton->addAnimation(1, "Eat", false, 0);
        skeleton->addAnimation(1, "Burp", false, 0);
        skeleton->runAction(eng::Sequence::create(
            eating, SoundAction::create("Burp.mp3", GetAnimationDuration(skeleton, "Burp"), 0), idle, listen));
        return;
    }
    skeleton->setAnimation(1, "Eat", false);
    skeleton->runAction(eng::Sequence::create(eating, idle, listen));
    if (moreToCome)
        eng::SimpleAudioEngine::getInstance()->playEffect("Eat.mp3", false, 1, 0, 1);
}

void KitchenView::sendBack(int index)
{
    FoodPlate& plate = rack.plates()[index];
    selectedPlate = -1;
    plate.food->stopAllActions();
    plate.food->runAction(eng::MoveTo::create(0.25f, foodHome));
    // As long as the move back, so the food cannot be picked up halfway.
    lockInput(0.25f);
    if (!pet)
        return;
    pet->start_Animation();
    // Removes the waiting clips still queued. It has to come before IdleAnimation, or it would
    // wipe what that puts on the tracks.
    if (pet->skeleton)
        pet->skeleton->clearTracks();
    pet->IdleAnimation();
}
