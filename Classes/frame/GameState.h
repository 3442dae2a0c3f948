#pragma once
// The process-wide variables every screen shares. All belong to the game thread: no locks, no atomics
// (the host's entry points never touch them). Each starts from its value at load in every process;
// resetGameState() puts them all back there (tests and a simulated relaunch use it).
#include "platform/base/Value.h"
#include "platform/base/Vec2.h"

namespace eng {
class VideoPlayer;
}

// Language index 0..54 into every text array of "MultiLanguage.plist" (13 is English); 10 at load, set at
// start-up and rewritten by every QelMultiLanguageString call and by the language picker.
extern int LanguageID;
// Sound switch: 1 on, 0 off; 1 at load, not persisted.
extern int music;
// Sound-effects switch; 1 at load and nothing changes it.
extern int effects;
// Room number: 0 title screen, 1 living room, 2 dress-up, 3 kitchen, 4 toilet, 5 bath, 6 bedroom; 1 at load.
extern int LastView;
// Tall-layout flag; false at load, true from start-up on.
extern bool isIphone5;
// Layout offset in design units; 0 at load, 44 from start-up on.
extern int I5_Width;
// Layout offset in design units; 0 until the language picker has been built once in this process, then 44.
extern int I5_Height;
// Small-phone flag; never set.
extern bool isIphone;
// The loaded "MultiLanguage.plist" (text key -> array of 55 strings); empty until start-up loads it.
extern eng::ValueMap towerPositions;
// The host's view-scale value: the percentage it sent plus 1; 100 at load.
extern float ScalePixels;
// The rhyme player screen is open (not the persisted key of the same name).
extern bool isRhymesView;
// The rhyme player's video widget, not owned; set by the player and cleared when the player goes. The
// player keeps it alive while isRhymesView is true.
extern eng::VideoPlayer* _videoPlayer;
// Room flags and interaction locks, all false at load.
extern bool isSleepingView;
extern bool isDressupView;
extern bool isKitchenView;
extern bool isDjView;
extern bool isLightOn;          // inverted: true while the bedroom lamp is OFF
extern bool isSwipeDisable;
extern bool disableTapAnimation;
extern bool isBubbleOnCharacter;
extern bool isFoodMoving;
extern bool isPotty;
extern bool isPetContinue;
// Need flags written by the hub every frame: 1 strong need, 2 mild need, 0 none; 0 at load.
extern int isTired;
extern int isHungry;
extern int isWantToilet;
extern int isSleepy;
// Offsets of the toilet-door drag; (0, 0) at load.
extern eng::Vec2 diff;
extern eng::Vec2 move_diff;
// The shelf picker's page, 1..7 (one per food category); 1 at load, written by the stall and the picker.
extern int check_layer_pos;
// The shelf picker's page index, 0..6 (check_layer_pos - 1 while its pages rest); 0 at load.
extern int check_kitchen_inner_view;
// The rhyme the list or the player shows, 1..5; 1 at load.
extern int RhymesCount;
// The memory game's and the jigsaw's current levels; 1 at load, not persisted.
extern int MemoryLevel;
extern int JigsawLavel;

// Puts every variable above back to its value at load. Game thread only.
void resetGameState();
