#pragma once
// The talking pet: the layer every care room and the kitchen table put on stage.
//
// Sections of BabyAnimation.cpp: construction (hit zones, skeleton, default outfit) · host listening ·
// per-frame update (muted host sound, dirt, talking keys) · talking members and talk-back loops · idle
// ladder · touch handlers · tap reactions and multi-tap · petting · turns · eye tracking.
//
// The layer owns the skeleton (a child at z 3) and fifteen invisible hit zones (sprites of "TouchIcon.png",
// named after their member, e.g. getChildByName("headZone")). Every sequence of the pet runs as actions on
// the skeleton node, so a room that stops that node's actions and clears its tracks takes the character
// over, and hands it back with IdleAnimation() and start_Animation(). Game thread only.
#include "platform/base/RefPtr.h"
#include "platform/base/Vec2.h"
#include "platform/engine/EventListenerTouchOneByOne.h"
#include "platform/engine/Layer.h"

#include <string>
#include <utility>
#include <vector>

namespace eng {
class CallFunc;
class Event;
class RegionAttachment;
class SkeletonAnimation;
class Sprite;
class Touch;
}

class BabyAnimation : public eng::Layer {
public:
    // A new pet (autoreleased) with its idle loop already running; nullptr only when the layer cannot be
    // set up. The skeleton is the in-bed one when isSleepingView is true at this moment.
    ENG_CREATE_FUNC(BabyAnimation)
    // Use create(); public for the factory. Builds nothing: init() does.
    BabyAnimation();
    ~BabyAnimation() override;
    // The construction steps: listener, zones and skeleton, per-frame update, idle loop. Returns false when
    // the base layer fails; a missing skeleton file is logged and leaves `skeleton` null (nothing animates).
    bool init() override;

    // The character, a child of this layer; rooms run actions on it, set and queue its tracks, show and hide
    // its slots. Null only when its data files could not be loaded.
    eng::SkeletonAnimation* skeleton = nullptr;
    // Whether touch moves may drive petting. True at construction and at every touch end; the bath writes
    // false on each move of a touch that drags one of its tools.
    bool isPetMoveEnabled = true;

    // Asks the host to start listening (demoClass::StartAnimation), except while isWantToilet is 1.
    void start_Animation();
    // Asks the host to stop listening (demoClass::StopAnimation).
    void stop_Animation();
    // Chooses and starts the next idle sequence from the room and need flags; every idle sequence ends by
    // calling it again. Stops the skeleton's running actions (except for a dress-up list pick).
    void IdleAnimation();
    // Switch this pet's own touch listener on / off (other listeners are untouched).
    void Touch_Enable();
    void Touch_Disable();

    // Per frame: host sound off while `music` is 0, dirt slots from "View116", the four talking keys.
    void update(float dt) override;
    // The pet's touch handlers (bound to its listener); began claims every touch while the skeleton shows.
    bool onTouchBegan(eng::Touch* touch, eng::Event* event) override;
    void onTouchMoved(eng::Touch* touch, eng::Event* event) override;
    void onTouchEnded(eng::Touch* touch, eng::Event* event) override;

private:
    // --- construction ---
    void createActor();
    eng::Sprite* makeZone(const char* name, float x, float y, float scaleX, float scaleY, float rotation, int z);
    void createZones();
    void createSkeleton();
    void applyDefaultOutfit();
    void logSkeletonNames();

    // --- skeleton helpers ---
    std::string currentAnimation() const;
    bool mayTrackEyes() const;
    bool skeletonShown() const;
    void stopAndClear();
    void queue(const std::string& name, bool loop = false);
    float lengthOf(const std::string& name) const;
    eng::CallFunc* call(void (BabyAnimation::*step)());
    void hideFoodSlot();

    // --- per-frame update ---
    void muteHostSound();
    void showDirt();
    void takeTalkingEvents();

    // --- talking members and talk-back loops ---
    void TalkingEventStartTalking();
    void TalkingEventEndTalking();
    void TalkingEventPlayTalking();
    void TalkingEventPlayEndedTalking();
    void ListenAnimation();
    void SpeakingAnimation();
    void refuseToSpeak();

    // --- idle ladder ---
    void pickFrom(const std::vector<std::string>& list, bool stopFirst);
    void stopAndQueue(const std::vector<std::string>& names);
    void runSoundsThenIdle(const std::vector<std::pair<std::string, float>>& sounds);
    void dressUpIdle();
    void toiletIdle();
    void hungrySleepyIdle();
    void hungryIdle();
    void sleepyIdle();

    // --- tap reactions and multi-tap ---
    void Tap_Animation(const eng::Vec2& point);
    void bedTap(const eng::Vec2& point);
    void countHeadTap();
    void playReaction(const std::string& animation, const std::string& sound);
    void Check_MultiTap();
    void Reset_MultiTap();
    void playMultiTap();
    void flagTouchAnimation();

    // --- petting ---
    bool armsPetting(const eng::Vec2& point) const;
    void startPetting();
    void endPettingOnMove();
    void windDownPetting();

    // --- turns ---
    void onSwipeLeft();
    void onSwipeRight();
    void turn(const std::vector<std::string>& refusing, const std::string& animation, bool hideAtOnce);
    void HideBones();
    void ShowBones();
    // Ends a turn's per-frame hiding: the front outfit shown again, the eyes free.
    void endTurnHiding();
    // Ends what a turn or a tap reaction began when something else stopped its sequence.
    void endCutShortSequences();

    // --- eye tracking ---
    bool eyesRefused() const;
    void Eye_Rotation_Began();
    void Eye_Rotation_Move();
    void Eye_Rotation_End();
    void moveEye(const char* image, const char* slotName, const eng::Vec2& start, const eng::Vec2& point);
    static bool EyeRotation_setTexture(eng::SkeletonAnimation* skeleton, const std::string& image,
                                       const std::string& slotName, float dx, float dy);
    static eng::RegionAttachment* EyeRotation_regionWithTexture2d(eng::SkeletonAnimation* skeleton,
                                                                  const std::string& image,
                                                                  const std::string& slotName, float dx, float dy);

    eng::Vec2 touchLocation;
    eng::Vec2 touchStartLocation;
    eng::RefPtr<eng::EventListenerTouchOneByOne> touchListener;
    eng::Vec2 leftEyeStart;
    eng::Vec2 rightEyeStart;
    eng::Vec2 faceStart;
    std::vector<std::string> idleAnimations;
    std::vector<std::string> sleepyAnimations;
    bool isTouchAnimation = false;
    bool isPetArmed = false;
    bool isPetting = false;
    int headTapCount = 0;

    // The hit zones: children of this layer, invisible, tested by their bounding boxes.
    eng::Sprite* headZone = nullptr;
    eng::Sprite* bodyZone = nullptr;
    eng::Sprite* leftLegZone = nullptr;
    eng::Sprite* rightLegZone = nullptr;
    eng::Sprite* duckfaceZone = nullptr;
    eng::Sprite* oopsZone = nullptr;
    eng::Sprite* boredZone = nullptr;
    eng::Sprite* makingFaceZone = nullptr;
    eng::Sprite* stopZone = nullptr;
    eng::Sprite* showZone = nullptr;
    eng::Sprite* waveZone = nullptr;
    eng::Sprite* attentionZone = nullptr;
    eng::Sprite* thumbsUpZone = nullptr;
    eng::Sprite* lostZone = nullptr;
    eng::Sprite* confusedZone = nullptr;
};
