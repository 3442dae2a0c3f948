#pragma once
// The food stall between the kitchen table and the shelf picker: seven stall sections, one per food
// category, grow into place over 1 s while input is off. A section opens the shelf picker on its category
// (check_layer_pos); the close button and the back key return to a new kitchen table. Every entry asks the
// host for a full-screen advertisement. Game thread only.
#include "platform/base/Vec2.h"
#include "platform/engine/EventKeyboard.h"
#include "platform/engine/Layer.h"

#include <array>

namespace eng {
class Event;
class Scene;
class Sprite;
class Touch;
}

class Kitchen_stall_view : public eng::Layer {
public:
    // A new scene holding a new stall; the scene stays empty when the stall cannot be set up.
    static eng::Scene* createScene();
    // A new stall (autoreleased); nullptr when the base layer fails.
    ENG_CREATE_FUNC(Kitchen_stall_view)
    bool init() override;

    // Switch the engine's whole event dispatch on / off (every touch and key listener).
    void Touch_Enable();
    void Touch_Disable();
    // Plays "Tool Entry.mp3" once; 0.5 s after set-up.
    void Start_Vocal();
    // Adds the keyboard listener of the back key; 1 s after set-up.
    void EnabledKeyBack();

    // Touch began: the close button opens a new table (and starts the host's listening), else the first
    // section (1..7) whose box holds the point opens the picker on it. Every touch is claimed.
    bool onTouchBegan(eng::Touch* touch, eng::Event* event) override;
    void onTouchMoved(eng::Touch* touch, eng::Event* event) override;
    // Logs the point as "Vec2(POSX*%.0f,POSY*%.0f)".
    void onTouchEnded(eng::Touch* touch, eng::Event* event) override;
    // The back key stops the stall's actions and all effects and opens a new table; other keys: nothing.
    void onKeyReleased(eng::EventKeyboard::KeyCode key, eng::Event* event);

    // Section k (1..7), or nullptr for another k.
    eng::Sprite* section(int k) const;

    eng::Sprite* background = nullptr;
    eng::Sprite* closeButton = nullptr;
    // The last touch point in the stall's own space.
    eng::Vec2 touchPoint;

private:
    std::array<eng::Sprite*, 7> sections_{};
};
