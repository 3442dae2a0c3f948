#pragma once
// The food stall between the kitchen table and the shelf picker: seven stall sections, one per food
// category, grow into place over 1 s while input is off. A section opens the shelf picker on its category
// (check_layer_pos); the close button and the back key return to a new kitchen table. Every entry asks the
// host for a full-screen advertisement. Game thread only.
#include "kitchen/KitchenScreen.h"
#include "platform/base/Vec2.h"

#include <array>

namespace eng {
class Event;
class Sprite;
class Touch;
}

class Kitchen_stall_view : public KitchenScreen {
public:
    // A new scene holding a new stall; the scene stays empty when the stall cannot be set up.
    static eng::Scene* createScene();
    // A new stall (autoreleased); nullptr when the base layer fails.
    ENG_CREATE_FUNC(Kitchen_stall_view)
    bool init() override;

    // Start_Vocal runs 0.5 s after set-up, EnabledKeyBack 1 s after it (KitchenScreen).

    // Touch began: the close button opens a new table (and starts the host's listening), else the first
    // section (1..7) whose box holds the point opens the picker on it. Every touch is claimed.
    bool onTouchBegan(eng::Touch* touch, eng::Event* event) override;
    void onTouchMoved(eng::Touch* touch, eng::Event* event) override;
    // Logs the point as "Vec2(POSX*%.0f,POSY*%.0f)".
    void onTouchEnded(eng::Touch* touch, eng::Event* event) override;

    // Section k (1..7), or nullptr for another k.
    eng::Sprite* section(int k) const;

    // The stall's picture and its close button (children).
    eng::Sprite* background = nullptr;
    eng::Sprite* closeButton = nullptr;
    // The last touch point in the stall's own space.
    eng::Vec2 touchPoint;

protected:
    // The back key stops the stall's actions and all effects and opens a new table.
    void backKey() override;

private:
    std::array<eng::Sprite*, 7> sections_{};
};
