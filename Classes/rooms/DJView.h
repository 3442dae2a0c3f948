#pragma once
// The disco stage, a room without a hub that the living room pushes over itself: a stage with beating
// speakers, swaying decorations, swinging stage lights, a light whose hue changes every 0.4 s, music notes
// and dust, the pet, four disc buttons and a close button.
//
// A disc (free 2 s after set-up, not the playing one, not pulsing) plays its track "dj N.mp3" looped and
// makes the pet dance "DanceN" 200 times; another disc switches track and dance. The close button (start
// listening again, all effects stopped) and the back key (no click, no listening) pop the stage back to the
// living room, which waited paused below with its pet and hub. isDjView is true from the first disc on and
// false on every way out. Game thread only.
#include "rooms/RoomLayer.h"

#include <array>

namespace eng {
class Layer;
class Node;
class Sprite;
}
class SpriteWithHue;

class DJView : public RoomLayer {
public:
    // A new scene holding a new disco stage (the living room pushes it).
    static eng::Scene* createScene();
    // A new disco stage (autoreleased); nullptr when the base layer cannot be set up.
    ENG_CREATE_FUNC(DJView)
    DJView();

    // Gives hueLight a random whole hue 0..99 (radians); repeats every 0.4 s from set-up on.
    void LightChange();

    // Disc buttons 1 to 4 (index 0 to 3): opacity 255 can be chosen, 150 marks the disc that plays.
    std::array<eng::Sprite*, 4> discs{};
    // The close button (hue 0); null when its image is missing.
    SpriteWithHue* closeButton = nullptr;
    // The coloured stage light; null when its image is missing.
    SpriteWithHue* hueLight = nullptr;
    // The effect id of the looping disc track; 0 until a disc is chosen.
    unsigned trackSoundId = 0;

protected:
    // Rows 1 to 14 of the stage: background, shape sprites, discs, speakers, decorations, lights.
    void layOutScenery() override;
    // The pet's skeleton shown at 0.82, then rows 16 to 23: close button, light stands, notes, dust.
    void petPlaced() override;
    // The 0.4 s light change (after the scenery, before the back key's schedule).
    void hudPlaced() override;
    // Each disc runs a 2 s delay, so none reacts during the first 2 s.
    void setRoomFlags() override;
    // The first disc (1 to 4) that holds the point, runs no action and has opacity 255 reacts.
    void touchBegan() override;
    // The close button, when it holds the point and runs no action, closes the stage.
    void touchEnded() override;
    // isDjView cleared, the stage's actions and all effects stopped, the stage popped.
    void backKey() override;

private:
    void addShapeSprite(float x, float y, float scaleX, float scaleY, float secondsPerImage);
    void addSpeaker(float x, bool mirrored);
    void addDecoration(float x, float y);
    void addSideLight(float x, float rotation, const std::array<float, 7>& swing);
    eng::Layer* addLightStand(bool mirrored);
    void addParticles(const char* file, float x, float y, int z);

    void chooseDisc(int index);
    void closeStage();
    void pressPulse(eng::Node* node);
};
