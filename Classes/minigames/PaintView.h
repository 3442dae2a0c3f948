#pragma once
// The colouring book, mini-game 1, pushed over the living room by the hub and left by popping itself (close
// button or back key). One line-art page at a time on a flood-fill canvas, twelve colour buttons in two
// columns, an eraser, two arrows that step through 15 pages, and a sticker button that opens the sticker
// picker (StickerPanel). No score, no end, nothing persisted.
//
// Layout: design units, the whole layer scaled 0.8 in y about (384, 512); every hit test works in the
// layer's own coordinates. Touches are tested when they begin, in a fixed order (see onTouchBegan); what
// matches nothing inside the band 141 < y < 893 is a fill at that point. Game thread only.
#include "minigames/StickerPanel.h"
#include "platform/base/Color.h"
#include "platform/base/Vec2.h"
#include "platform/engine/EventKeyboard.h"
#include "platform/engine/Layer.h"

#include <array>

namespace eng {
class Event;
class Ref;
class Scene;
class Sprite;
class Touch;
}
class SpriteFloodFill;

class PaintView : public eng::Layer {
public:
    // The fill colour of colour button i (1 to 12).
    static eng::Color4B buttonColor(int i);
    // Pages run from 1 to this.
    static constexpr int kPageCount = 15;

    // A new scene holding a new PaintView; the scene stays empty when the layer cannot be set up.
    static eng::Scene* createScene();
    // A new PaintView (autoreleased); nullptr when the base layer cannot be set up.
    ENG_CREATE_FUNC(PaintView)
    ~PaintView() override;
    // Lays out the screen on page 1, starts the entry slides and spins, binds the touch listener and, 1 s
    // later, the back key. False only when the base layer cannot be set up.
    bool init() override;

    // The back key (on release): closes an open sticker picker, else stops everything and pops the scene.
    void onKeyReleased(eng::EventKeyboard::KeyCode key, eng::Event* event);
    // Touch began: the first of these that matches acts: next / previous arrow (page change, then the fill),
    // close button, sticker button, eraser, the five sticker tools, a sticker, a colour button, the fill.
    // Always claims the touch.
    bool onTouchBegan(eng::Touch* touch, eng::Event* event) override;
    // Touch moved: drags the selected sticker.
    void onTouchMoved(eng::Touch* touch, eng::Event* event) override;
    // Touch ended: logs the point; the sticker panel's end-of-touch rules.
    void onTouchEnded(eng::Touch* touch, eng::Event* event) override;

    // Binds the back-key listener (scheduled once, 1 s after set-up).
    void EnabledKeyBack();
    // Shows the sticker picker (0.3 s after the sticker button).
    void Open_StickerView();
    // Hides the picker and parks the tool panel.
    void Close_StickerView();
    // The picker's close item (tag 400) and thumbnails (501 to 511); a sender that runs an action is ignored.
    void StickerAction(eng::Ref* sender);

    // The canvas of the page shown now (a child).
    SpriteFloodFill* canvas() const { return canvas_; }
    // The page shown now, 1 to 15.
    int page() const { return page_; }
    // The sticker state and nodes.
    StickerPanel& stickers() { return stickers_; }

    // The screen's buttons (children), for tests and hit tests.
    eng::Sprite* closeButton = nullptr;
    eng::Sprite* nextArrow = nullptr;
    eng::Sprite* previousArrow = nullptr;
    eng::Sprite* eraserButton = nullptr;
    eng::Sprite* stickerButton = nullptr;
    std::array<eng::Sprite*, 12> colorButtons{};
    eng::Sprite* background = nullptr;
    eng::Sprite* pageBorder = nullptr;
    // The last touch point in the layer's coordinates and in the tool panel's.
    eng::Vec2 touchPoint;
    eng::Vec2 panelPoint;

private:
    void layOut();
    void slideInColorButtons();
    void spinIn(eng::Sprite* button, float delay);
    void addTouchListener();
    void storeTouch(eng::Touch* touch);

    void changePage(int step, eng::Sprite* arrow);
    void newCanvas();
    void pressStickerButton();
    void chooseEraser();
    void chooseColor(int i);
    void fillStep();

    SpriteFloodFill* canvas_ = nullptr;
    int page_ = 1;
    StickerPanel stickers_;
};
