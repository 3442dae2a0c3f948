#pragma once
// The frame every care room shares: the set-up order, the pet and hub the room owns, touch point tracking,
// the strict rectangle test TR, the room tap sounds, the back key and the global input switch.
//
// A room derives from RoomLayer, passes its RoomSetup to the constructor, declares ENG_CREATE_FUNC(Room)
// and `static eng::Scene* createScene() { return sceneWith<Room>(); }`, and overrides the hooks
// it needs. RoomLayer::init() runs the set-up in this order, calling the hooks where they stand:
//    1. the base layer's init (false ends the set-up: the factory then returns nullptr);
//    2. all effects stopped (RoomSetup::stopsEffects), isSwipeDisable written; hook startFlags();
//    3. the screen-view report "Pellorin : BathView";
//    4. hook layOutScenery() (must set `background`, the full-screen picture at (384, 512));
//    5. the pet: a new BabyAnimation at RoomSetup::petPosition / petZ; hook petPlaced();
//    6. the hub (RoomSetup::hasHud): a new HUDLayer at (0, -2.5 × I5_Width), z 50; hook hudPlaced().
//       Building a hub clears isSleepingView, isDressupView, isDjView and isLightOn, so room flags go later;
//    7. EnabledKeyBack once after 1 s; Touch_Enable once after 1 s (RoomSetup::enablesTouchAfterOneSecond);
//    8. a one-by-one touch listener (scene-graph priority, not swallowing) bound to the touch hooks;
//    9. hook setRoomFlags();
//   10. hook scaleForTallScreen() (default: the room 0.8 in y about its centre, `background` 1.35 in y).
//
// Touches: the listener stores the touch in the room layer's own space in `touchPoint` first, then calls
// touchBegan() / touchMoved() / touchEnded(); the began touch is always claimed. The pet and the hub are
// children, so for one touch their handlers run before the room's.
//
// Ownership: the pet and the hub are children of the room and go away with it; `pet` and `hud` only point
// at them. Everything runs on the game thread.
#include "frame/ScreenScene.h"
#include "platform/base/Vec2.h"
#include "platform/engine/EventKeyboard.h"
#include "platform/engine/Layer.h"
#include "platform/engine/Scene.h"

#include <span>
#include <string>

namespace eng {
class Event;
class Sprite;
class Touch;
}
class BabyAnimation;
class HUDLayer;

// What differs between rooms in the shared set-up.
struct RoomSetup {
    // Step 2: stop all sound effects before anything else.
    bool stopsEffects = true;
    // Step 2: the value written into isSwipeDisable (false only in the living room).
    bool swipeDisable = true;
    // Step 5: where the pet layer stands and its z order.
    eng::Vec2 petPosition;
    int petZ = 8;
    // Step 6: whether the room builds a hub (all rooms but the disco stage).
    bool hasHud = true;
    // Step 7: whether Touch_Enable is also scheduled once after 1 s (the toilet).
    bool enablesTouchAfterOneSecond = false;
};

// One scenery rectangle that plays a sound when a touch ends strictly inside it (design units).
struct TapArea {
    float xmin, xmax, ymin, ymax;
    const char* sound;
};

class RoomLayer : public eng::Layer {
public:
    ~RoomLayer() override;
    // The shared set-up (see the file comment); false only when the base layer's init fails.
    bool init() override;

    // True exactly when xmin < x < xmax and ymin < y < ymax for `touchPoint` (bounds in design units, scaled
    // by the window factors, tested in that order). An edge is outside; an empty range never matches.
    bool TR(float xmin, float xmax, float ymin, float ymax) const;
    // Adds a keyboard listener to the room (scene-graph priority) whose key release runs the back key.
    void EnabledKeyBack();
    // Switch the engine's event dispatching as a whole on / off: while off, no listener of any node gets a
    // touch, a key or an accelerometer reading. The switch outlives the room.
    void Touch_Enable();
    void Touch_Disable();

    // The room's own pet layer (a child); null only when it could not be made.
    BabyAnimation* pet = nullptr;
    // The room's own hub (a child); null in the disco stage.
    HUDLayer* hud = nullptr;
    // The last touch point in the room layer's own space (design units of the room's layout).
    eng::Vec2 touchPoint;
    // The effect id of the last room tap sound; 0 when the room is made.
    unsigned tapSoundId = 0;
    // The room's full-screen background picture (set by layOutScenery).
    eng::Sprite* background = nullptr;

    // The listener's targets: each stores `touchPoint`, then calls the room's hook. Began claims the touch.
    bool onTouchBegan(eng::Touch* touch, eng::Event* event) final;
    void onTouchMoved(eng::Touch* touch, eng::Event* event) final;
    void onTouchEnded(eng::Touch* touch, eng::Event* event) final;
    // The keyboard listener's target: the back key (KEY_BACK) runs backKey(); every other key is ignored.
    void onKeyReleased(eng::EventKeyboard::KeyCode key, eng::Event* event);

protected:
    explicit RoomLayer(const RoomSetup& setup);

    // --- set-up hooks, in the order init() calls them ---

    // Step 2, after isSwipeDisable: room flags cleared at entry (the bath clears isBubbleOnCharacter).
    virtual void startFlags() {}
    // Step 4: the scenery; sets `background`.
    virtual void layOutScenery() = 0;
    // After step 5: what the room does with its new pet.
    virtual void petPlaced() {}
    // After step 6 (also when the room has no hub).
    virtual void hudPlaced() {}
    // Step 9: the room's own flags (and whatever runs after the listener).
    virtual void setRoomFlags() {}
    // Step 10: the room 0.8 in y, `background` 1.35 in y.
    virtual void scaleForTallScreen();

    // --- touch hooks (touchPoint is stored already) ---

    virtual void touchBegan() {}
    virtual void touchMoved() {}
    virtual void touchEnded() {}

    // The back key: stops the room layer's actions and all effects, then replaces the running scene with a
    // new title screen. The disco stage overrides it.
    virtual void backKey();

    // --- helpers for the touch-ended handlers ---

    // True when `touchPoint` lies in the box (hub coordinates, edges included) of the mini-game button
    // (111) or the room buttons 112, 113, 115, 116, 117; the kitchen (114) and home buttons do not count.
    // False without a hub.
    bool touchOnHubButton() const;
    // True when `touchPoint` lies in the bounding box of the pet's skeleton as the skeleton reports it (in
    // the pet layer's coordinates, compared without conversion). False without a skeleton.
    bool touchOnPetSkeleton() const;
    // Stops the effect `tapSoundId`, plays `file` once and keeps the new id in `tapSoundId`.
    void playTapSound(const std::string& file);
    // The room tap sound rule: nothing when touchOnHubButton(); otherwise, for each area that TR accepts, in
    // order, a room tap sound (so a later match stops an earlier one); with `firstOnly` the first match ends it.
    void playTapAreas(std::span<const TapArea> areas, bool firstOnly = false);
    // Writes `touchPoint` to the debug log as "Vec2(POSX*%.0f,POSY*%.0f)".
    void logTouchPoint() const;

private:
    void placePet();
    void placeHud();
    void addTouchListener();

    RoomSetup setup_;
};
