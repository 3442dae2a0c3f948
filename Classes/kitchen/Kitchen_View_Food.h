#pragma once
// The shelf picker, last screen of the kitchen chain: seven shelf pages of eight foods, one page per food
// category, side by side on a page strip slid by two arrows and wrapping from page 7 to page 1 and back.
// A tap on a food adds one portion to its stock and sends a copy flying in an arc into the basket, where it
// stays while the screen is shown. The close button and the back key return to the food stall.
//
// check_layer_pos is the category on display (1..7) and check_kitchen_inner_view its page index (0..6);
// the stall sets check_layer_pos before it opens the picker. Input is off from every arrow or food tap until
// the strip and the flight have settled. Game thread only.
#include "platform/base/Vec2.h"
#include "platform/engine/EventKeyboard.h"
#include "platform/engine/Layer.h"

#include <array>
#include <vector>

namespace eng {
class Event;
class Label;
class Node;
class Scene;
class Sprite;
class Touch;
}

class Kitchen_View_Food : public eng::Layer {
public:
    // Seconds input stays off after a right turn, a left turn (and the turn from page 7 to page 1) and a pick.
    static constexpr float kRightTurnLock = 0.3f;
    static constexpr float kWrapTurnLock = 0.55f;
    static constexpr float kPickLock = 0.75f;
    // Where the first flying copy lands in the basket.
    static constexpr eng::Vec2 kFirstDrop{260, 109};

    // A new scene holding a new picker; the scene stays empty when the picker cannot be set up.
    static eng::Scene* createScene();
    // A new picker (autoreleased) opened on page check_layer_pos; nullptr when the base layer fails.
    ENG_CREATE_FUNC(Kitchen_View_Food)
    bool init() override;

    // Builds the two copies of page 1 that the wrap-around shows and the page strip, and shows the start
    // page at once (a check_layer_pos outside 1..7 opens page 1, logged).
    void create_all_play_area();
    // One portion more of (category, item) in the stock.
    void addFood(int category, int item);
    // Switch the engine's whole event dispatch on / off (every touch and key listener).
    void Touch_Enable();
    void Touch_Disable();
    // Plays "Food Drop in Basket.mp3" once (a pick).
    void Tap_Sound();
    // Plays "Tool Entry.mp3" once; 0.5 s after set-up.
    void Start_Vocal();
    // Adds the keyboard listener of the back key; 1 s after set-up.
    void EnabledKeyBack();

    // Every reaction happens when a touch begins: arrows, close button, then the foods under the point
    // (all of them, in item order). Every touch is claimed.
    bool onTouchBegan(eng::Touch* touch, eng::Event* event) override;
    void onTouchMoved(eng::Touch* touch, eng::Event* event) override;
    // Logs the point as "Vec2(POSX*%.0f,POSY*%.0f)".
    void onTouchEnded(eng::Touch* touch, eng::Event* event) override;
    // The back key stops the picker's actions and all effects and opens a new stall; other keys: nothing.
    void onKeyReleased(eng::EventKeyboard::KeyCode key, eng::Event* event);

    // Item `item` (1..8) of page `category` (1..7) on the strip, or nullptr.
    eng::Sprite* item(int category, int item) const;
    // Where item `item` of page `category` stands on its page (1..7, 1..8).
    static eng::Vec2 itemPosition(int category, int item);

    eng::Sprite* closeButton = nullptr;
    eng::Sprite* basketFront = nullptr;
    eng::Sprite* basketBack = nullptr;
    eng::Sprite* rightArrow = nullptr;
    eng::Sprite* leftArrow = nullptr;
    eng::Sprite* titleBox = nullptr;
    eng::Label* title = nullptr;
    // The wrap-around copies of page 1 and the strip of the seven pages.
    eng::Node* rightCopy = nullptr;
    eng::Node* leftCopy = nullptr;
    eng::Node* strip = nullptr;
    // Where the next flying copy lands.
    eng::Vec2 dropPoint = kFirstDrop;
    // The flying copies, in pick order (children of the picker).
    std::vector<eng::Sprite*> flyingCopies;
    // The last touch in the picker's own space and in the strip's.
    eng::Vec2 touchPoint;
    eng::Vec2 stripPoint;

private:
    void fillPageOneCopy(eng::Node* copy);
    void fillStrip();
    void showTitle(int category);
    void turnRight();
    void turnLeft();
    void pick(int category, int item);
    void advanceDropPoint();
    void lockInput(float seconds);
    void leave();

    std::array<std::array<eng::Sprite*, 8>, 7> items_{};
};
