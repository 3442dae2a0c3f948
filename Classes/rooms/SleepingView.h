#pragma once
// The bedroom, room number 6: the character lies in bed under a blanket (the pet builds its in-bed skeleton,
// since the hub's bed button sets isSleepingView). The lamp is the room's care activity: switching the light
// off darkens the room, puts the character to sleep with a looped sleeping sound and particles and fills the
// sleep meter (hub button 117) towards 100 over 1800 s; switching it on stops the fill where it stands and
// wakes the character. While it sleeps, a touch on the character makes it stir and sleep on. The rhyme button
// at (716, 870), tested before everything else, pushes the rhyme list.
//
// isLightOn is inverted: true while the lamp is OFF. The set-up always starts with the light on. The lamp
// is the room's own lamp (684 < x < 768, 449 < y < 562) or the hub's lamp icon, and counts only while
// isWantToilet is not 1. Game thread only.
#include "rooms/RoomLayer.h"

namespace eng {
class ParticleSystemQuad;
class ProgressTimer;
class SkeletonAnimation;
class Sprite;
}

class SleepingView : public RoomLayer {
public:
    // A new scene holding a new bedroom.
    static eng::Scene* createScene();
    // A new bedroom (autoreleased); nullptr when the base layer cannot be set up.
    ENG_CREATE_FUNC(SleepingView)
    SleepingView();

    // Plays "Bed_Sleep2_Idle.mp3" looped and keeps its id as the sleeping sound id.
    void SleepingSound();
    // The pet's start_Animation (the host starts listening unless isWantToilet is 1).
    void StartAnimationSleep();
    // The pet's IdleAnimation.
    void IdleAnimationSleep();

    // Scenery the tests and the lamp reach (children of the room; null only while not set up).
    eng::Sprite* lamp = nullptr;
    eng::Sprite* darkOverlay = nullptr;
    eng::Sprite* rhymeButton = nullptr;
    eng::ParticleSystemQuad* sleepParticles = nullptr;
    // The effect id of the last sleeping loop this room started; 0 until then.
    unsigned sleepingSoundId = 0;

protected:
    // Background, back of the bed, pillow, bedside table, lamp.
    void layOutScenery() override;
    // The sleep particles, hidden, over the pet.
    void petPlaced() override;
    // The hub's lamp shown, then blanket, bed front, dark overlay (hidden) and the rhyme button.
    void hudPlaced() override;
    // Input on at once, then isLightOn false and isSleepingView true (the hub cleared both).
    void setRoomFlags() override;
    // The first branch that applies: rhyme button, lamp, sleeping touch, hub buttons, tap areas.
    void touchEnded() override;

private:
    bool lampHit() const;
    bool onSleepingCharacter() const;
    void openRhymes();
    void switchLightOff();
    void switchLightOn();
    void stir();
    eng::SkeletonAnimation* bedSkeleton() const;
    eng::ProgressTimer* sleepFill() const;
};
