#pragma once
// The kitchen table, room number 3: the pet behind a table, the hub over the scene and the plate rack of
// stored food on the table. Picking a plate starts the pet's waiting-to-eat loop (or its refusal when the
// food meter is full); food dragged onto the pet's mouth is eaten, one portion leaves the stock and the food
// meter rises by 10. The food button (once no plate is left) and the empty default plates open the food
// stall; touch ends elsewhere play the room's tap sounds; the back key goes to a new title screen.
//
// The table is scaled 0.8 in y about its centre, so every touch test uses the table point (the touch in
// the table layer's own space). Paging and feeding switch the engine's whole input off for the length of
// the plate moves; a table that leaves the stage while input is off switches it on again. Game thread only.
#include "kitchen/PlateRack.h"
#include "rooms/RoomLayer.h"

#include <string>

namespace eng {
class ProgressTimer;
class Sprite;
}

class KitchenView : public RoomLayer {
public:
    // A new scene holding a new kitchen table; the scene stays empty when the table cannot be set up.
    static eng::Scene* createScene();
    // A new kitchen table (autoreleased) built from the stock; nullptr when the base layer fails.
    ENG_CREATE_FUNC(KitchenView)
    KitchenView();

    // Per frame: brings the food button home 0.5 s after the last plate went (then the update stops for
    // good) and arms the burp while the food meter is below 100.
    void update(float dt) override;
    // Leaving the stage with input switched off by the table switches it on again, and no food is moving.
    void onExit() override;

    // Forward to the pet: its start_Animation / its idle choice (the ends of the eating and refusal).
    void StartAnimationKitchen();
    void IdleAnimationKitchen();

    // --- the plate rack ---

    // Builds the default plates, the food plate layer and the food plates from the stock, and shows the
    // arrows when there are four or more plates.
    void create_layer();
    // The right / left arrow: pages the window one plate forward / back with the tap sound and a pulse on
    // the arrow; input is off for the 0.5 s of the move. Forward logs "current_Page %d".
    void NextAction();
    void PrevAction();
    // Takes one portion under the plate's stock key (never below 0).
    void DecreaseFood(const std::string& key);
    // Shows both arrows with four or more food plates, else hides both.
    void ApplyFoodCounter();
    // Re-arranges the window after a plate standing at `position` was removed.
    void ArrangeFood(const eng::Vec2& position);

    // The hub's food meter (child 1 of its button 114), or nullptr without a hub.
    eng::ProgressTimer* foodMeter() const;

    // --- members ---

    // The plates on the table and their window.
    PlateRack rack;
    // The table drawn over the pet's lower half (a child).
    eng::Sprite* table = nullptr;
    // The paging arrows, shown only with four or more food plates (children).
    eng::Sprite* rightArrow = nullptr;
    eng::Sprite* leftArrow = nullptr;
    // Opens the food stall; parked far off until no food plate is left, then at (362, 235) (a child).
    eng::Sprite* foodButton = nullptr;
    // The food plate the current touch picked, or -1.
    int selectedPlate = -1;
    // Where the selected plate's food rests, in the plate's own space.
    eng::Vec2 foodHome;
    // Armed in every frame the food meter is below 100; a burp uses it up.
    bool burp = false;

protected:
    void startFlags() override;
    void layOutScenery() override;
    void petPlaced() override;
    void hudPlaced() override;
    void setRoomFlags() override;
    void touchBegan() override;
    void touchMoved() override;
    void touchEnded() override;

private:
    float meterPercent() const;
    bool meterFull() const;
    void raiseMeter();
    void lockInput(float seconds);
    void openStall();
    void stopPet();
    void pickPlate(int index);
    void waitToEat();
    void refuse(FoodPlate& plate);
    void drop(int index);
    void eatLast(int index);
    void eatOne(int index);
    void sendBack(int index);
    void eat(bool moreToCome);
};
