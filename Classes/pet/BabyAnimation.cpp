/*
 * Keeps a skeleton character alive on screen: a chain of idle clips runs on track 0, and touches,
 * talk events and timers break into it. A reaction first calls stopAndClear, then queues its clip
 * and runs an action sequence timed by that clip's length, which leads back to IdleAnimation,
 * where the mood flags choose the next clip. Touch input passes from the listener to hidden zones
 * for taps, to a stroke test for petting and to a distance test for turns. Flags such as
 * isTouchAnimation, disableTapAnimation and isPetArmed keep these from running into each other, so
 * the order in which they are set and cleared matters. The per-frame update takes talk events from
 * the stored settings and repairs state left behind by sequences that were stopped early.
 */
#include "pet/BabyAnimation.h"

#include "frame/AddAnimation.h"
#include "frame/GameState.h"
#include "frame/SceneToolkit.h"
#include "frame/SoundAction.h"
#include "frame/demoClass.h"
#include "platform/audio/SimpleAudioEngine.h"
#include "platform/base/Log.h"
#include "platform/base/Random.h"
#include "platform/engine/CallFunc.h"
#include "platform/engine/DelayTime.h"
#include "platform/engine/EventDispatcher.h"
#include "platform/engine/Sequence.h"
#include "platform/engine/Sprite.h"
#include "platform/engine/Touch.h"
#include "platform/render/TextureCache.h"
#include "platform/skeleton/RegionAttachment.h"
#include "platform/skeleton/SkeletonAnimation.h"
#include "platform/store/UserDefault.h"

#include <algorithm>
#include <cmath>

namespace {

// The nine front outfit slots that a turn hides and shows again.
const char* const kFrontOutfitSlots[] = {"1_Pent", "1_body", "1_LH_2", "1_LH_1", "1_RH_2",
                                         "1_RH_1", "0_CAP",  "0_B",    "0_Cap_upper_part"};

// Tags of the two pet sequences whose own last steps undo what they began (see endCutShortSequences).
constexpr int kReactionTag = 7301;
// Must differ from kReactionTag: looking the tag up on the skeleton is the only way
// endCutShortSequences can tell which of the two sequences is still running.
constexpr int kTurnTag = 7302;

// The eye names serve twice, for findBone when a position is read and for findSlot when the
// eyeball picture is swapped. The blank inside the name is part of it, so it must stay.
const char* const kLeftEyeBone = "eye _Ball_L";
const char* const kRightEyeBone = "eye _Ball_R";
const char* const kFaceBone = "Face_Developer";

eng::SimpleAudioEngine* audio()
{
    return eng::SimpleAudioEngine::getInstance();
}

eng::UserDefault* store()
{
    return eng::UserDefault::getInstance();
}

// True when the draw is 0, so chanceOneIn(5) holds for one of the five values 0 to 4. n must be at
// least 1.
bool chanceOneIn(uint32_t n)
{
    return eng::Random::below(n) == 0;
}

// Exact, case-sensitive match. An empty name, which currentAnimation gives when nothing plays, is
// not in the lists that turn passes, so an empty track does not refuse a turn.
bool contains(const std::vector<std::string>& list, const std::string& name)
{
    return std::find(list.begin(), list.end(), name) != list.end();
}

} // namespace

BabyAnimation::BabyAnimation() = default;

BabyAnimation::~BabyAnimation() = default;

// ---------------------------------------------------------------------------------------------------------
// Construction
// ---------------------------------------------------------------------------------------------------------

bool BabyAnimation::init()
{
    if (!eng::Layer::init())
        return false;
    // The three handlers capture a bare this. They rely on the listener being registered against
    // this very node, so that it does not outlive the layer.
    touchListener = eng::EventListenerTouchOneByOne::create();
    // Without swallowing, a touch the pet accepts still travels on to other listeners, so the
    // controls of the surrounding room keep working.
    touchListener->setSwallowTouches(false);
    touchListener->onTouchBegan = [this](eng::Touch* t, eng::Event* e) { return onTouchBegan(t, e); };
    touchListener->onTouchMoved = [this](eng::Touch* t, eng::Event* e) { onTouchMoved(t, e); };
    touchListener->onTouchEnded = [this](eng::Touch* t, eng::Event* e) { onTouchEnded(t, e); };
    getEventDispatcher()->addEventListenerWithSceneGraphPriority(touchListener, this);
    createActor();
    scheduleUpdate();
    headTapCount = 0;
    return true;
}

// isSleepingView must be set before init, because the zones, the skeleton file and the outfit are
// chosen from it here. The idle lists have to be filled before IdleAnimation, since pickFrom draws
// an index from them. If the skeleton fails to load the lists stay empty, which does no harm
// because IdleAnimation returns early without a skeleton.
void BabyAnimation::createActor()
{
    createZones();
    createSkeleton();
    if (!skeleton)
        return;
    if (!isSleepingView)
        applyDefaultOutfit();
    logSkeletonNames();
    // Each name stands twice among four entries, so the two clips are equally likely, 2 in 4 each.
    // Adding a name once would give it half the weight of the others.
    idleAnimations = {"Idle", "Idle_EB", "Idle", "Idle_EB"};
    sleepyAnimations = {"Sleepy", "Sleepy_EB", "Sleepy", "Sleepy_EB"};
    IdleAnimation();
}

// A zone is a hidden sprite used only for its bounding box, which is still valid while the sprite
// is invisible. Position and scale are given in design units and multiplied by the window factors,
// so the box follows the screen size. The z order has no say in which zone a tap hits; the row
// order in Tap_Animation decides that.
eng::Sprite* BabyAnimation::makeZone(const char* name, float x, float y, float scaleX, float scaleY, float rotation,
                                     int z)
{
    eng::Sprite* zone = eng::Sprite::create("TouchIcon.png");
    if (!zone)
        zone = eng::Sprite::create(); // logged by the sprite factory; the zone shrinks to its position
    zone->setName(name);
    zone->setPosition(x * windowFactorX(), y * windowFactorY());
    zone->setScale(scaleX * windowFactorX(), scaleY * windowFactorY());
    if (rotation != 0)
        zone->setRotation(rotation);
    zone->setVisible(false);
    addChild(zone, z);
    return zone;
}

void BabyAnimation::createZones()
{
    headZone = makeZone("headZone", 424, 729, 1.94f, 0.38f, 0, 10);
    // In the bed view only this zone is tested (see bedTap), and it sits lower, at y 551 instead
    // of 729, with its scale unchanged.
    if (isSleepingView)
        headZone->setPosition(424 * windowFactorX(), 551 * windowFactorY());
    bodyZone = makeZone("bodyZone", 401, 353, 2.7f, 1.01f, 0, 10);
    leftLegZone = makeZone("leftLegZone", 344, 177, 0.85f, 0.6f, 0, 10);
    rightLegZone = makeZone("rightLegZone", 470, 170, 0.85f, 0.6f, 0, 10);
    duckfaceZone = makeZone("duckfaceZone", 369, 638, 0.35f, 0.24f, 0, 10);
    oopsZone = makeZone("oopsZone", 439, 641, 0.35f, 0.24f, 0, 10);
    boredZone = makeZone("boredZone", 406, 596, 0.42f, 0.16f, 0, 0);
    makingFaceZone = makeZone("makingFaceZone", 412, 557, 0.96f, 0.13f, 0, 0);
    stopZone = makeZone("stopZone", 411, 516, 1.94f, 0.38f, 0, 0);
    // 362.418 degrees is a full turn plus 2.418, so the zone is only slightly tilted. Hits are
    // tested against the upright box around it, which is a little larger than the sprite.
    showZone = makeZone("showZone", 233, 470, 0.82f, 0.82f, 362.418f, 0);
    waveZone = makeZone("waveZone", 574, 455, 0.82f, 0.82f, 0, 0);
    attentionZone = makeZone("attentionZone", 206, 349, 0.88f, 0.35f, 0, 0);
    thumbsUpZone = makeZone("thumbsUpZone", 606, 342, 0.88f, 0.35f, 0, 0);
    lostZone = makeZone("lostZone", 346, 106, 0.58f, 0.18f, 0, 0);
    confusedZone = makeZone("confusedZone", 460, 108, 0.58f, 0.18f, 0, 0);
}

// Leaves skeleton null when loading fails; the layer still exists then, and the handlers test for
// it. The looping "Idle" only gives a first pose, as IdleAnimation soon replaces it. With the
// anchor at the bottom centre, the position is where the feet stand.
void BabyAnimation::createSkeleton()
{
    const bool inBed = isSleepingView;
    skeleton = inBed ? eng::SkeletonAnimation::createWithJsonFile("Tobble_Bed.json", "Tobble_Bed.atlas", 1.0f)
                     : eng::SkeletonAnimation::createWithJsonFile("5Tobble.json", "5Tobble.atlas", 1.0f);
    if (!skeleton)
        return; // the loader logged the file
    skeleton->setScale(inBed ? 0.9f : 0.85f);
    skeleton->setAnimation(0, "Idle", true);
    skeleton->setAnchorPoint(eng::Vec2(0.5f, 0));
    skeleton->setPosition(403 * windowFactorX(), (inBed ? 30 : 80) * windowFactorY());
    addChild(skeleton, 3);
}

// Works from coarse to fine: hide every outfit part by a piece of its name, hide the numbered "_B"
// slots, then show one set. The showing must come last, because the hiding also takes slots of the
// set that is wanted, such as "1_Pent" through "_Pent".
void BabyAnimation::applyDefaultOutfit()
{
    for (const char* text : {"_glass", "_Cap", "_Pent", "_body", "_RH_2", "_LH_2", "_RH_1", "_LH_1", "Shoes_L",
                             "Shoes_R"})
        HideSlotSubStr(skeleton, text);
    // These are given by full name because the text "_B" also occurs in the eye slots, for example
    // in "eye _Ball_L".
    for (const char* slot : {"0_B", "1_B", "2_B", "3_B", "4_B", "5_B", "6_B", "7_B", "8_B", "9_B", "10_B"})
        HideSlot(skeleton, slot);
    for (const char* slot : {"1_Pent", "1_body", "1_LH_2", "1_LH_1", "1_RH_2", "1_RH_1", "0_CAP", "0_B",
                             "0_Cap_upper_part", "1_Shoes_L", "1_Shoes_R"})
        ShowSlot(skeleton, slot);
}

void BabyAnimation::logSkeletonNames()
{
    PrintAllAnimation(skeleton);
    PrintAllSlots(skeleton);
}

// ---------------------------------------------------------------------------------------------------------
// Skeleton helpers
// ---------------------------------------------------------------------------------------------------------

std::string BabyAnimation::currentAnimation() const
{
    // An empty name stands for no skeleton as well as for an empty track, for instance right after
    // stopAndClear. Callers treat both alike.
    if (!skeleton)
        return {};
    const eng::TrackEntry* entry = skeleton->getCurrent(0);
    return entry ? entry->getAnimation()->getName() : std::string();
}

// Eye tracking starts and ends only while track 0 plays something other than the plain idle loop.
bool BabyAnimation::mayTrackEyes() const
{
    const std::string current = currentAnimation();
    return isWantToilet != 1 && !current.empty() && current != "Idle" && current != "Idle_EB";
}

// The common guard of the touch handlers: a missing skeleton and one that is hidden count the
// same, so a hidden pet neither claims touches nor reacts.
bool BabyAnimation::skeletonShown() const
{
    return skeleton && skeleton->isVisible();
}

void BabyAnimation::stopAndClear()
{
    // Whatever this cuts short must not leave the outfit hidden by a turn.
    if (isScheduled("HideBones"))
        endTurnHiding();
    // Stopping the actions also drops the pending steps that would have led back to IdleAnimation.
    // Whoever calls this must therefore queue a new clip and provide a new way back, and must have
    // checked the skeleton for null.
    skeleton->stopAllActions();
    skeleton->clearTracks();
}

// Appends to track 0: the clip starts when the ones before it are done, or at once on a cleared
// track. Calling stopAndClear after queue would throw the clip away again.
void BabyAnimation::queue(const std::string& name, bool loop)
{
    skeleton->addAnimation(0, name, loop);
}

// This length is the clock of the action sequences, which wait for it instead of listening for the
// end of a clip. The name must be the one that was queued, or the next step comes too early or too
// late.
float BabyAnimation::lengthOf(const std::string& name) const
{
    return GetAnimationDuration(skeleton, name);
}

eng::CallFunc* BabyAnimation::call(void (BabyAnimation::*step)())
{
    // The step holds the pet, so a call-back never reaches a pet that went away before it ran.
    return eng::CallFunc::create([self = eng::RefPtr<BabyAnimation>(this), step] { (self.get()->*step)(); });
}

// The food-slot rule: the food stays in hand only while a hungry animation is current.
void BabyAnimation::hideFoodSlot()
{
    // Reads the clip now on track 0, so it has to run before stopAndClear; on a cleared track the
    // name is empty and the food would stay as it is.
    const std::string current = currentAnimation();
    if (!current.empty() && current != "Hungry" && current != "Hungry_Sleepy")
        HideSlot(skeleton, "Food1");
}

// ---------------------------------------------------------------------------------------------------------
// Host listening
// ---------------------------------------------------------------------------------------------------------

void BabyAnimation::start_Animation()
{
    // Listening is not started again while the toilet need is on. stop_Animation has no such
    // condition.
    if (isWantToilet == 1)
        return;
    demoClass::StartAnimation();
}

void BabyAnimation::stop_Animation()
{
    demoClass::StopAnimation();
}

void BabyAnimation::Touch_Enable()
{
    touchListener->setEnabled(true);
}

void BabyAnimation::Touch_Disable()
{
    touchListener->setEnabled(false);
}

// ---------------------------------------------------------------------------------------------------------
// Per-frame update
// ---------------------------------------------------------------------------------------------------------

void BabyAnimation::update(float)
{
    // Asked again in each frame, so a host sound that begins while music is 0 is stopped by the
    // next update.
    muteHostSound();
    showDirt();
    takeTalkingEvents();
    // Comes after the talk events because those can clear the skeleton's actions; a reaction they
    // cut short is then cleaned up in the same frame.
    endCutShortSequences();
}

// A room may stop the skeleton's actions in the middle of a turn or a tap reaction, whose own last steps
// would have shown the outfit again and freed the eyes.
void BabyAnimation::endCutShortSequences()
{
    if (!skeleton)
        return;
    // The lookup finds nothing once the turn sequence has ended or been stopped. If the hiding is
    // still scheduled at that point, ShowBones did not get to run.
    if (isScheduled("HideBones") && !skeleton->getActionByTag(kTurnTag))
        endTurnHiding();
    // While HideBones is scheduled the flag belongs to the turn, which sets it again in each
    // frame, so only a flag left by a tap reaction is cleared here.
    if (isTouchAnimation && !isScheduled("HideBones") && !skeleton->getActionByTag(kReactionTag))
        isTouchAnimation = false;
}

void BabyAnimation::muteHostSound()
{
    if (music == 0)
        demoClass::StopSound();
}

void BabyAnimation::showDirt()
{
    if (!skeleton)
        return;
    // The stored value runs from 0 to 100 and the key comes out as "View116". At 0 the dirt is
    // fully opaque, at 75 its alpha is 1 - 0.75 = 0.25, and at 100 it is invisible.
    const float bath = store()->getFloatForKey(getFormatedString("View%d", 116));
    for (const char* name : {"Dirt_Body", "Dirt_Face", "Dirt_Hand"}) {
        if (eng::Slot* slot = skeleton->findSlot(name))
            slot->getColor().a = 1 - bath / 100;
    }
}

// The stored flags work as a mailbox: something sets a key to true, and the next update takes it
// and runs the matching member. When several are set in one frame they run in table order, so a
// start and a playback end taken together leave the pet idle.
void BabyAnimation::takeTalkingEvents()
{
    struct Event {
        const char* key;
        void (BabyAnimation::*member)();
    };
    static const Event kEvents[] = {
        {"TalkingEventStartTalking", &BabyAnimation::TalkingEventStartTalking},
        {"TalkingEventEndTalking", &BabyAnimation::TalkingEventEndTalking},
        {"TalkingEventPlayTalking", &BabyAnimation::TalkingEventPlayTalking},
        {"TalkingEventPlayEndedTalking", &BabyAnimation::TalkingEventPlayEndedTalking},
    };
    for (const Event& event : kEvents) {
        if (!store()->getBoolForKey(event.key))
            continue;
        // Cleared before the member runs, so the event is handled once and a flag raised again
        // during the call is kept for the next frame.
        store()->setBoolForKey(event.key, false);
        store()->flush();
        (this->*event.member)();
    }
}

// ---------------------------------------------------------------------------------------------------------
// Talking members and talk-back loops (events in the dark are dropped, not deferred)
// ---------------------------------------------------------------------------------------------------------

void BabyAnimation::TalkingEventStartTalking()
{
    // The key is already cleared when this runs, so an event skipped because isLightOn is set does
    // not come back later.
    if (!isLightOn)
        ListenAnimation();
}

void BabyAnimation::TalkingEventEndTalking()
{
    // The child stopped speaking: the listening loop goes on until playback starts.
}

void BabyAnimation::TalkingEventPlayTalking()
{
    if (!isLightOn)
        SpeakingAnimation();
}

void BabyAnimation::TalkingEventPlayEndedTalking()
{
    if (isLightOn || !skeleton)
        return;
    // IdleAnimation calls this too, but by then stopAndClear has emptied the track and the call
    // would do nothing, so it must also happen here.
    hideFoodSlot();
    stopAndClear();
    IdleAnimation();
}

void BabyAnimation::ListenAnimation()
{
    if (!skeleton)
        return;
    hideFoodSlot();
    audio()->stopAllEffects();
    stopAndClear();
    queue("Hear1");
    // Each entry draws its variant separately. The row is long but finite and has no step back to
    // idle; the end of playback, or another reaction, takes the pet out of it.
    for (int i = 0; i < 51; ++i)
        queue(chanceOneIn(2) ? "Hear2" : "Hear2_EB");
}

void BabyAnimation::SpeakingAnimation()
{
    if (!skeleton)
        return;
    hideFoodSlot();
    // Anything but 1 counts as sound off here, whereas muteHostSound acts on exactly 0.
    if (music != 1) {
        refuseToSpeak();
        return;
    }
    stopAndClear();
    queue("Hear3");
    for (int i = 0; i < 51; ++i)
        queue(chanceOneIn(2) ? "Lipsing" : "Lipsing_EB");
}

// With the sound off the pet shakes its head instead of repeating the voice.
void BabyAnimation::refuseToSpeak()
{
    stopAndClear();
    skeleton->runAction(eng::Sequence::create(AddAnimation::create(skeleton, "No_Food", false),
                                              eng::DelayTime::create(lengthOf("No_Food")),
                                              call(&BabyAnimation::IdleAnimation),
                                              call(&BabyAnimation::start_Animation), nullptr));
}

// ---------------------------------------------------------------------------------------------------------
// Idle ladder
// ---------------------------------------------------------------------------------------------------------

void BabyAnimation::IdleAnimation()
{
    // The hub of the idle chain. The first matching branch wins, so dressing up beats every need
    // and the toilet beats hunger. The test for hungry and sleepy together must stand before the
    // single ones, or it could not be reached. Each branch ends by scheduling this method again,
    // so a changed flag shows when the current clip or row of clips is over.
    if (!skeleton)
        return;
    hideFoodSlot();
    if (isDressupView)
        dressUpIdle();
    else if (isWantToilet == 1)
        toiletIdle();
    else if (isHungry == 1 && isSleepy == 1)
        hungrySleepyIdle();
    else if (isHungry == 1)
        hungryIdle();
    else if (isSleepy == 1)
        sleepyIdle();
    else if (isTired == 1)
        pickFrom(sleepyAnimations, true);
    else
        pickFrom(idleAnimations, true);
}

// The list must not be empty. Two actions run side by side, one for the sound and one that waits
// for the clip and calls IdleAnimation again. The chain goes on through the action system, so the
// calls do not nest. With stopFirst false the running actions stay, and only the clip on track 0
// is replaced.
void BabyAnimation::pickFrom(const std::vector<std::string>& list, bool stopFirst)
{
    const std::string name = list[eng::Random::below(uint32_t(list.size()))];
    const float length = lengthOf(name);
    if (stopFirst)
        stopAndClear();
    skeleton->setAnimation(0, name, false);
    skeleton->runAction(
        eng::Sequence::create(eng::DelayTime::create(length), call(&BabyAnimation::IdleAnimation), nullptr));
    skeleton->runAction(SoundAction::create(name + ".mp3", length, 0));
}

void BabyAnimation::stopAndQueue(const std::vector<std::string>& names)
{
    // Has to come before the loop, since clearing the track would also remove the names queued
    // below.
    stopAndClear();
    stop_Animation();
    for (const std::string& name : names)
        queue(name);
}

// One sound step per queued animation, each as long as its animation, then back to the idle chain.
void BabyAnimation::runSoundsThenIdle(const std::vector<std::pair<std::string, float>>& sounds)
{
    // The steps run one after another. With clips of 2 s and 3 s, IdleAnimation is reached after 5
    // s, which is also when the row queued by stopAndQueue runs out. The list should therefore
    // match the queued names in order and length.
    std::vector<eng::FiniteTimeAction*> steps;
    steps.reserve(sounds.size() + 2);
    for (const auto& [file, length] : sounds)
        steps.push_back(SoundAction::create(file, length, 0));
    steps.push_back(call(&BabyAnimation::IdleAnimation));
    steps.push_back(call(&BabyAnimation::start_Animation));
    skeleton->runAction(eng::Sequence::create(steps));
}

void BabyAnimation::dressUpIdle()
{
    // Four times in five a plain idle clip is played. The remaining fifth is split between two
    // clips, so "Dress1" and "Dress2" each come up about once in ten.
    if (!chanceOneIn(5)) {
        pickFrom(idleAnimations, false); // beside whatever the room runs on the skeleton
        return;
    }
    const std::string dress = chanceOneIn(2) ? "Dress1" : "Dress2";
    stopAndQueue({dress});
    runSoundsThenIdle({{dress + ".mp3", lengthOf(dress)}});
}

void BabyAnimation::toiletIdle()
{
    // Drawn anew for each round of the toilet animation, not once per visit.
    isPotty = chanceOneIn(2);
    std::vector<std::string> names = {"Toilet1"};
    // With "Toilet1" in front this makes 201 clips. IdleAnimation looks at the flags again only
    // after the last one, so leaving this state sooner takes a reaction or other code that
    // interrupts the row.
    for (int i = 0; i < 200; ++i)
        names.push_back(chanceOneIn(2) ? "Toilet2_1" : "Toilet2_2");
    stopAndQueue(names);
    std::vector<std::pair<std::string, float>> sounds;
    sounds.reserve(names.size());
    // Built from the same list as the queued clips, so the sound at each place belongs to the
    // random variant chosen for that place.
    for (const std::string& name : names)
        sounds.emplace_back(name + ".mp3", lengthOf(name));
    runSoundsThenIdle(sounds);
}

void BabyAnimation::hungrySleepyIdle()
{
    if (!chanceOneIn(2)) {
        pickFrom(sleepyAnimations, true);
        return;
    }
    stopAndQueue({"Hungry_Sleepy", "Yawn"});
    runSoundsThenIdle({{"Hungry_Sleepy.mp3", lengthOf("Hungry_Sleepy")}, {"Yawn.mp3", lengthOf("Yawn")}});
}

void BabyAnimation::hungryIdle()
{
    // One round in four shows the hunger clip; the other three use the sleepy list, even though
    // the pet is only hungry.
    if (!chanceOneIn(4)) {
        pickFrom(sleepyAnimations, true);
        return;
    }
    stopAndQueue({"Hungry"});
    runSoundsThenIdle({{"Hungry.mp3", lengthOf("Hungry")}});
}

void BabyAnimation::sleepyIdle()
{
    if (!chanceOneIn(2)) {
        pickFrom(sleepyAnimations, true);
        return;
    }
    stopAndQueue({"Yawn", "Sleepy"});
    // The second sound is "Idle.mp3" for the length of "Idle", not of "Sleepy": the game's own choice.
    runSoundsThenIdle({{"Yawn.mp3", lengthOf("Yawn")}, {"Idle.mp3", lengthOf("Idle")}});
}

// ---------------------------------------------------------------------------------------------------------
// Touch handlers (all points in this layer's own space)
// ---------------------------------------------------------------------------------------------------------

bool BabyAnimation::onTouchBegan(eng::Touch* touch, eng::Event*)
{
    // The zones and the skeleton are children of this layer, so their bounding boxes are in the
    // same space as the converted point and can be compared directly.
    touchLocation = convertToNodeSpace(touch->getLocation());
    touchStartLocation = touchLocation;
    // Returning false gives the touch up: no move or end is delivered for it, so the handlers
    // below do not see a stroke that began on a hidden pet.
    if (!skeletonShown())
        return false;
    // A touch on the petting area returns before the eye test, so one touch starts either a
    // possible stroke or the eye tracking, not both.
    if (armsPetting(touchLocation)) {
        isPetArmed = true;
        stop_Animation();
        return true;
    }
    if (mayTrackEyes() && touchLocation.y > 31)
        Eye_Rotation_Began();
    return true;
}

void BabyAnimation::onTouchMoved(eng::Touch* touch, eng::Event*)
{
    touchLocation = convertToNodeSpace(touch->getLocation());
    if (!isPetMoveEnabled || !skeletonShown())
        return;
    const bool onCharacter = skeleton->getBoundingBox().containsPoint(touchLocation);
    // Two cases go on: an armed touch that may become a stroke, and a running stroke whose finger
    // has left the character. A stroke still on the character needs nothing, since "Pet2" loops by
    // itself.
    if (!isPetArmed && (onCharacter || !isPetting))
        return;
    // Measures the straight vertical distance from the start, not the path. From y 300 a finger at
    // 510 starts petting (210), while rubbing between 300 and 450 does not. Sideways movement is
    // ignored.
    if (onCharacter && isPetArmed && std::fabs(touchLocation.y - touchStartLocation.y) > 200 &&
        !disableTapAnimation && !isFoodMoving && !isPetContinue) {
        startPetting();
        return;
    }
    if (isPetting && !onCharacter && !isFoodMoving && isPetContinue)
        endPettingOnMove();
}

void BabyAnimation::onTouchEnded(eng::Touch* touch, eng::Event*)
{
    touchLocation = convertToNodeSpace(touch->getLocation());
    if (!skeletonShown())
        return;
    // Must precede the wind-down, because mayTrackEyes asks for the current clip and
    // windDownPetting replaces it.
    if (mayTrackEyes())
        Eye_Rotation_End();
    isPetMoveEnabled = true;
    // A finger that lifts ends the stroke even when a food drag started under it.
    if (isPetting) {
        isPetContinue = false;
        windDownPetting();
    }
    isPetArmed = false;
    isPetting = false;

    const eng::Vec2 start = touchStartLocation, end = touchLocation;
    // A finger that ends less than 10 units from its start counts as a tap. A swipe needs at least
    // 150 units sideways, so one touch cannot be both.
    if (!disableTapAnimation && end.distance(start) < 10 && !isBubbleOnCharacter && !isDressupView && !isDjView)
        Tap_Animation(end);
    // Cleared after the tap test, so the lift that ends a stroke is not taken for a tap, and
    // before the swipe tests, because a turn sets the flag again and needs it to last until
    // ShowBones.
    disableTapAnimation = false;

    // The vertical limits are one-sided, as the game has them.
    if (end.x < start.x && !isSwipeDisable && start.y - end.y <= 20 && start.x - end.x >= 150)
        onSwipeRight();
    // A finger moving to the right ends up in onSwipeLeft. From (200, 400) to (380, 410) the
    // distances are 180 and 10, so it turns; at (380, 430) the rise of 30 is too much. A downward
    // end such as (380, 300) gives -100 and passes.
    if (start.x < end.x && !isSwipeDisable && end.y - start.y <= 20 && end.x - start.x >= 150)
        onSwipeLeft();
}

// ---------------------------------------------------------------------------------------------------------
// Tap reactions and multi-tap
// ---------------------------------------------------------------------------------------------------------

void BabyAnimation::Tap_Animation(const eng::Vec2& point)
{
    // Stands before the guards, so a tap that gets no reaction can still take the food out of the
    // hand.
    hideFoodSlot();
    if (!skeletonShown() || isLightOn)
        return;
    if (isKitchenView && point.y < 311)
        return;
    eng::log("TapAnimation");
    if (isSleepingView) {
        bedTap(point);
        return;
    }

    // The zone is a pointer to member, so one static table serves each instance and the sprite is
    // looked up through this at the time of the tap.
    struct Reaction {
        eng::Sprite* BabyAnimation::*zone;
        const char* animation;
        const char* sound;
    };
    static const Reaction kReactions[] = {
        {&BabyAnimation::duckfaceZone, "22duckface", "22duckface.mp3"},
        {&BabyAnimation::oopsZone, "26oops", "26oops.mp3"},
        {&BabyAnimation::boredZone, "29Bored", "29Bored.mp3"},
        {&BabyAnimation::makingFaceZone, "28MakingFace", "28MakingFace.mp3"},
        {&BabyAnimation::stopZone, "15stop2", "15stop2.mp3"},
        {&BabyAnimation::showZone, "07Show", "07Show.mp3"},
        {&BabyAnimation::waveZone, "04Wave", "04Wave.mp3"},
        {&BabyAnimation::attentionZone, "02Attention", "02Attention.mp3"},
        {&BabyAnimation::thumbsUpZone, "03ThumbsUp", "03ThumbsUp.mp3"},
        {&BabyAnimation::lostZone, "21lost", "21lost.mp3"},
        {&BabyAnimation::confusedZone, "23confuced", "23confuced.mp3"},
        {&BabyAnimation::headZone, "Touch1", "Touch1.mp3"},
        {&BabyAnimation::bodyZone, "Touch1", "Touch1.mp3"},
        {&BabyAnimation::leftLegZone, "Leg_L", "Leg_L.mp3"},
        {&BabyAnimation::rightLegZone, "Leg_R", "Leg_R.mp3"},
    };
    // The first row whose box holds the point wins. The small face and hand zones therefore stand
    // before the wide headZone and bodyZone, which would otherwise take taps where the boxes
    // overlap.
    for (const Reaction& reaction : kReactions) {
        eng::Sprite* zone = this->*reaction.zone;
        if (!zone->getBoundingBox().containsPoint(point))
            continue;
        // The counting timers belong to the layer, so stopAndClear, which playReaction calls on
        // the skeleton next, does not cancel them.
        if (zone == headZone)
            countHeadTap();
        playReaction(reaction.animation, reaction.sound);
        return;
    }
}

// In the bedroom only the head reacts, without the head count and without blocking the eyes.
void BabyAnimation::bedTap(const eng::Vec2& point)
{
    if (!headZone->getBoundingBox().containsPoint(point))
        return;
    audio()->stopAllEffects();
    stop_Animation();
    audio()->playEffect("Slap Tap.mp3");
    stopAndClear();
    queue("Touch1");
    const float length = lengthOf("Touch1");
    skeleton->runAction(eng::Sequence::create(eng::DelayTime::create(length), call(&BabyAnimation::IdleAnimation),
                                              eng::DelayTime::create(0.5f),
                                              call(&BabyAnimation::start_Animation), nullptr));
    skeleton->runAction(SoundAction::create("Touch1.mp3", length, 0));
}

void BabyAnimation::countHeadTap()
{
    // Each tap restarts the 0.8 s wait, so the check comes 0.8 s after the last tap of a series.
    // Head taps at 0, 0.5, 1.0, 1.5 and 2.0 s give a count of 5, checked at 2.8 s.
    headTapCount += 1;
    unschedule("Check_MultiTap");
    unschedule("Reset_MultiTap");
    // Armed together with one delay, so both fire in one frame, the check first.
    scheduleOnce([this](float) { Check_MultiTap(); }, 0.8f, "Check_MultiTap");
    scheduleOnce([this](float) { Reset_MultiTap(); }, 0.8f, "Reset_MultiTap");
}

void BabyAnimation::playReaction(const std::string& animation, const std::string& sound)
{
    eng::log("Name = %s ", animation.c_str());
    audio()->stopAllEffects();
    audio()->playEffect("Slap Tap.mp3");
    stop_Animation();
    stopAndClear();
    queue(animation);
    const float length = lengthOf(animation);
    eng::Action* reaction =
        eng::Sequence::create(eng::DelayTime::create(length), call(&BabyAnimation::IdleAnimation),
                              eng::DelayTime::create(0.5f), call(&BabyAnimation::start_Animation),
                              call(&BabyAnimation::flagTouchAnimation), nullptr);
    // The tag lets endCutShortSequences notice when a room stops this sequence before its last
    // step, so the eyes are freed anyway.
    reaction->setTag(kReactionTag);
    skeleton->runAction(reaction);
    skeleton->runAction(SoundAction::create(sound, length, 0));
    // Set only after stopAndClear, which resets the flag when it ends the hiding of an earlier
    // turn. While it is set, eyesRefused keeps the eyes still.
    isTouchAnimation = true;
}

void BabyAnimation::Reset_MultiTap()
{
    headTapCount = 0;
}

void BabyAnimation::Check_MultiTap()
{
    // At least five taps are needed. With four the check leaves the count alone, and
    // Reset_MultiTap clears it in the same frame.
    if (headTapCount <= 4)
        return;
    headTapCount = 0;
    unschedule("Reset_MultiTap");
    // Uses the latest touch point, so the big reaction is dropped if the finger has meanwhile
    // touched somewhere other than the head.
    if (!skeletonShown() || !headZone->getBoundingBox().containsPoint(touchLocation))
        return;
    playMultiTap();
}

void BabyAnimation::playMultiTap()
{
    const bool touch2 = chanceOneIn(2);
    // Touches stay off while the clip plays, so it cannot be interrupted by tapping. Touch_Enable
    // must follow on every path out of this method.
    Touch_Disable();
    disableTapAnimation = true;
    audio()->stopAllEffects();
    stop_Animation();
    stopAndClear();

    // Hunger and the toilet need share the sleepy variants, since there are no clips of their own
    // for them here.
    const bool sleepy = isHungry == 1 || isSleepy == 1 || isWantToilet == 1;
    std::string animation, sound;
    if (sleepy) {
        animation = touch2 ? "Touch2_Sleepy" : "Touch3_Sleepy";
        sound = touch2 ? "Touch2_Sleepy.mp3" : "Touch3.mp3"; // the game pairs the sleepy Touch3 with Touch3.mp3
    } else {
        animation = touch2 ? "Touch2" : "Touch3";
        sound = touch2 ? "Touch2.mp3" : "Touch3.mp3";
    }
    queue(animation);
    const float length = lengthOf(animation);
    skeleton->runAction(eng::Sequence::create(eng::DelayTime::create(length), call(&BabyAnimation::IdleAnimation),
                                              call(&BabyAnimation::start_Animation),
                                              call(&BabyAnimation::Touch_Enable), nullptr));
    skeleton->runAction(SoundAction::create(sound, length, 0));
    // Also on the layer itself, so a room that stops the skeleton's actions cannot leave the pet deaf.
    runAction(eng::Sequence::create(eng::DelayTime::create(length), call(&BabyAnimation::Touch_Enable), nullptr));
}

void BabyAnimation::flagTouchAnimation()
{
    isTouchAnimation = false;
}

// ---------------------------------------------------------------------------------------------------------
// Petting
// ---------------------------------------------------------------------------------------------------------

bool BabyAnimation::armsPetting(const eng::Vec2& point) const
{
    // The point must lie in the skeleton's box and in a fixed inner rectangle with its edges
    // excluded: (400, 500) can arm, (331, 500) cannot. The skeleton is not tested for null, so
    // callers check skeletonShown first.
    return skeleton->getBoundingBox().containsPoint(point) && 331 < point.x && point.x < 506 && 200 < point.y &&
           point.y < 790 && !isFoodMoving;
}

// Plays "Pet1" once and then loops "Pet2" with no timed way back; only the finger leaving or
// lifting ends it. Disarming here keeps later moves of the same touch from starting the stroke
// over.
void BabyAnimation::startPetting()
{
    isPetArmed = false;
    isPetting = true;
    disableTapAnimation = true;
    stopAndClear();
    queue("Pet1");
    queue("Pet2", true);
    audio()->stopAllEffects();
    // This effect loops, so each way out of petting has to call stopAllEffects or the sound would
    // go on.
    audio()->playEffect("Pet2.mp3", true);
    isPetContinue = true;
    eng::log("1");
}

// The finger left the character: straight back to idle while still in "Pet1", else through "Pet3".
void BabyAnimation::endPettingOnMove()
{
    isPetContinue = false;
    // The clip must be read before stopAndClear, which empties the track.
    if (currentAnimation() == "Pet1") {
        audio()->stopAllEffects();
        isPetting = false;
        stopAndClear();
        skeleton->runAction(eng::Sequence::create(call(&BabyAnimation::IdleAnimation), eng::DelayTime::create(1.0f),
                                                  call(&BabyAnimation::start_Animation),
                                                  call(&BabyAnimation::Touch_Enable), nullptr));
        eng::log("2");
        return;
    }
    windDownPetting();
    eng::log("3");
}

void BabyAnimation::windDownPetting()
{
    audio()->stopAllEffects();
    // Cleared so that a finger which first leaves the character and lifts later does not play
    // "Pet3" a second time.
    isPetting = false;
    stopAndClear();
    queue("Pet3");
    skeleton->runAction(eng::Sequence::create(eng::DelayTime::create(lengthOf("Pet3")),
                                              call(&BabyAnimation::IdleAnimation), eng::DelayTime::create(1.0f),
                                              call(&BabyAnimation::start_Animation),
                                              call(&BabyAnimation::Touch_Enable), nullptr));
}

// ---------------------------------------------------------------------------------------------------------
// Turns
// ---------------------------------------------------------------------------------------------------------

void BabyAnimation::onSwipeLeft()
{
    turn({"Hear1", "Hear2", "Hear3", "Lipsing", "Lipsing_EB", "Hear2_EB"}, "Turn1", true);
}

void BabyAnimation::onSwipeRight()
{
    turn({"Hear1_1", "Hear1_2", "Hear1_3", "Lipsing", "Lipsing_EB"}, "Turn2", false);
}

// A clip named in refusing blocks the turn, which keeps a swipe from breaking into listening or
// speaking. With hideAtOnce the outfit disappears in this very frame; without it, it goes when the
// schedule first fires.
void BabyAnimation::turn(const std::vector<std::string>& refusing, const std::string& animation, bool hideAtOnce)
{
    if (!skeletonShown() || contains(refusing, currentAnimation()) || isSwipeDisable)
        return;
    disableTapAnimation = true;
    audio()->stopAllEffects();
    stop_Animation();
    // Before the hiding starts: stopping ends any earlier turn's hiding.
    stopAndClear();
    // Every frame, so the front outfit stays hidden whatever the turn animation does to those slots.
    schedule([this](float) { HideBones(); }, "HideBones");
    if (hideAtOnce)
        HideBones();
    queue(animation);
    const float length = lengthOf(animation);
    // ShowBones comes ahead of IdleAnimation because the latter can stop all actions on the
    // skeleton, this sequence included. Placed after it, the step that allows taps again might not
    // run.
    eng::Action* sequence =
        eng::Sequence::create(eng::DelayTime::create(length), call(&BabyAnimation::ShowBones),
                              call(&BabyAnimation::IdleAnimation), eng::DelayTime::create(0.5f),
                              call(&BabyAnimation::start_Animation), call(&BabyAnimation::Touch_Enable), nullptr);
    sequence->setTag(kTurnTag);
    skeleton->runAction(sequence);
    skeleton->runAction(SoundAction::create("DefaulVideo_Turn.mp3", length, 0));
}

void BabyAnimation::HideBones()
{
    // Set together with the hiding, so the eyes stay still for as long as the turn lasts.
    isTouchAnimation = true;
    for (const char* slot : kFrontOutfitSlots)
        HideSlot(skeleton, slot);
}

// Also reached from stopAndClear and endCutShortSequences when a turn is broken off. The schedule
// has to end, or the next frame would hide the slots again. disableTapAnimation is left alone
// here; only ShowBones frees it along with the outfit.
void BabyAnimation::endTurnHiding()
{
    isTouchAnimation = false;
    unschedule("HideBones");
    for (const char* slot : kFrontOutfitSlots)
        ShowSlot(skeleton, slot);
}

void BabyAnimation::ShowBones()
{
    endTurnHiding();
    disableTapAnimation = false;
}

// ---------------------------------------------------------------------------------------------------------
// Eye tracking (a skeleton without the eye or face bones, like the bed one, skips what it lacks)
// ---------------------------------------------------------------------------------------------------------

bool BabyAnimation::eyesRefused() const
{
    return !skeletonShown() || isLightOn || isTouchAnimation || isDjView;
}

void BabyAnimation::Eye_Rotation_Began()
{
    if (eyesRefused())
        return;
    // The positions at the start of the touch are the reference for the whole tracking. They must
    // be stored before the schedule starts, as Eye_Rotation_Move measures from them.
    if (const eng::Bone* bone = skeleton->findBone(kLeftEyeBone))
        leftEyeStart = bone->getWorldPosition();
    if (const eng::Bone* bone = skeleton->findBone(kRightEyeBone))
        rightEyeStart = bone->getWorldPosition();
    if (const eng::Bone* bone = skeleton->findBone(kFaceBone))
        faceStart = bone->getWorldPosition();
    schedule([this](float) { Eye_Rotation_Move(); }, "Eye_Rotation_Move");
}

void BabyAnimation::Eye_Rotation_Move()
{
    if (eyesRefused())
        return; // the schedule stays: the eyes follow again once the guard passes
    // The stored point is in this layer's space but goes in as a drawing-space point, as the game does.
    const eng::Vec2 point = skeleton->convertToNodeSpace(touchLocation);
    moveEye("L_Eyeball.png", kLeftEyeBone, leftEyeStart, point);
    moveEye("R_Eyeball.png", kRightEyeBone, rightEyeStart, point);
    if (eng::Bone* face = skeleton->findBone(kFaceBone)) {
        // The face follows the finger by one hundredth of the distance, with the axes crossed. A
        // finger 100 to the right of and 300 above faceStart gives x = 3 + 100 = 103 and y = -1 -
        // 10 = -11.
        const eng::Vec2 n = faceStart + (point - faceStart) * 0.01f;
        face->setX((n.y - faceStart.y) + 100);
        face->setY((faceStart.x - n.x) - 10);
    }
}

void BabyAnimation::moveEye(const char* image, const char* slotName, const eng::Vec2& start, const eng::Vec2& point)
{
    if (!skeleton->findBone(slotName))
        return;
    // The eye moves 1.5 percent of the way to the finger: 200 units away gives an offset of 3.
    // Only this offset is passed on, not the position.
    const eng::Vec2 n = start + (point - start) * 0.015f;
    EyeRotation_setTexture(skeleton, image, slotName, n.x - start.x, n.y - start.y);
}

void BabyAnimation::Eye_Rotation_End()
{
    if (eyesRefused())
        return;
    unschedule("Eye_Rotation_Move");
    // A zero offset puts the eyeballs back to their resting place.
    EyeRotation_setTexture(skeleton, "L_Eyeball.png", kLeftEyeBone, 0, 0);
    EyeRotation_setTexture(skeleton, "R_Eyeball.png", kRightEyeBone, 0, 0);
    if (eng::Bone* face = skeleton->findBone(kFaceBone)) {
        // The bone's setup values replace the ones written during tracking, so the face returns to
        // the pose the skeleton file defines.
        face->setX(face->getData().x);
        face->setY(face->getData().y);
    }
}

// Builds a new attachment on each call, which during tracking means one per eye and frame. False
// means the slot is missing or no attachment could be made, and the old picture then stays.
bool BabyAnimation::EyeRotation_setTexture(eng::SkeletonAnimation* skeleton, const std::string& image,
                                           const std::string& slotName, float dx, float dy)
{
    eng::RegionAttachment* attachment = EyeRotation_regionWithTexture2d(skeleton, image, slotName, dx, dy);
    eng::Slot* slot = skeleton->findSlot(slotName);
    if (!slot || !attachment)
        return false;
    slot->setAttachment(attachment); // the slot holds the new one and lets go of the old
    return true;
}

// Returns nullptr for a missing or empty slot, so an eye that is hidden by having no attachment is
// not brought back by tracking.
eng::RegionAttachment* BabyAnimation::EyeRotation_regionWithTexture2d(eng::SkeletonAnimation* skeleton,
                                                                      const std::string& image,
                                                                      const std::string& slotName, float dx, float dy)
{
    eng::Slot* slot = skeleton->findSlot(slotName);
    if (!slot || !slot->getAttachment())
        return nullptr;
    eng::Texture2D* texture = eng::TextureCache::getInstance()->addImage(image);
    eng::RegionAttachment* attachment = eng::RegionAttachment::createFromTexture(slotName, texture, dx, dy);
    if (!attachment)
        return nullptr;
    // In the old picture's place and angle, at the image's own pixel size.
    if (const auto* old = dynamic_cast<const eng::RegionAttachment*>(slot->getAttachment())) {
        // Place and angle are copied unchanged while dx and dy go to createFromTexture separately,
        // so the offsets of successive frames do not add up.
        attachment->setX(old->getX());
        attachment->setY(old->getY());
        attachment->setRotation(old->getRotation());
    }
    attachment->setScaleX(1);
    attachment->setScaleY(1);
    // Has to follow the setters: it works out the corner points from position, rotation and scale,
    // and values set later would not show.
    attachment->updateOffset();
    return attachment;
}
