#pragma once
// The toilet, room number 4. Its care activity runs by itself at entry: when the character needs the toilet
// (isWantToilet 1 or 2) the pet layer is hidden and one of two scenes plays on the room's own skeletons
// while the hub's toilet meter (button 115) fills to 100 over 8 s; isPotty (drawn by the pet's idle choice)
// picks the potty scene (the toilet character's poses, a back-view pose, the door sliding shut and back,
// the flush), else the back-view scene (a looped "PeePee.mp3", then the flush). Without a need the pet
// stands in the room at (100, 0).
//
// The door can be dragged to the right (never past x 380; its opacity 254 marks it held) and springs home
// to (-90, 553) when let go; the flush answers a touch at any time; walls, tiles, carpets, door and window
// sound when tapped (the first matching area only). The pet's box (its skeleton's box in the pet layer's
// space, compared with the room's point as is) and the hub's button boxes take a touch first; the pet's box
// only while the pet shows, so the flush answers during the scenes. Input comes back 1 s after entry.
// Game thread only.
#include "rooms/RoomLayer.h"

namespace eng {
class SkeletonAnimation;
class Sprite;
}

class ToiletView : public RoomLayer {
public:
    // A new scene holding a new toilet room.
    static eng::Scene* createScene();
    // A new toilet room (autoreleased); nullptr when the base layer cannot be set up.
    ENG_CREATE_FUNC(ToiletView)
    ToiletView();

    // Potty scene, step 2: the back view strikes "Pose1", then PottyHideBackCharacter.
    void PottyShowBackCharacter();
    // Potty scene, step 3: the toilet character's last two poses while the door slides across and pauses,
    // then PottyDone.
    void PottyHideBackCharacter();
    // Potty scene, end: the door home, the pet back at (-10, 76) and idling, the flush; listening 4 s later.
    void PottyDone();
    // Back-view scene, end: every effect stopped, the pet back at (100, 0), the flush; listening at once
    // and again 4 s later.
    void Toilet_Done();
    // The pet's start_Animation / stop_Animation (the host starts / stops listening).
    void StartAnimationToilet();
    void StopAnimationToilet();

    // The room's own skeletons ("Back Tobble_1", "Toilet_Character"); null when their files are missing.
    eng::SkeletonAnimation* backView = nullptr;
    eng::SkeletonAnimation* toiletCharacter = nullptr;
    // The door (home (-90, 553)) and the flush.
    eng::Sprite* door = nullptr;
    eng::Sprite* flush = nullptr;

protected:
    // Background, carpet, flush shadow, flush, both handles, door.
    void layOutScenery() override;
    // The pet stops listening and its skeleton hides; then the two toilet skeletons.
    void petPlaced() override;
    // The case is chosen (it fills the hub's meter, so it comes after the hub).
    void hudPlaced() override;
    // Door grab.
    void touchBegan() override;
    // Door drag.
    void touchMoved() override;
    // Door release, or the chain: back-view reactions, pet, hub buttons, flush, tap areas.
    void touchEnded() override;

private:
    void chooseCase();
    void startPottyScene();
    void startBackViewScene();
    void standPetInRoom();
    void bringPetBack(const eng::Vec2& position);
    void fillToiletMeter();
    void restartListeningLater();
    void backViewReaction(const char* animation, const char* sound);
    float lengthOf(eng::SkeletonAnimation* skeleton, const char* animation) const;
    bool doorHeld() const;
};
