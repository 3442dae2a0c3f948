/*
 * Builds the sticker picker and the tool panel as children of one book layer and turns touches
 * into changes to the stickers. build must run before the picker or the panel is used. openPicker
 * shows the four menus, and placeSticker turns a thumbnail's tag into a new tagged sticker and
 * hides them again. touchSticker selects a sticker by storing its tag, which dragTo, useTool and
 * touchEnded look up afresh. stickerTouch links the steps of a touch: 1 lets dragTo move the
 * sticker, 0 makes touchEnded park the panel.
 */
#include "minigames/StickerPanel.h"

#include "frame/SceneToolkit.h"
#include "minigames/SlideTo.h"
#include "platform/audio/SimpleAudioEngine.h"
#include "platform/base/Log.h"
#include "platform/engine/DelayTime.h"
#include "platform/engine/EaseBackOut.h"
#include "platform/engine/Layer.h"
#include "platform/engine/Menu.h"
#include "platform/engine/MenuItemImage.h"
#include "platform/engine/ScaleTo.h"
#include "platform/engine/Sequence.h"
#include "platform/engine/Sprite.h"

#include <string>

namespace {

// An offset for the whole panel layer: its sprites at x 707 move to 957 when parked.
const eng::Vec2 kParked(250, 0);
// Indexed by thumbnail number minus one: tag 503 is thumbnail 3, which stands at element 2, (460,
// 633).
const eng::Vec2 kThumbnailPositions[11] = {{170, 633}, {320, 633}, {460, 633}, {625, 633}, {170, 464}, {320, 464},
                                           {460, 464}, {625, 464}, {236, 321}, {414, 324}, {574, 325}};
constexpr int kFirstStickerTag = 5000;
constexpr int kCloseTag = 400;
constexpr int kThumbnailTag = 500;

// The menu stands at the origin so that an item's position can be given directly in book
// coordinates. The nullptr ends the variable argument list.
eng::Menu* menuOf(eng::MenuItem* item)
{
    eng::Menu* menu = eng::Menu::create(item, nullptr);
    menu->setPosition(eng::Vec2(0, 0));
    return menu;
}

// An item scales in from 0.9 after `delay` seconds.
void scaleIn(eng::Node* item, float delay)
{
    item->setScale(0.9f);
    item->runAction(eng::Sequence::create(eng::DelayTime::create(delay),
                                          eng::EaseBackOut::create(eng::ScaleTo::create(0.15f, 1)), nullptr));
}

} // namespace

void StickerPanel::build(eng::Layer* book, const eng::ccMenuCallback& onItem)
{
    book_ = book;
    toolPanel = eng::Layer::create();
    toolPanel->setPosition(kParked);
    book->addChild(toolPanel, 35);
    panelBackground = createSprite(toolPanel, "StickerPanel_Rect.png", 707, 502, 15);
    // The order must match the Tool enum, because useTool casts the array index straight to a
    // Tool.
    const char* const images[] = {"StickerPanel_Zoomin.png", "StickerPanel_ZoomOut.png", "StickerPanel_RotateLeft.png",
                                  "StickerPanel_RotateRight.png", "StickerPanel_Delete.png"};
    const float ys[] = {630, 553, 477, 400, 324};
    for (std::size_t i = 0; i < tools.size(); ++i)
        tools[i] = createSprite(toolPanel, images[i], 707, ys[i], 15);

    const std::string blocker = "PaintView_Transperent.png";
    auto* blockerItem = eng::MenuItemImage::create(blocker, blocker, blocker);
    blockerItem->setPosition(eng::Vec2(384, 512));
    blockerMenu = menuOf(blockerItem);

    const std::string popup = "PaintView_Sticker_Popup.png";
    popupItem = eng::MenuItemImage::create(popup, popup, popup);
    popupItem->setPosition(eng::Vec2(384, 512));
    popupMenu = menuOf(popupItem);

    closeItem = eng::MenuItemImage::create("PaintView_PopUp_Close.png", "PaintView_PopUp_Close.png", onItem);
    closeItem->setTag(kCloseTag);
    closeItem->setPosition(eng::Vec2(705, 766));
    closeMenu = menuOf(closeItem);

    thumbnailMenu = eng::Menu::create();
    thumbnailMenu->setPosition(eng::Vec2(0, 0));
    for (int i = 1; i <= 11; ++i) {
        const std::string image = getFormatedString("PaintView_Sticker_Thumb_%d.png", i);
        auto* item = eng::MenuItemImage::create(image, image, onItem);
        item->setTag(kThumbnailTag + i);
        item->setPosition(kThumbnailPositions[i - 1]);
        thumbnailMenu->addChild(item);
        thumbnails[std::size_t(i - 1)] = item;
    }
    // menus() copies the four pointers, so this loop has to come after all four menus are made.
    for (eng::Menu* menu : menus()) {
        menu->setEnabled(false);
        menu->setVisible(false);
        book->addChild(menu, 25);
    }
}

void StickerPanel::openPicker()
{
    pickerOpen = 1;
    for (eng::Menu* menu : menus()) {
        menu->setEnabled(true);
        menu->setVisible(true);
    }
    // The delays stagger the items: the popup is done after 0.25 s, the close item after 0.35 s
    // and the thumbnails after 0.4 s. Until then placeSticker refuses a thumbnail, because its
    // action is still running.
    scaleIn(popupItem, 0.1f);
    scaleIn(closeItem, 0.2f);
    for (eng::MenuItemImage* item : thumbnails)
        scaleIn(item, 0.25f);
}

void StickerPanel::closePicker()
{
    pickerOpen = 0;
    parkPanel();
    for (eng::Menu* menu : menus()) {
        menu->setEnabled(false);
        menu->setVisible(false);
    }
}

bool StickerPanel::placeSticker(int tag)
{
    const int i = tag - kThumbnailTag;
    if (i < 1 || i > 11 || thumbnails[std::size_t(i - 1)]->getNumberOfRunningActions() != 0)
        return false;
    // Ends an earlier slide first, so that two actions never move the panel at once.
    toolPanel->stopAllActions();
    toolPanel->runAction(SlideTo::create(0.5f, eng::Vec2(0, 0)));
    // Keeps a touchEnded that follows from parking the panel that is now sliding in. The new
    // sticker is not selected: selectedStickerTag is left as it was.
    stickerTouch = 1;
    eng::log("check_sticker_touch===%d", stickerTouch);
    for (eng::Menu* menu : menus()) {
        menu->setEnabled(false);
        menu->setVisible(false);
    }
    // Made without a parent so that it can be added below with its own tag, by which sticker()
    // finds it.
    eng::Sprite* placed = createSprite(nullptr, getFormatedString("PaintView_Sticker_Main_%d.png", i), 384, 512, 2);
    placed->setScale(0.7f);
    book_->addChild(placed, 2, nextStickerTag);
    AddParticle(book_, "ToolCompleteParticle.plist", eng::Vec2(384, 512), false, false, 500);
    eng::SimpleAudioEngine::getInstance()->playEffect("Sticker Put Sparkle.mp3");
    // Raised only after the sticker is added, so the newest sticker has nextStickerTag - 1, where
    // the loops over all stickers start.
    ++nextStickerTag;
    return true;
}

eng::Node* StickerPanel::sticker(int tag) const
{
    // The lower bound makes a selectedStickerTag of 0 mean no selection and keeps children of the
    // book with smaller tags from being taken for stickers.
    return book_ && tag >= kFirstStickerTag ? book_->getChildByTag(tag) : nullptr;
}

bool StickerPanel::useTool(const eng::Vec2& panelPoint)
{
    eng::Node* target = selectedSticker();
    if (!target)
        return false;
    for (std::size_t i = 0; i < tools.size(); ++i) {
        if (tools[i]->getBoundingBox().containsPoint(panelPoint)) {
            applyTool(Tool(i), target);
            return true;
        }
    }
    return false;
}

void StickerPanel::applyTool(Tool tool, eng::Node* target)
{
    // Steps are added in double and stored as the node's float scale, so repeated steps drift as they do.
    switch (tool) {
    case Tool::ZoomIn:
        TapSound();
        // The limit is tested before the step, so a scale just below 2 still grows by a full step:
        // 1.98 becomes 2.03.
        if (target->getScaleX() < 2) {
            target->setScale(float(double(target->getScale()) + 0.05));
            eng::log("Sticker Zoom");
        }
        break;
    case Tool::ZoomOut:
        TapSound();
        // Subtracting only above 0.05 keeps the scale positive: 0.06 becomes 0.01, and 0.04 is set
        // to 0.01 instead of going below zero.
        if (target->getScale() > 0.05f)
            target->setScale(float(double(target->getScale()) - 0.05));
        else
            target->setScale(0.01f);
        eng::log("Sticker Small");
        break;
    case Tool::RotateLeft:
        TapSound();
        target->setRotation(target->getRotation() - 2);
        eng::log("Sticker Clockwise");
        break;
    case Tool::RotateRight:
        TapSound();
        target->setRotation(target->getRotation() + 2);
        eng::log("Sticker AntiClockwise");
        break;
    case Tool::Delete:
        eng::SimpleAudioEngine::getInstance()->playEffect("delete tap.mp3");
        // The node stays in the book, so the tags keep running without gaps. Clearing the
        // selection makes useTool and dragTo do nothing until another sticker is touched.
        target->setPosition(eng::Vec2(15000, 1221));
        selectedStickerTag = 0;
        eng::log("Sticker Delete");
        break;
    }
}

bool StickerPanel::touchSticker(const eng::Vec2& point)
{
    // Goes from the highest tag down, so where stickers overlap the one placed last wins. Each
    // miss sets stickerTouch to 0 and a hit sets it to 1; with no sticker placed yet the loop does
    // not run and the flag keeps its value.
    for (int tag = nextStickerTag - 1; tag >= kFirstStickerTag; --tag) {
        eng::Node* s = sticker(tag);
        if (s && s->getBoundingBox().containsPoint(point)) {
            TapSound();
            selectedStickerTag = tag;
            stickerTouch = 1;
            showPanel();
            return true;
        }
        stickerTouch = 0;
    }
    return false;
}

void StickerPanel::dragTo(const eng::Vec2& point)
{
    eng::Node* s = selectedSticker();
    // The limit of 580 keeps a dragged sticker's position left of the tool buttons at x 707.
    // Beyond it the sticker stays at its last accepted point.
    if (!s || stickerTouch != 1 || point.x > 580)
        return;
    s->setPosition(point);
    // Lifts the dragged sticker above the others at z 2 until touchEnded puts it back.
    book_->reorderChild(s, 3);
}

void StickerPanel::touchEnded()
{
    if (eng::Node* s = selectedSticker())
        book_->reorderChild(s, 2);
    eng::log("check_sticker_touch===%d", stickerTouch);
    if (stickerTouch == 0)
        parkPanel();
}

void StickerPanel::hideStickers()
{
    for (int tag = nextStickerTag - 1; tag >= kFirstStickerTag; --tag) {
        if (eng::Node* s = sticker(tag)) {
            s->setVisible(false);
            // touchSticker tests boxes without looking at visibility, so the move is what takes a
            // hidden sticker out of reach of touches.
            s->setPosition(eng::Vec2(654564, 564564));
        }
    }
}

void StickerPanel::parkPanel()
{
    toolPanel->stopAllActions();
    toolPanel->setPosition(kParked);
}

void StickerPanel::showPanel()
{
    toolPanel->stopAllActions();
    toolPanel->setPosition(eng::Vec2(0, 0));
}

void StickerPanel::setPanelAside()
{
    toolPanel->setPosition(kParked);
}
