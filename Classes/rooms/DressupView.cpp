/*
 * Steps the pet's outfit by hiding and showing named skeleton slots. A touch that ends on a button
 * goes to press, which plays the click, pulses the button and calls the step method of that
 * category. Each step method raises its own counter, hides the category's slots, shows those of
 * the new item and reports whether the change is celebrated. If so, press adds a sparkle and calls
 * Animation, which plays the reaction and later hands the pet back to its idle choice and to
 * listening.
 */
#include "rooms/DressupView.h"

#include "frame/AddAnimation.h"
#include "frame/GameState.h"
#include "frame/SceneToolkit.h"
#include "frame/SoundAction.h"
#include "pet/BabyAnimation.h"
#include "platform/audio/SimpleAudioEngine.h"
#include "platform/base/Random.h"
#include "platform/engine/CallFunc.h"
#include "platform/engine/DelayTime.h"
#include "platform/engine/ParticleSystemQuad.h"
#include "platform/engine/RotateTo.h"
#include "platform/engine/ScaleTo.h"
#include "platform/engine/Sequence.h"
#include "platform/engine/Spawn.h"
#include "platform/engine/Sprite.h"
#include "platform/skeleton/SkeletonAnimation.h"
#include "platform/skeleton/TrackEntry.h"

#include <string>
#include <vector>

namespace {

// The slot families a dress is made of.
const char* const kDressFamilies[] = {"_LH_1", "_LH_2", "_RH_1", "_RH_2", "_Pent", "_body"};

// Slots shown for each cap, 0 to 10.
const std::vector<std::vector<const char*>> kCaps = {
    {"0_CAP", "0_Cap_upper_part"}, {"1_Cap"}, {"2_Cap"}, {"3_CAP_2", "3_Cap"}, {"4_Cap"}, {"5_Cap_1", "5_Cap"},
    {"6_Cap", "6_Cap_2"},          {"7_Cap", "7_Cap_2"}, {"8_Cap"}, {"9_Cap"},  {"10_Cap"},
};

RoomSetup dressupSetup()
{
    RoomSetup setup;
    setup.stopsEffects = true;
    setup.swipeDisable = true;
    setup.petPosition = eng::Vec2(0, 25 - 2.5f * I5_Width);
    setup.petZ = 8;
    return setup;
}

std::string numbered(int n, const char* suffix)
{
    return std::to_string(n) + suffix;
}

} // namespace

eng::Scene* DressupView::createScene()
{
    return sceneWith<DressupView>();
}

DressupView::DressupView() : RoomLayer(dressupSetup()) {}

void DressupView::layOutScenery()
{
    background = createSprite(this, "DressupView_Bg.png", 384, 512, 0);
    createSprite(this, "DressupView_Lighting.png", 390, 543 + 3.0f * I5_Width, 0);
    createSprite(this, "DressupView_particle.png", 426, 664, 0);
    dressButton_ = createSprite(this, "Dressup_Button_Dress.png", 81, 737, 10);
    handButton_ = createSprite(this, "Dressup_Button_Hand_Object.png", 81, 537, 10);
    glassesButton_ = createSprite(this, "Dressup_Button_Glasses.png", 696, 837, 10);
    capButton_ = createSprite(this, "Dressup_Button_Cap.png", 696, 637, 10);
    shoesButton_ = createSprite(this, "Dressup_Button_Shoes.png", 696, 437, 10);
}

void DressupView::setRoomFlags()
{
    capIndex = dressIndex = glassesIndex = handIndex = shoesIndex = 0;
    isDressupView = true;
}

eng::Sprite* DressupView::button(Category category) const
{
    switch (category) {
    case Category::Dress: return dressButton_;
    case Category::Hand: return handButton_;
    case Category::Shoes: return shoesButton_;
    case Category::Glasses: return glassesButton_;
    case Category::Cap: return capButton_;
    }
    return nullptr;
}

int DressupView::itemIndex(Category category) const
{
    switch (category) {
    case Category::Dress: return dressIndex;
    case Category::Hand: return handIndex;
    case Category::Shoes: return shoesIndex;
    case Category::Glasses: return glassesIndex;
    case Category::Cap: return capIndex;
    }
    return 0;
}

void DressupView::touchEnded()
{
    logTouchPoint();
    // The first button that matches takes the touch. One that is still pulsing is passed over, so
    // an item cannot be stepped twice within the 0.3 s pulse.
    for (Category category : {Category::Dress, Category::Hand, Category::Shoes, Category::Glasses, Category::Cap}) {
        eng::Sprite* b = button(category);
        if (b && b->getBoundingBox().containsPoint(touchPoint) && b->getNumberOfRunningActions() == 0) {
            press(category);
            return;
        }
    }
}

void DressupView::press(Category category)
{
    eng::SimpleAudioEngine::getInstance()->playEffect("particle 1.mp3");
    eng::Sprite* b = button(category);
    b->runAction(eng::Sequence::create(
        eng::Spawn::create(eng::RotateTo::create(0.15f, 10), eng::ScaleTo::create(0.15f, 0.9f)),
        eng::Spawn::create(eng::RotateTo::create(0.15f, 0), eng::ScaleTo::create(0.15f, 1.0f))));

    bool sparkle = false;
    // The spot for dress, hand object and shoes; glasses and cap move the sparkle up to the head.
    eng::Vec2 at(379, 283);
    switch (category) {
    case Category::Dress: sparkle = stepDress(); break;
    case Category::Hand: sparkle = stepHand(); break;
    case Category::Shoes: sparkle = stepShoes(); break;
    case Category::Glasses:
        sparkle = stepGlasses();
        at = eng::Vec2(365, 576);
        break;
    case Category::Cap:
        sparkle = stepCap();
        at = eng::Vec2(373, 690);
        break;
    }
    // A step back to the starting item ends here, with neither sparkle nor reaction, although the
    // click and the pulse have already happened.
    if (!sparkle)
        return;
    if (auto* particle = eng::ParticleSystemQuad::create("ToolCompleteParticle.plist")) {
        particle->setPosition(at);
        addChild(particle, 500);
    }
    Animation();
}

// Counts through dresses 1 to 10. The eleventh press shows dress 1 again and sets the counter to
// 1, not 0, so the next press gives dress 2 and does not repeat dress 1.
bool DressupView::stepDress()
{
    eng::SkeletonAnimation* skeleton = pet ? pet->skeleton : nullptr;
    const int n = ++dressIndex;
    for (const char* family : kDressFamilies)
        HideSlotSubStr(skeleton, family);
    if (n == 11) {
        dressIndex = 1;
        for (const char* slot : {"1_Pent", "1_body", "1_LH_2", "1_LH_1", "1_RH_2", "1_RH_1", "0_B"})
            ShowSlot(skeleton, slot);
        return false;
    }
    for (const char* part : {"_LH_1", "_LH_2", "_RH_1", "_RH_2", "_Pent", "_body"})
        ShowSlot(skeleton, numbered(n, part));
    // These four dresses have two extra body slots, for example "8_body_L" and "8_body_R" for
    // dress 8.
    if (n == 10 || n == 8 || n == 9 || n == 2) {
        ShowSlot(skeleton, numbered(n, "_body_L"));
        ShowSlot(skeleton, numbered(n, "_body_R"));
    }
    return true;
}

// Presses 1 to 10 show "1_B" to "10_B"; the eleventh shows "0_B" and sets the counter to 0, so the
// press after it gives "1_B" again.
bool DressupView::stepHand()
{
    eng::SkeletonAnimation* skeleton = pet ? pet->skeleton : nullptr;
    const int n = ++handIndex;
    for (int i = 0; i <= 10; ++i)
        HideSlot(skeleton, getFormatedString("%d_B", i));
    if (n == 11) {
        ShowSlot(skeleton, "0_B");
        handIndex = 0;
        return false;
    }
    ShowSlot(skeleton, getFormatedString("%d_B", n));
    return true;
}

bool DressupView::stepShoes()
{
    eng::SkeletonAnimation* skeleton = pet ? pet->skeleton : nullptr;
    const int n = ++shoesIndex;
    HideSlotSubStr(skeleton, "_Shoes_L");
    HideSlotSubStr(skeleton, "_Shoes_R");
    // As with the dress, the counter restarts at 1 because pair 1 is already on: press 11 shows
    // pair 1 and press 12 pair 2.
    if (n == 11) {
        ShowSlot(skeleton, "1_Shoes_L");
        ShowSlot(skeleton, "1_Shoes_R");
        shoesIndex = 1;
        return false;
    }
    ShowSlot(skeleton, numbered(n, "_Shoes_L"));
    ShowSlot(skeleton, numbered(n, "_Shoes_R"));
    return true;
}

bool DressupView::stepGlasses()
{
    eng::SkeletonAnimation* skeleton = pet ? pet->skeleton : nullptr;
    const int n = ++glassesIndex;
    HideSlotSubStr(skeleton, "_glass");
    // The state after the last pair is no glasses at all: everything is hidden, nothing is shown,
    // and the next press starts at 1.
    if (n == 11) {
        glassesIndex = 0;
        return false;
    }
    ShowSlot(skeleton, numbered(n, "_glass"));
    return true;
}

// Cap 0 is an item like the others, so the wrap from 10 to 0 is celebrated too. Wrapping before
// showCap keeps n within the 11 entries of kCaps.
bool DressupView::stepCap()
{
    int n = ++capIndex;
    if (n == 11)
        n = capIndex = 0;
    showCap(n);
    return true;
}

void DressupView::showCap(int n)
{
    eng::SkeletonAnimation* skeleton = pet ? pet->skeleton : nullptr;
    HideSlotSubStr(skeleton, "_CAP");
    HideSlotSubStr(skeleton, "_Cap");
    for (const char* slot : kCaps[std::size_t(n)])
        ShowSlot(skeleton, slot);
}

void DressupView::Animation()
{
    eng::SkeletonAnimation* skeleton = pet ? pet->skeleton : nullptr;
    if (!skeleton)
        return;
    // Quick presses still change the outfit, but a reaction that is under way plays to its end and
    // is not restarted.
    if (const eng::TrackEntry* current = skeleton->getCurrent(0)) {
        const std::string& playing = current->getAnimation()->getName();
        if (playing == "Dress1" || playing == "Dress2")
            return;
    }
    // Also removes the rest of an earlier reaction's sequence, whose pending start_Animation call
    // could otherwise break into the new one.
    skeleton->stopAllActions();
    skeleton->clearTracks();
    const std::string name = eng::Random::next() % 2 == 0 ? "Dress1" : "Dress2";
    const float length = GetAnimationDuration(skeleton, name);
    // For a reaction of 2 s the idle choice comes at 2 s and listening at 2.5 s. The callbacks
    // hold a plain pointer to the room, so the skeleton that runs them must not outlive it.
    skeleton->runAction(eng::Sequence::create(AddAnimation::create(skeleton, name, false),
                                              eng::DelayTime::create(length),
                                              eng::CallFunc::create([this] { IdleAnimationDress(); }),
                                              eng::DelayTime::create(0.5f),
                                              eng::CallFunc::create([this] { StartAnimationDress(); })));
    // Runs beside the sequence as a second action on the skeleton; the sound shares the
    // animation's name and length.
    skeleton->runAction(SoundAction::create(name + ".mp3", length, 0));
}

void DressupView::IdleAnimationDress()
{
    if (pet)
        pet->IdleAnimation();
}

void DressupView::StartAnimationDress()
{
    if (pet)
        pet->start_Animation();
}
