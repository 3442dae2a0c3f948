#pragma once
// The living room, room number 1: sofa, plant, carpet, a television that flickers for 1 s when tapped, a
// swinging ceiling lamp under a sparkle, and a drum that pushes the disco stage over the room. The only room
// with the pet's turn swipes on. On the very first visit ("CareViewFirstTime" absent) the pet falls in with
// wings, input is off for the fall and the hub's tutorial alert opens. Game thread only.
#include "rooms/RoomLayer.h"

namespace eng {
class Sprite;
}

class CareView : public RoomLayer {
public:
    // A new scene holding a new living room.
    static eng::Scene* createScene();
    // A new living room (autoreleased); nullptr when the base layer cannot be set up.
    ENG_CREATE_FUNC(CareView)
    CareView();

    // The first-visit sequence, scheduled 1 s after set-up while "CareViewFirstTime" is false; when the key
    // has become true meanwhile it starts the pet as a later visit does.
    void StartAnimationFirstTime();
    // Asks the room's hub to build the tutorial alert.
    void AlertViewOpen();
    // Hides the skeleton slot "Wing_5", then runs the pet's idle choice.
    void IdleAnimationCare();
    // The pet's stop_Animation (the host stops listening).
    void StopAnimationCare();
    // A living room that leaves the stage while its first-visit fall holds input off (a room or mini-game
    // taken just before the fall starts) switches input on again: the fall's end would come too late or never.
    void onExit() override;

    // The drum button and the television picture (children of the room).
    eng::Sprite* drumButton() const { return drum_; }
    eng::Sprite* tvPicture() const { return tvPicture_; }

protected:
    void layOutScenery() override;
    void petPlaced() override;
    void touchBegan() override;
    void touchEnded() override;

private:
    void startLaterVisit();
    void tapTelevision();

    eng::Vec2 beganPoint;
    // Input is off from the fall's start to its end.
    bool fallHoldsInput_ = false;
    eng::Sprite* drum_ = nullptr;
    eng::Sprite* tvPicture_ = nullptr;
};
