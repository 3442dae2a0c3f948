/*
 * Builds the title screen step by step in init; after that timers and touches drive it. Actions
 * animate the nodes and also act as locks: a button or skeleton with running actions ignores taps,
 * and a delay on the backdrop holds off taps on the title. An ended touch is tried on the buttons
 * and skeletons, then on the title. Play and share switch event dispatching off, let the press
 * pulse run and do their work a second later from a timer. The global `music` holds the sound
 * state, mirrored in the store as "SoundCheck", and LanguageID chooses between the two kinds of
 * title.
 */
#include "hub/MainScreen.h"

#include "frame/ScreenKeys.h"
#include "frame/AddAnimation.h"
#include "frame/GameState.h"
#include "frame/GoogleAnalytics.h"
#include "frame/Language.h"
#include "frame/SceneToolkit.h"
#include "frame/ScreenExit.h"
#include "frame/SoundAction.h"
#include "frame/demoClass.h"
#include "hub/LanguageSelection.h"
#include "hub/LoadingScreen.h"
#include "platform/audio/SimpleAudioEngine.h"
#include "platform/base/Log.h"
#include "platform/base/Random.h"
#include "platform/engine/DelayTime.h"
#include "platform/engine/Director.h"
#include "platform/engine/EaseBackOut.h"
#include "platform/engine/EventDispatcher.h"
#include "platform/engine/EventListenerKeyboard.h"
#include "platform/engine/EventListenerTouchOneByOne.h"
#include "platform/engine/FadeTo.h"
#include "platform/engine/MoveBy.h"
#include "platform/engine/MoveTo.h"
#include "platform/engine/ParticleSystemQuad.h"
#include "platform/engine/RenderTexture.h"
#include "platform/engine/Repeat.h"
#include "platform/engine/RotateTo.h"
#include "platform/engine/ScaleTo.h"
#include "platform/engine/Scene.h"
#include "platform/engine/Sequence.h"
#include "platform/engine/Show.h"
#include "platform/engine/Spawn.h"
#include "platform/engine/Sprite.h"
#include "platform/engine/Touch.h"
#include "platform/render/TextureCache.h"
#include "platform/skeleton/SkeletonAnimation.h"
#include "platform/store/UserDefault.h"

#include <initializer_list>
#include <string>
#include <vector>

namespace {

using eng::Vec2;

const Vec2 kSoundIndicatorHome(307, 73);
const Vec2 kTitleHome(307, 769);
// These are the top-right corners of the letters, because createAnimatedTitle gives each letter
// the anchor (1, 1).
const Vec2 kLetterHomes[7] = {{139, 906}, {174, 892}, {233, 905}, {272, 919}, {315, 911}, {347, 924}, {381, 910}};

// One flying part of the title: it waits `delay` seconds at start with scale 0, then moves to home
// in 0.3 s. Positions are in titleLayer's space.
struct TitlePieceSpec {
    Vec2 start, home;
    float delay;
};
// The pieces set off 0.2 s apart. The last one leaves at 1.8 s, is home at 2.1 s and ends its
// bounce at 1.8 + 0.3 + 3 × 0.18 = 2.64 s.
const TitlePieceSpec kTitlePieces[5] = {
    {{57, 821}, {139, 750}, 1.0f},  {{188, 824}, {245, 760}, 1.2f}, {{287, 843}, {338, 772}, 1.4f},
    {{367, 890}, {419, 800}, 1.6f}, {{475, 848}, {495, 771}, 1.8f},
};
const Vec2 kTalkingHome(342, 673);
const Vec2 kTalkingStart(342, 773);

struct SnowCapSpec {
    const char* image;
    Vec2 place;
};
const SnowCapSpec kSnowCaps[3] = {
    {"MS_Title_a-snow.png", {223, 826}}, {"MS_Title_s-snow.png", {87, 812}}, {"MS_Title_t-snow.png", {446, 897}}};

// The title image of each language index that has its own; every other index but 13 shows "Title.png".
struct LocalTitleSpec {
    int language;
    const char* image;
};
constexpr LocalTitleSpec kLocalTitles[] = {
    {2, "Arabic.png"},   {10, "German.png"},  {15, "Spanish.png"}, {19, "French.png"},
    {21, "Hindi.png"},   {26, "Japanese.png"}, {29, "Korean.png"}, {34, "Dutch.png"},
    {41, "Russian.png"}, {54, "Chinese(Simplified).png"},
};

// Looks the index up in kLocalTitles: 10 gives "German.png", while 3 is not in the table and falls
// through to "Title.png". The result points at a string literal, so the caller never frees it.
const char* localTitleImage(int language)
{
    for (const LocalTitleSpec& spec : kLocalTitles)
        if (spec.language == language)
            return spec.image;
    return "Title.png";
}

eng::UserDefault* store() { return eng::UserDefault::getInstance(); }
eng::SimpleAudioEngine* audio() { return eng::SimpleAudioEngine::getInstance(); }

// A sequence of scale steps of one length each.
std::vector<eng::FiniteTimeAction*> scaleSteps(float duration, std::initializer_list<float> scales)
{
    // Each call makes new actions, so no two nodes share one. The total time is duration times the
    // number of scales: popIn takes 0.5 + 5 × 0.25 = 1.75 s with its delay.
    std::vector<eng::FiniteTimeAction*> steps;
    for (float scale : scales)
        steps.push_back(eng::ScaleTo::create(duration, scale));
    return steps;
}

// Takes the steps by value because it inserts the delay at the front; the caller's vector stays as
// it was and can be used again.
eng::Sequence* delayThen(float delay, std::vector<eng::FiniteTimeAction*> steps)
{
    steps.insert(steps.begin(), eng::DelayTime::create(delay));
    return eng::Sequence::create(steps);
}

// The pop-in of the buttons, gifts, snowman and snow heap.
eng::Sequence* popIn() { return delayThen(0.5f, scaleSteps(0.25f, {1.1f, 0.95f, 1.05f, 0.97f, 1.0f})); }
// The pop-in of the two skeletons, which settle at 0.7.
eng::Sequence* skeletonPopIn() { return delayThen(0.5f, scaleSteps(0.25f, {0.8f, 0.65f, 0.75f, 0.68f, 0.7f})); }
// The press pulse of the title screen.
eng::Sequence* pressPulse() { return eng::Sequence::create(scaleSteps(0.15f, {0.95f, 1.0f})); }

// "Idle" then "Idle_EB" queued on track 0, the pair 5000 times; the steps take no time, so all at once.
eng::Repeat* idleQueue(eng::SkeletonAnimation* skeleton)
{
    return eng::Repeat::create(eng::Sequence::create(AddAnimation::create(skeleton, "Idle", false),
                                                     AddAnimation::create(skeleton, "Idle_EB", false)),
                               5000);
}

// The pet's default outfit, the same slot changes as a new pet layer makes.
void applyDefaultOutfit(eng::SkeletonAnimation* skeleton)
{
    // The order matters: hide first, then show. "0_B" is in both slot lists, and showing it before
    // the hiding loops would leave it hidden.
    for (const char* part : {"_glass", "_Cap", "_Pent", "_body", "_RH_2", "_LH_2", "_RH_1", "_LH_1", "Shoes_L", "Shoes_R"})
        HideSlotSubStr(skeleton, part);
    for (const char* slot : {"0_B", "1_B", "2_B", "3_B", "4_B", "5_B", "6_B", "7_B", "8_B", "9_B", "10_B"})
        HideSlot(skeleton, slot);
    for (const char* slot : {"1_Pent", "1_body", "1_LH_2", "1_LH_1", "1_RH_2", "1_RH_1", "0_CAP", "0_B",
                             "0_Cap_upper_part", "1_Shoes_L", "1_Shoes_R"})
        ShowSlot(skeleton, slot);
}

// Loads a skeleton, starts its looping idle and leaves it at scale 0, so it stays unseen until the
// caller runs a pop-in. The anchor at the bottom middle makes `place` the point it stands on and
// grows from. Returns nullptr when loading fails, which callers must test.
eng::SkeletonAnimation* makeSkeleton(eng::Node* parent, const char* json, const char* atlas, const Vec2& place)
{
    eng::SkeletonAnimation* skeleton = eng::SkeletonAnimation::createWithJsonFile(json, atlas, 1.0f);
    if (!skeleton)
        return nullptr;
    skeleton->setAnimation(0, "Idle", true);
    skeleton->setAnchorPoint(Vec2(0.5f, 0));
    skeleton->setPosition(place);
    parent->addChild(skeleton, 0);
    skeleton->setScale(0);
    return skeleton;
}

} // namespace

eng::Scene* MainScreen::createScene()
{
    eng::Scene* scene = eng::Scene::create();
    MainScreen* layer = MainScreen::create();
    if (!scene || !layer)
        return nullptr;
    scene->addChild(layer);
    return scene;
}

// ---------------------------------------------------------------------------------------------------------
// Set-up
// ---------------------------------------------------------------------------------------------------------

bool MainScreen::init()
{
    if (!eng::Layer::init())
        return false;
    GoogleAnalytics::sendScreen("Pellorin : BathView");
    clearFlags();
    // The backdrop comes first: most nodes here share z-order 0, where later children draw over
    // earlier ones. The order of these steps is therefore also the order of overlap.
    createBackground();
    createSnow();
    createScenery();
    createSheep();
    createPet();
    createGifts();
    createButtons();
    createSoundIndicator();
    createTitle();
    // Locks title taps for the first 4 s, since titleTouch refuses while the backdrop has a
    // running action. The entrance started in createTitle needs less than 3 s.
    background->runAction(eng::DelayTime::create(4));
    // Makes up for the flattening by zoomIn: 1.3 × 0.8 = 1.04, so the backdrop ends slightly
    // taller than its picture instead of a fifth shorter.
    background->setScaleY(1.3f);
    zoomIn();
    scheduleSteps();
    addTouchListener();
    demoClass::StopAnimation();
    return true;
}

void MainScreen::clearFlags()
{
    isSleepingView = false;
    isDressupView = false;
    isKitchenView = false;
    LastView = 0;
}

void MainScreen::createBackground()
{
    background = createSprite(this, "Mainscreen_Deco_bg.png", 384, 512, 0);
}

void MainScreen::createSnow()
{
    // The emitters stand at y = 1100, which shows at 512 + 588 × 0.8 = 982.4 once the zoom has
    // ended. The second one has z-order 5, so its snow falls in front of the scenery and the pet.
    AddParticle(this, "fallingSnowBedRoom.plist", Vec2(307, 1100), false, false, 0);
    AddParticle(this, "NewSnow.plist", Vec2(307, 1100), false, false, 5);
}

void MainScreen::createScenery()
{
    // Positions allow for the final vertical scale of 0.8 about y = 512: the band from 0 to 1024
    // then shows y from -128 to 1152. That is why values above 1024 here, and negative ones in
    // createGifts, still land in view.
    createSprite(this, "Mainscreen_Deco_tree.png", 780, 996, 0);
    createSprite(this, "Mainscreen_Deco_tree2.png", 124, 1157, 0);
    createSprite(this, "Mainscreen_Deco_treee.png", 70, 661, 0);
    createSprite(this, "Mainscreen_Deco_1.png", 76, 1055, 0);
    createSprite(this, "Mainscreen_Deco_2.png", 56, 1068, 0);
    createSprite(this, "Mainscreen_Deco_3.png", 69, 1162, 0);
}

void MainScreen::createSheep()
{
    sheepSkeleton = makeSkeleton(this, "BlackSheep.json", "BlackSheep.atlas", Vec2(275, 263));
    if (sheepSkeleton)
        sheepSkeleton->runAction(eng::Sequence::create(skeletonPopIn(), idleQueue(sheepSkeleton)));
}

void MainScreen::createPet()
{
    petSkeleton = makeSkeleton(this, "5Tobble.json", "5Tobble.atlas", Vec2(574, 87));
    if (!petSkeleton)
        return;
    // Runs side by side with the sequence below. The pop-in ends at 1.75 s, before the greeting
    // starts at 2.5 s.
    petSkeleton->runAction(skeletonPopIn());
    const float hello = GetAnimationDuration(petSkeleton, "25Hello");
    // The greeting animation and its sound start together, and the idle queue follows. While this
    // sequence runs the pet counts as busy, so idleHit rejects taps on it until the greeting is
    // over.
    petSkeleton->runAction(eng::Sequence::create(
        eng::DelayTime::create(2.5f),
        eng::Spawn::create(AddAnimation::create(petSkeleton, "25Hello", false), SoundAction::create("25Hello.mp3", hello, 0)),
        idleQueue(petSkeleton)));
    applyDefaultOutfit(petSkeleton);
}

void MainScreen::createGifts()
{
    createSprite(this, "Mainscreen_Deco_gift.png", 631, -75, 0);
    for (eng::Sprite* gift : {createSprite(this, "Mainscreen_Deco_gift-snow.png", 696, -25, 0),
                              createSprite(this, "Mainscreen_Deco_gift2.png", 60, -112, 0)}) {
        // Unlike the buttons, these two are in view from the start at 0.7 and then bounce to full
        // size. The first gift does not move.
        gift->setScale(0.7f);
        gift->runAction(popIn());
    }
}

void MainScreen::createButtons()
{
    // The anchor at the foot lets these pictures grow and pulse from the ground up, and makes
    // their position the middle of the lower edge.
    auto bottomCentred = [this](const char* image, float x, float y) {
        eng::Sprite* sprite = createSprite(this, image, x, y, 0);
        sprite->setAnchorPoint(Vec2(0.5f, 0));
        return sprite;
    };
    playButton = bottomCentred("Mainscreen_Deco_play.png", 268, 141);
    eng::Sprite* snowman = bottomCentred("Mainscreen_Deco_snowman.png", 65, 134);
    eng::Sprite* snowHeap = bottomCentred("Mainscreen_Deco_snow.png", 58, 100);
    soundButton = bottomCentred("SoundButton.png", 307, 8);

    languageButton = createSprite(this, "Mainscreen_Deco_language.png", 62, 603, 5);
    shareButton = createSprite(this, "Mainscreen_Deco_share.png", 62, 515, 5);

    for (eng::Sprite* sprite : {playButton, snowman, snowHeap, soundButton, languageButton, shareButton}) {
        // Scale 0 hides each picture until its pop-in. The running pop-in also makes the buttons
        // deaf to taps for the first 1.75 s.
        sprite->setScale(0);
        sprite->runAction(popIn());
    }
}

void MainScreen::createSoundIndicator()
{
    soundIndicator = AddParticle(this, "colorfullNotes.plist", kSoundIndicatorHome, false, false, 0);
    if (!soundIndicator) {
        // Keeps the switch working when the effect is missing from the pack (the failure is logged).
        soundIndicator = eng::Node::create();
        soundIndicator->setPosition(kSoundIndicatorHome);
        addChild(soundIndicator, 0);
    }
    // Hidden for the first second, then shown whatever the sound state; with sound off the parked
    // position below is what keeps it out of sight.
    soundIndicator->setVisible(false);
    soundIndicator->runAction(eng::Sequence::create(eng::DelayTime::create(1), eng::Show::create()));
    if (music != 0) {
        soundIndicator->setPosition(kSoundIndicatorHome);
        audio()->setEffectsVolume(1.0f);
        audio()->setBackgroundMusicVolume(1.0f);
        store()->setBoolForKey("SoundCheck", true);
        store()->flush();
    } else {
        // Parked by position and not by visibility, because both the Show action above and
        // ShareAction make this node visible without asking whether sound is on.
        soundIndicator->setPosition(Vec2(3044647, 456456));
        store()->setBoolForKey("SoundCheck", false);
        store()->flush();
        audio()->setEffectsVolume(0);
        demoClass::StopSound();
    }
}

void MainScreen::createTitle()
{
    // Just one of titleLayer and localTitle is created; the other stays null, so code that uses
    // them tests the pointer as well as the language.
    if (LanguageID == kEnglishLanguageID)
        createAnimatedTitle();
    else
        createLocalTitle();
}

void MainScreen::createLocalTitle()
{
    localTitle = createSprite(this, localTitleImage(LanguageID), kTitleHome.x, kTitleHome.y, 0);
    localTitle->setScale(0.75f);
    localTitle->setScale(0);
    // Waits 2 s, then grows to full size in 0.5 s with a slight overshoot, in step with the snow
    // caps of the animated title.
    localTitle->runAction(eng::Sequence::create(eng::DelayTime::create(2),
                                                eng::EaseBackOut::create(eng::ScaleTo::create(0.5f, 1.0f))));
}

void MainScreen::zoomIn()
{
    // Starts enlarged and settles at (1.0, 0.8) in 0.5 s. The vertical scale stays at 0.8 for
    // good, so positions in this class are not window positions: the sheep at y = 263 shows at 512
    // - 249 × 0.8 = 312.8.
    setScale(1.5f);
    runAction(eng::ScaleTo::create(0.5f, 1.0f, 0.8f));
}

void MainScreen::scheduleSteps()
{
    scheduleOnce([this](float) { Start_Vocal(); }, 1, "Start_Vocal");
    // 155 repeats after the first call: pulses come at 5 s, 8 s and so on up to 5 + 155 × 3 = 470
    // s, then stop.
    schedule([this](float) { IdleEffect(); }, 3, 155, 5, "IdleEffect");
    scheduleOnce([this](float) { EnabledKeyBack(); }, 1, "EnabledKeyBack");
}

void MainScreen::addTouchListener()
{
    auto* listener = eng::EventListenerTouchOneByOne::create();
    listener->onTouchBegan = [this](eng::Touch* t, eng::Event* e) { return onTouchBegan(t, e); };
    listener->onTouchMoved = [this](eng::Touch* t, eng::Event* e) { onTouchMoved(t, e); };
    listener->onTouchEnded = [this](eng::Touch* t, eng::Event* e) { onTouchEnded(t, e); };
    getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, this);
}

// ---------------------------------------------------------------------------------------------------------
// The animated title
// ---------------------------------------------------------------------------------------------------------

void MainScreen::createAnimatedTitle()
{
    // A layer of its own lets IdleEffect pulse the whole title with one action while the parts
    // keep their own scales.
    titleLayer = eng::Layer::create();
    addChild(titleLayer, 0);
    titleBackground = createSprite(titleLayer, "MS_Title_tobble-bg.png", kTitleHome.x, kTitleHome.y, 0);
    for (int k = 0; k < 7; ++k) {
        const std::string image = "MS_Title_" + std::to_string(k + 1) + ".png";
        titleLetters[k] = createSprite(titleLayer, image, kLetterHomes[k].x, kLetterHomes[k].y, 0);
        // Turning and scaling pivot on the top-right corner, so a letter seems to swing in from
        // there.
        titleLetters[k]->setAnchorPoint(Vec2(1, 1));
    }
    // Lifts the seventh letter above the rest of the title, which stays at z-order 0.
    titleLayer->reorderChild(titleLetters[6], 2);
    for (int k = 0; k < 5; ++k) {
        // Image numbers run on from the letters: 1 to 7 are letters, 8 to 12 are these pieces.
        const std::string image = "MS_Title_" + std::to_string(k + 8) + ".png";
        titlePieces[k] = createSprite(titleLayer, image, kTitlePieces[k].start.x, kTitlePieces[k].start.y, 0);
    }
    titleTalking = createSprite(titleLayer, "MS_Title_talking.png", kTalkingHome.x, kTalkingHome.y, 0);
    for (int k = 0; k < 3; ++k)
        titleSnowCaps[k] = createSprite(titleLayer, kSnowCaps[k].image, kSnowCaps[k].place.x, kSnowCaps[k].place.y, 0);
    playTitleEntrance();
}

void MainScreen::playTitleEntrance()
{
    // Each part starts from where it stands, so a replay after the entrance gives the same motion.
    titleBackground->setPosition(titleBackground->getPosition() + Vec2(-200, 60));
    // Small and transparent at first. After 1.2 s it fades in, moves home and grows together, then
    // shakes for 0.15 s, so it is done at 1.85 s.
    titleBackground->setScale(0.3f);
    titleBackground->setOpacity(0);
    titleBackground->runAction(eng::Sequence::create(
        eng::DelayTime::create(1.2f),
        eng::Spawn::create(eng::FadeTo::create(0.5f, 255), eng::MoveTo::create(0.5f, kTitleHome),
                           eng::ScaleTo::create(0.5f, 1.1f)),
        eng::ScaleTo::create(0.05f, 1.0f), eng::ScaleTo::create(0.05f, 1.05f), eng::ScaleTo::create(0.05f, 1.0f)));

    for (int k = 0; k < 7; ++k) {
        eng::Sprite* letter = titleLetters[k];
        // Letters follow each other by 0.15 s. The last, k = 6, starts at 1.9 s and ends at 1.9 +
        // 0.15 + 4 × 0.19 = 2.81 s, the latest end of the whole entrance.
        const float delay = 1.0f + 0.15f * k;
        // This offset is relative and is undone by the MoveBy below. Starting again before that
        // move has finished would leave the letters off their homes, so a replay has to wait for
        // the lock on the backdrop.
        letter->setPosition(letter->getPosition() + Vec2(15, 15));
        letter->setRotation(70);
        letter->setScale(0);
        std::vector<eng::FiniteTimeAction*> bounce = scaleSteps(0.19f, {0.95f, 1.05f, 0.95f, 1.0f});
        bounce.insert(bounce.begin(), eng::ScaleTo::create(0.15f, 1.1f));
        // Three sequences with the same delay run together, so growing, turning upright and
        // sliding home all happen in the same 0.15 s; only the bounce goes on after it.
        letter->runAction(eng::Spawn::create(
            delayThen(delay, bounce), delayThen(delay, {eng::RotateTo::create(0.15f, 0)}),
            delayThen(delay, {eng::MoveBy::create(0.15f, Vec2(-15, -15))})));
    }

    // Works with absolute positions, unlike the letters: each call puts the part back at start, so
    // repeated runs cannot add up to a shift.
    auto flyHome = [](eng::Sprite* part, const Vec2& start, const Vec2& home, float delay) {
        part->setScale(0);
        part->setPosition(start);
        std::vector<eng::FiniteTimeAction*> bounce = scaleSteps(0.18f, {0.95f, 1.05f, 1.0f});
        bounce.insert(bounce.begin(), eng::ScaleTo::create(0.3f, 1.1f));
        part->runAction(eng::Spawn::create(delayThen(delay, {eng::MoveTo::create(0.3f, home)}), delayThen(delay, bounce)));
    };
    for (int k = 0; k < 5; ++k)
        flyHome(titlePieces[k], kTitlePieces[k].start, kTitlePieces[k].home, kTitlePieces[k].delay);
    flyHome(titleTalking, kTalkingStart, kTalkingHome, 1.4f);

    for (eng::Sprite* cap : titleSnowCaps) {
        cap->setScale(0);
        cap->runAction(eng::Sequence::create(eng::DelayTime::create(2),
                                             eng::EaseBackOut::create(eng::ScaleTo::create(0.5f, 1.0f))));
    }
}

// ---------------------------------------------------------------------------------------------------------
// Schedules
// ---------------------------------------------------------------------------------------------------------

void MainScreen::onExit()
{
    // The timers that switch input on again belong to this screen, while dispatching is shared by
    // the whole engine. Leaving before such a timer fires must not keep input off for the next
    // screen.
    giveBackHeldInput(*this);
    eng::Layer::onExit();
}

void MainScreen::Touch_Disable()
{
    getEventDispatcher()->setEnabled(false);
}

void MainScreen::Touch_Enable()
{
    getEventDispatcher()->setEnabled(true);
}

void MainScreen::Start_Vocal()
{
    // Played whatever `music` says; with sound off, createSoundIndicator has already set the
    // effects volume to 0.
    audio()->playEffect("Pellorin.mp3");
    if (music == 1)
        audio()->playBackgroundMusic("main screen.mp3", true);
}

void MainScreen::IdleEffect()
{
    // For the 0.3 s of its pulse a button has a running action, so a tap that ends in that moment
    // is ignored by idleHit.
    for (eng::Sprite* sprite : {shareButton, soundButton, languageButton, playButton})
        sprite->runAction(pressPulse());
    if (LanguageID == kEnglishLanguageID) {
        if (titleLayer)
            titleLayer->runAction(pressPulse());
    } else if (localTitle) {
        localTitle->runAction(eng::Sequence::create(scaleSteps(0.15f, {0.7f, 0.75f})));
    }
}

void MainScreen::EnabledKeyBack()
{
    listenToKeys(this);
}

// ---------------------------------------------------------------------------------------------------------
// Touches
// ---------------------------------------------------------------------------------------------------------

bool MainScreen::onTouchBegan(eng::Touch* touch, eng::Event*)
{
    touchPoint = convertToNodeSpace(touch->getLocation());
    // Claims every touch, wherever it lands; what was hit is decided only when the finger lifts.
    return true;
}

void MainScreen::onTouchMoved(eng::Touch* touch, eng::Event*)
{
    touchPoint = convertToNodeSpace(touch->getLocation());
}

void MainScreen::onTouchEnded(eng::Touch* touch, eng::Event*)
{
    touchPoint = convertToNodeSpace(touch->getLocation());
    eng::log("Vec2(POSX*%.0f,POSY*%.0f)", touchPoint.x, touchPoint.y);
    // Both tests run for each ended touch and read the touchPoint set above, so it has to be
    // updated first.
    buttonTouch();
    titleTouch();
}

bool MainScreen::idleHit(const eng::Node* node) const
{
    // The bounding box is in the space of the node's parent and touchPoint in this screen's space,
    // so the test holds for direct children of the screen. A null node, such as a skeleton that
    // failed to load, is never hit.
    return node && node->getBoundingBox().containsPoint(touchPoint) && node->getNumberOfRunningActions() == 0;
}

bool MainScreen::buttonTouch()
{
    // At most one reaction per touch, the first match in this order. A busy node counts as not
    // hit, so where two boxes overlap the tap can pass on to a later one.
    if (idleHit(soundButton))
        soundButtonTouch();
    else if (idleHit(playButton))
        playButtonTouch();
    else if (idleHit(languageButton))
        languageButtonTouch();
    else if (idleHit(shareButton))
        shareButtonTouch();
    else if (idleHit(petSkeleton))
        skeletonTouch(petSkeleton, "03ThumbsUp", "03ThumbsUp.mp3");
    else if (idleHit(sheepSkeleton))
        skeletonTouch(sheepSkeleton, "Jump", "Black Sheep_Jump.mp3");
    else
        return false;
    return true;
}

void MainScreen::soundButtonTouch()
{
    soundButton->runAction(pressPulse());
    TapSound();
    if (music == 1) {
        // Far outside the view, for the same reason as in createSoundIndicator. The state goes
        // into `music` for this run and is flushed to the store at once.
        soundIndicator->setPosition(Vec2(564564, 645564));
        audio()->stopBackgroundMusic();
        audio()->setBackgroundMusicVolume(0);
        music = 0;
        store()->setBoolForKey("SoundCheck", false);
        store()->flush();
        demoClass::StopSound();
    } else {
        soundIndicator->setPosition(kSoundIndicatorHome);
        // Stops first, so the track starts from its beginning.
        audio()->stopBackgroundMusic();
        audio()->playBackgroundMusic("main screen.mp3", true);
        audio()->setBackgroundMusicVolume(1.0f);
        audio()->setEffectsVolume(1.0f);
        music = 1;
        store()->setBoolForKey("SoundCheck", true);
        store()->flush();
        demoClass::StartSound();
    }
}

void MainScreen::playButtonTouch()
{
    playButton->runAction(pressPulse());
    audio()->playEffect("particle 1.mp3");
    // The button's position is its foot, so the burst appears 30 above it, at (268, 171).
    AddParticle(this, "ToolCompleteParticle.plist", playButton->getPosition() + Vec2(0, 30), false, true, 500);
    Touch_Disable();
    // Input comes back in the frame the scene changes, before the change.
    scheduleOnce([this](float) { Touch_Enable(); }, 1, "Touch_Enable");
    // The one-second wait gives the pulse and the particles time to be seen before the scene
    // changes.
    scheduleOnce([this](float) { navigate(); }, 1, "navigate");
}

void MainScreen::languageButtonTouch()
{
    languageButton->runAction(pressPulse());
    TapSound();
    // Input stays off for a second while the picker opens, which also keeps a second tap from
    // adding another picker.
    Touch_Disable();
    scheduleOnce([this](float) { Touch_Enable(); }, 1, "Touch_Enable");
    // The high z-order puts the picker above everything else here; the tag is how onKeyReleased
    // finds it again.
    addChild(LanguageSelection::create(), 1001, kLanguagePopupTag);
}

void MainScreen::shareButtonTouch()
{
    shareButton->runAction(pressPulse());
    TapSound();
    Touch_Disable();
    // Input returns a second later than the screenshot is taken, so no tap can change the picture
    // or start a second share meanwhile. The 0.3 s press pulse is long over by then.
    scheduleOnce([this](float) { Touch_Enable(); }, 2, "Touch_Enable");
    scheduleOnce([this](float) { ShareAction(); }, 1, "ShareAction");
}

void MainScreen::skeletonTouch(eng::SkeletonAnimation* skeleton, const char* animation, const char* sound)
{
    skeleton->stopAllActions();
    // Drops the long idle queue; otherwise the reaction would be added behind it and the tap would
    // seem to do nothing.
    skeleton->clearTracks();
    skeleton->addAnimation(0, animation, false);
    // Odd random numbers choose "Idle_EB", even ones "Idle", which gives a mixed row of 500 idles
    // to follow the reaction.
    for (int i = 0; i < 500; ++i)
        skeleton->addAnimation(0, eng::Random::next() % 2 == 1 ? "Idle_EB" : "Idle", false);
    audio()->playEffect(sound);
    // The delay keeps the skeleton busy, so it takes no tap before the reaction ends.
    skeleton->runAction(eng::DelayTime::create(GetAnimationDuration(skeleton, animation)));
}

void MainScreen::titleTouch()
{
    if (LanguageID == kEnglishLanguageID) {
        // A fixed rectangle in the screen's space, edges excluded, stands for the title here,
        // because its parts are spread over a layer and have no common picture to test.
        const bool inTitle = touchPoint.x > 100 && touchPoint.x < 450 && touchPoint.y > 650 && touchPoint.y < 940;
        if (!titleLayer || !inTitle || background->getNumberOfRunningActions() != 0)
            return;
        TapSound();
        // Spawned actions last as long as the longest, so the backdrop stays locked for at least
        // 3.5 s. That outlasts the 2.81 s entrance and keeps the relative letter moves from
        // overlapping.
        background->runAction(eng::Spawn::create(
            eng::Sequence::create(eng::DelayTime::create(1), SoundAction::create("Pellorin.mp3", 3.2f, 0)),
            eng::DelayTime::create(3.5f)));
        playTitleEntrance();
        return;
    }
    if (!localTitle || !localTitle->getBoundingBox().containsPoint(touchPoint) ||
        background->getNumberOfRunningActions() != 0)
        return;
    TapSound();
    // The lock outlasts the six steps of 0.2 s below, 1.2 s in all, so taps cannot stack several
    // wobbles.
    background->runAction(eng::DelayTime::create(3.5f));
    audio()->playEffect("Pellorin.mp3");
    localTitle->runAction(eng::Sequence::create(scaleSteps(0.2f, {0.7f, 0.75f, 0.7f, 0.75f, 0.7f, 0.75f})));
}

// ---------------------------------------------------------------------------------------------------------
// Leaving, sharing and the back key
// ---------------------------------------------------------------------------------------------------------

void MainScreen::navigate()
{
    // Tested before anything else, so a refused change leaves the music playing.
    if (!canLeave(this))
        return;
    audio()->stopBackgroundMusic();
    demoClass::askpermission();
    replaceScreen(this, &LoadingScreen::createScene);
    demoClass::askpermission();
}

void MainScreen::ShareAction()
{
    // Textures still held by sprites stay alive with them; the cache only lets go of its own references.
    eng::TextureCache::getInstance()->removeAllTextures();
    eng::TextureCache::getInstance()->removeUnusedTextures();
    const eng::Size window = eng::Director::getInstance()->getWinSize();
    eng::RenderTexture* target = eng::RenderTexture::create(int(window.width), int(window.height));

    // Nodes to leave out of the picture. None can be null: the buttons were used during set-up,
    // and the indicator has an empty node as its fallback.
    const std::initializer_list<eng::Node*> hidden = {playButton, soundIndicator, soundButton, languageButton,
                                                      shareButton};
    for (eng::Node* node : hidden)
        node->setVisible(false);
    // end() belongs only to a begin that worked, so the drawing and end() are both skipped when
    // the target could not be made or begun.
    const bool drawn = target && target->beginWithClear(0, 0, 0, 0);
    if (drawn) {
        target->visit(this);
        target->end();
    }
    // Comes before the failure test below, so the buttons return even when no picture was made.
    for (eng::Node* node : hidden)
        node->setVisible(true);

    // Sharing an old or half-written picture would be worse than sharing nothing.
    if (!drawn || !target->saveToFile("Image_Save.png", false)) {
        eng::log("MainScreen: the screenshot \"Image_Save.png\" could not be made; nothing is shared");
        return;
    }
    demoClass::Open_Share_Sheet();
}

void MainScreen::onKeyReleased(eng::EventKeyboard::KeyCode key, eng::Event*)
{
    if (key != eng::EventKeyboard::KeyCode::KEY_BACK)
        return;
    // An open picker takes the key for itself: the first press closes it, and only a press without
    // a picker reaches the host.
    if (eng::Node* popup = getChildByTag(kLanguagePopupTag))
        removeChild(popup, true);
    else
        demoClass::getInstance();
}
