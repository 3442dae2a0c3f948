#pragma once
// The title screen: the first scene of every launch and the screen the hub's home button, the rooms' back
// keys and a language pick return to, each time as a new screen. A snowy scene with the pet and a black
// sheep, the title of the current language, a play button (to the loading screen), a sound switch with its
// indicator, a language button (the picker, tag 333) and a share button (a screenshot "Image_Save.png" in
// the writable directory handed to the host). Every entry clears the room flags and sets LastView to 0.
//
// Sections of MainScreen.cpp: scene and set-up (one member per step) · the animated title · schedules
// (Start_Vocal, IdleEffect, EnabledKeyBack) · touches (buttons, pet, sheep, title) · navigate, share, back.
//
// Space: the screen ends up scaled about its centre by (1.0, 0.8), so a point (x, y) of the screen shows at
// (x, 512 + (y − 512) × 0.8); touches are converted into the screen's space before any test. The language
// button (62, 603) is tested before the share button (62, 515), so it takes the sliver where their pictures
// meet.
// Game thread only.
#include "platform/base/Vec2.h"
#include "platform/engine/EventKeyboard.h"
#include "platform/engine/Layer.h"

#include <array>

namespace eng {
class Event;
class Node;
class Scene;
class SkeletonAnimation;
class Sprite;
class Touch;
}

class MainScreen : public eng::Layer {
public:
    // Tag of the language picker while it is open on this screen.
    static constexpr int kLanguagePopupTag = 333;

    // A new scene holding a new title screen; nullptr when the screen cannot be set up.
    static eng::Scene* createScene();
    // A new title screen (autoreleased); nullptr when the base layer cannot be set up.
    ENG_CREATE_FUNC(MainScreen)
    // The set-up: screen view, flags, scenery, pet and sheep, buttons, sound indicator, title, zoom,
    // schedules, touch listener, the host told to stop listening. False only when the base layer fails.
    bool init() override;
    // Gives input back when the title leaves while a button holds it off (a language pick replaces it).
    void onExit() override;

    // Switch the engine's event dispatching as a whole off / on: no touch or key reaches any listener.
    void Touch_Disable();
    void Touch_Enable();
    // 1 s after set-up: "Pellorin.mp3" once, then the music "main screen.mp3" looped while `music` is 1.
    void Start_Vocal();
    // The idle pulse of the buttons and the title (every 3 s from 5 s on, 156 times).
    void IdleEffect();
    // Stops the music and replaces the scene with the loading screen (the host asked for its permission
    // before and after).
    void navigate();
    // Saves the screen without its buttons as "Image_Save.png" (PNG, no alpha) in the writable directory
    // and asks the host to share it. A screenshot that cannot be made is logged; the host is asked anyway.
    void ShareAction();
    // 1 s after set-up: adds the back-key listener (before it the back key does nothing here).
    void EnabledKeyBack();

    // Touch began claims the touch; moved follows it; ended tests the buttons, the pet, the sheep and the
    // title (see MainScreen.cpp).
    bool onTouchBegan(eng::Touch* touch, eng::Event* event) override;
    void onTouchMoved(eng::Touch* touch, eng::Event* event) override;
    void onTouchEnded(eng::Touch* touch, eng::Event* event) override;
    // The back key (released): removes an open language picker, else asks the host (getInstance).
    void onKeyReleased(eng::EventKeyboard::KeyCode key, eng::Event* event);

    // --- members (children of the screen unless said) ---

    // The last touch point, in the screen's own space.
    eng::Vec2 touchPoint;
    // The backdrop; its running actions lock the title taps.
    eng::Sprite* background = nullptr;
    // The pet (not a BabyAnimation) and the black sheep; null when their data cannot be loaded.
    eng::SkeletonAnimation* petSkeleton = nullptr;
    eng::SkeletonAnimation* sheepSkeleton = nullptr;
    eng::Sprite* playButton = nullptr;
    eng::Sprite* soundButton = nullptr;
    // The language and share buttons: round pictures of their own that take touches over their boxes.
    eng::Sprite* languageButton = nullptr;
    eng::Sprite* shareButton = nullptr;
    // The particle effect "colorfullNotes.plist" (an empty node when it cannot be made); parked far away
    // while sound is off.
    eng::Node* soundIndicator = nullptr;
    // The animated title of LanguageID 13 (a plain layer) and its parts; null for other languages.
    eng::Layer* titleLayer = nullptr;
    eng::Sprite* titleBackground = nullptr;
    std::array<eng::Sprite*, 7> titleLetters{};
    std::array<eng::Sprite*, 5> titlePieces{};
    eng::Sprite* titleTalking = nullptr;
    std::array<eng::Sprite*, 3> titleSnowCaps{};
    // The title image of any other language; null for LanguageID 13.
    eng::Sprite* localTitle = nullptr;

private:
    // --- set-up steps ---
    void clearFlags();
    void createBackground();
    void createSnow();
    void createScenery();
    void createSheep();
    void createPet();
    void createGifts();
    void createButtons();
    void createSoundIndicator();
    void createTitle();
    void createAnimatedTitle();
    void createLocalTitle();
    void zoomIn();
    void scheduleSteps();
    void addTouchListener();

    // --- the animated title ---
    void playTitleEntrance();

    // --- touches ---
    bool idleHit(const eng::Node* node) const;
    bool buttonTouch();
    void soundButtonTouch();
    void playButtonTouch();
    void languageButtonTouch();
    void shareButtonTouch();
    void skeletonTouch(eng::SkeletonAnimation* skeleton, const char* animation, const char* sound);
    void titleTouch();
};
