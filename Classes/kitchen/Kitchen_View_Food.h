#pragma once
// The shelf picker, last screen of the kitchen chain: seven shelf pages of eight foods, one page per food
// category, side by side on a page strip slid by two arrows and wrapping from page 7 to page 1 and back.
// A tap on a food adds one portion to its stock and sends a copy flying in an arc into the basket, where it
// stays while the screen is shown. The close button and the back key return to the food stall.
//
// check_layer_pos is the category on display (1..7) and check_kitchen_inner_view its page index (0..6);
// the stall sets check_layer_pos before it opens the picker. Input is off from every arrow or food tap until
// the strip and the flight have settled. Game thread only.
#include "kitchen/KitchenScreen.h"
#include "platform/base/RefPtr.h"
#include "platform/base/Vec2.h"
#include "platform/render/Texture2D.h"

#include <array>
#include <vector>

namespace eng {
class Event;
class Label;
class Node;
class Sprite;
class Touch;
}

class Kitchen_View_Food : public KitchenScreen {
public:
    // Seconds input stays off after a right turn, a left turn (and the turn from page 7 to page 1) and a pick.
    static constexpr float kRightTurnLock = 0.3f;
    static constexpr float kLeftTurnLock = 0.55f;
    static constexpr float kPickLock = 0.75f;
    // Where the first flying copy lands in the basket.
    static constexpr eng::Vec2 kFirstDrop{260, 109};

    // A new scene holding a new picker; the scene stays empty when the picker cannot be set up.
    static eng::Scene* createScene();
    // A new picker (autoreleased) opened on page check_layer_pos; nullptr when the base layer fails.
    ENG_CREATE_FUNC(Kitchen_View_Food)
    ~Kitchen_View_Food() override;
    bool init() override;

    // Builds the two copies of page 1 that the wrap-around shows and the page strip, and shows the start
    // page at once (a check_layer_pos outside 1..7 opens page 1, logged).
    void create_all_play_area();
    // One portion more of (category, item) in the stock.
    void addFood(int category, int item);
    // Plays "Food Drop in Basket.mp3" once (a pick).
    void Tap_Sound();
    // Start_Vocal runs 0.5 s after set-up, EnabledKeyBack 1 s after it (KitchenScreen).

    // Every reaction happens when a touch begins: arrows, close button, then the foods under the point
    // (all of them, in item order). Every touch is claimed.
    bool onTouchBegan(eng::Touch* touch, eng::Event* event) override;
    void onTouchMoved(eng::Touch* touch, eng::Event* event) override;
    // Logs the point as "Vec2(POSX*%.0f,POSY*%.0f)".
    void onTouchEnded(eng::Touch* touch, eng::Event* event) override;

    // The background picture of page `category` (1..7), decoded only while the page (or a copy of page 1)
    // is on show or a turn away; nullptr when the picture cannot be loaded.
    eng::Texture2D* background(int category) const;
    // Item `item` (1..8) of page `category` (1..7) on the strip, or nullptr.
    eng::Sprite* item(int category, int item) const;
    // Where item `item` of page `category` stands on its page (1..7, 1..8).
    static eng::Vec2 itemPosition(int category, int item);

    // The screen's buttons and pictures (children): close, the basket's halves (the copies land between
    // them), the arrows, and the title box with the category's title.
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

protected:
    // The back key stops the picker's actions and all effects and opens a new stall.
    void backKey() override;

private:
    void fillPageOneCopy(eng::Node* copy);
    void fillStrip();
    // Adds page `category`'s background to `parent` at (x, 512), decoded only while wanted (wantPagesNear).
    void addBackground(eng::Node* parent, int category, float x);
    void showTitle(int category);
    void turnRight();
    void turnLeft();
    void pick(int category, int item);
    void advanceDropPoint();
    void leave();
    // Wants the backgrounds of page `category` and of the pages beside it (a turn shows one of them while
    // the page slides out); the backgrounds wanted before and not now give their pixels back.
    void wantPagesNear(int category);

    std::array<std::array<eng::Sprite*, 8>, 7> items_{};
    std::array<eng::Texture2D*, 7> backgrounds_{};
    std::vector<eng::RefPtr<eng::Texture2D>> wantedBackgrounds_;
};
