/*
 * Defines state shared between the screens, together with a reset that assigns the starting values
 * again. Those values are written twice, once in the definitions and once in resetGameState, so a
 * changed default must be changed in both places or a simulated relaunch will differ from a real
 * one.
 */
#include "frame/GameState.h"

int LanguageID = 10;
int music = 1;
int effects = 1;
int LastView = 1;
bool isIphone5 = false;
int I5_Width = 0;
int I5_Height = 0;
bool isIphone = false;
eng::ValueMap towerPositions;
float ScalePixels = 100.0f;
bool isRhymesView = false;
eng::VideoPlayer* _videoPlayer = nullptr;
bool isSleepingView = false;
bool isDressupView = false;
bool isKitchenView = false;
bool isDjView = false;
bool isLightOn = false;
bool isSwipeDisable = false;
bool disableTapAnimation = false;
bool isBubbleOnCharacter = false;
bool isFoodMoving = false;
bool isPotty = false;
bool isPetContinue = false;
int isTired = 0;
int isHungry = 0;
int isWantToilet = 0;
int isSleepy = 0;
eng::Vec2 diff;
eng::Vec2 move_diff;

void resetGameState()
{
    LanguageID = 10;
    music = 1;
    effects = 1;
    LastView = 1;
    isIphone5 = false;
    I5_Width = 0;
    I5_Height = 0;
    isIphone = false;
    // Drops the loaded texts too, so loadMultiLanguage must run again before lookups give anything
    // but their keys.
    towerPositions.clear();
    ScalePixels = 100.0f;
    isRhymesView = false;
    // Only forgets the pointer; the widget belongs to others and is not destroyed here.
    _videoPlayer = nullptr;
    isSleepingView = false;
    isDressupView = false;
    isKitchenView = false;
    isDjView = false;
    isLightOn = false;
    isSwipeDisable = false;
    disableTapAnimation = false;
    isBubbleOnCharacter = false;
    isFoodMoving = false;
    isPotty = false;
    isPetContinue = false;
    isTired = 0;
    isHungry = 0;
    isWantToilet = 0;
    isSleepy = 0;
    diff = eng::Vec2();
    move_diff = eng::Vec2();
}
