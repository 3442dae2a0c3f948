#pragma once
// The stickers of the colouring book: the picker popup with eleven thumbnails, the stickers placed on the
// book, and the tool panel on the right edge that zooms, turns and deletes the selected sticker. A plain
// class the book (PaintView) owns and drives from its touch handlers; every node it makes is a child of the
// book and goes away with it, so the pointers here never own.
//
// Tags: stickers are tagged from 5000 up in the order they are placed and are never removed (a deleted
// sticker is parked far off the screen); the picker's close item is 400, thumbnail i is 500 + i.
// Game thread only.
#include "platform/base/Vec2.h"
#include "platform/engine/MenuItem.h"

#include <array>

namespace eng {
class Layer;
class Menu;
class MenuItemImage;
class Node;
class Sprite;
}

class StickerPanel {
public:
    // The tool buttons in the order a touch tests them.
    enum class Tool { ZoomIn, ZoomOut, RotateLeft, RotateRight, Delete };

    // Builds the tool panel (z 35, parked) and the four picker menus (z 25, disabled and hidden) on `book`;
    // the close item and the thumbnails call `onItem` with themselves.
    void build(eng::Layer* book, const eng::ccMenuCallback& onItem);

    // Shows the picker: sets the picker-open flag, enables and shows the menus, scales the items in.
    void openPicker();
    // Clears the picker-open flag, parks the tool panel, disables and hides the menus.
    void closePicker();
    // Thumbnail `tag` (501 to 511): places its sticker in the middle of the screen, slides the tool panel in
    // and hides the picker (the picker-open flag stays). False, nothing done, for another tag or a thumbnail
    // that is still scaling in.
    bool placeSticker(int tag);

    // The first tool, in test order, whose box (tool panel coordinates) holds `panelPoint` acts on the
    // selected sticker; false, nothing done, when none does or no sticker is selected.
    bool useTool(const eng::Vec2& panelPoint);
    // Selects the newest sticker whose box (book coordinates) holds `point` and shows the tool panel;
    // false when none does.
    bool touchSticker(const eng::Vec2& point);
    // The finger moved to `point`: drags the selected sticker there while the touch began on a sticker and x
    // is at most 580.
    void dragTo(const eng::Vec2& point);
    // The touch ended: the selected sticker goes back to z 2; the tool panel parks when the touch missed
    // every sticker.
    void touchEnded();
    // Hides every sticker and moves it far off the screen (a page change); tags and selection stay.
    void hideStickers();

    // The tool panel stops its actions and stands at (250, 0) (parked) / (0, 0) (shown) at once.
    void parkPanel();
    void showPanel();
    // The tool panel is set at (250, 0) at once without stopping its actions: a slide-in carries on.
    void setPanelAside();

    // The state the book reads.
    int pickerOpen = 0;
    int nextStickerTag = 5000;
    int selectedStickerTag = 0;
    int stickerTouch = 0;

    // The nodes, for the book's hit tests and for tests.
    eng::Layer* toolPanel = nullptr;
    std::array<eng::Sprite*, 5> tools{};
    eng::Sprite* panelBackground = nullptr;
    eng::Menu* blockerMenu = nullptr;
    eng::Menu* popupMenu = nullptr;
    eng::Menu* closeMenu = nullptr;
    eng::Menu* thumbnailMenu = nullptr;
    eng::MenuItemImage* popupItem = nullptr;
    eng::MenuItemImage* closeItem = nullptr;
    std::array<eng::MenuItemImage*, 11> thumbnails{};

    // The sticker with `tag`, or nullptr.
    eng::Node* sticker(int tag) const;
    // The selected sticker, or nullptr.
    eng::Node* selectedSticker() const { return sticker(selectedStickerTag); }

private:
    std::array<eng::Menu*, 4> menus() const { return {blockerMenu, popupMenu, closeMenu, thumbnailMenu}; }
    void applyTool(Tool tool, eng::Node* target);

    eng::Layer* book_ = nullptr;
};
