#pragma once
// The language picker: a popup the title screen's language button adds (z 1001, tag 333). A backing with
// a box, a close button and eleven language buttons, each in its own menu. A pick stores the choice
// ("IsLocalAppLanguage", "MyMultiLanguageID"), tells the host and 0.1 s later replaces the scene with a new
// title screen in that language; the close button removes the popup and changes nothing. Building one sets
// I5_Height to 44 for the rest of the process. Game thread only.
#include "platform/base/Size.h"
#include "platform/base/Vec2.h"
#include "platform/engine/EventKeyboard.h"
#include "platform/engine/Layer.h"

#include <array>

namespace eng {
class Event;
class MenuItemImage;
class Ref;
class Touch;
}

class LanguageSelection : public eng::Layer {
public:
    // Tags of the backing and the close button; the language buttons are tagged 0 to 10.
    static constexpr int kBackingTag = 1000;
    static constexpr int kCloseTag = 1001;
    // The language index (0..54) each language button 0..10 picks.
    static constexpr std::array<int, 11> languageIndexByTag = {54, 19, 10, 15, 41, 29, 26, 34, 2, 21, 13};

    // A new popup (autoreleased); nullptr when the base layer cannot be set up.
    ENG_CREATE_FUNC(LanguageSelection)
    // The set-up: sizes, I5_Height, the backing with its box, the close button, the eleven language
    // buttons in their menus, a key listener that does nothing, a touch listener that only tracks the
    // point. False only when the base layer fails.
    bool init() override;

    // The call-back of every button, by its tag: backing nothing; close removes the popup; a language
    // stores and reports the pick and schedules navigate once, 0.1 s later (a pending one is kept).
    void Button_TouchMethod(eng::Ref* button);
    // Replaces the running scene with a new title screen.
    void navigate();

    // Began stores the point and claims the touch (it still reaches the nodes below); moved and ended
    // store it; ended logs it.
    bool onTouchBegan(eng::Touch* touch, eng::Event* event) override;
    void onTouchMoved(eng::Touch* touch, eng::Event* event) override;
    void onTouchEnded(eng::Touch* touch, eng::Event* event) override;
    // Does nothing: the title screen handles the back key.
    void onKeyReleased(eng::EventKeyboard::KeyCode key, eng::Event* event);

    // --- members ---

    // The window size read at set-up, and width / 768, height / 1024.
    eng::Size winSize;
    float designScaleX = 1;
    float designScaleY = 1;
    // Subtracted from the y of the box, the close button and the language buttons.
    int popupOffset = 22;
    // The buttons (each the only item of its own menu, a child of the popup).
    eng::MenuItemImage* backingItem = nullptr;
    eng::MenuItemImage* closeItem = nullptr;
    std::array<eng::MenuItemImage*, 11> languageItems{};
    // The last touch point, in the popup's space.
    eng::Vec2 touchPoint;

private:
    eng::MenuItemImage* addButton(const char* image, int tag, const eng::Vec2& menuPosition);
};
