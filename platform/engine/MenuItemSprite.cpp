/*
 * Shows one of up to three child nodes according to the item's enabled and selected flags. Images
 * enter through the three setters, which share replaceImage to swap the child and then call
 * updateImagesVisibility. The overrides of selected, unselected and setEnabled change the flag in
 * the base class first and then refresh the same way, because the refresh reads the flags back.
 */
#include "platform/engine/MenuItemSprite.h"

namespace eng {
namespace {

// Tags the images carry as children, so a lookup by the game's own tags is not confused by them.
constexpr int kNormalTag = 0x1;
constexpr int kSelectedTag = 0x2;
constexpr int kDisabledTag = 0x3;

} // namespace

MenuItemSprite* MenuItemSprite::create(Node* normalSprite, Node* selectedSprite, const ccMenuCallback& callback)
{
    return create(normalSprite, selectedSprite, nullptr, callback);
}

MenuItemSprite* MenuItemSprite::create(Node* normalSprite, Node* selectedSprite, Node* disabledSprite,
                                       const ccMenuCallback& callback)
{
    auto* item = new MenuItemSprite();
    if (!item->initWithNormalSprite(normalSprite, selectedSprite, disabledSprite, callback)) {
        delete item;
        return nullptr;
    }
    item->autorelease();
    return item;
}

MenuItemSprite::MenuItemSprite() = default;

bool MenuItemSprite::initWithNormalSprite(Node* normalSprite, Node* selectedSprite, Node* disabledSprite,
                                          const ccMenuCallback& callback)
{
    if (!initWithCallback(callback))
        return false;
    setNormalImage(normalSprite);
    setSelectedImage(selectedSprite);
    setDisabledImage(disabledSprite);
    return true;
}

// The slot is a plain pointer that relies on the parent-child link to keep the image alive, so
// slot and child list must change together. Setting the same image again returns early; otherwise
// the node would be added a second time and then removed as the old one.
void MenuItemSprite::replaceImage(Node*& slot, Node* image, int tag)
{
    if (image == slot)
        return;
    if (image) {
        addChild(image, 0, tag);
        // Anchor and position are overwritten so the image's bottom-left corner meets the item's,
        // whatever the caller had set.
        image->setAnchorPoint(Vec2(0, 0));
        image->setPosition(Vec2(0, 0));
    }
    if (slot)
        removeChild(slot, true);
    slot = image;
}

void MenuItemSprite::setNormalImage(Node* image)
{
    replaceImage(normal_, image, kNormalTag);
    // The size is taken here once and is also the area the menu tests for touches. If the image is
    // resized later, this setter does not pick that up, as passing the same image still has to be
    // done to copy the size again.
    setContentSize(normal_ ? normal_->getContentSize() : Size::ZERO);
    updateImagesVisibility();
}

void MenuItemSprite::setSelectedImage(Node* image)
{
    replaceImage(selected_, image, kSelectedTag);
    updateImagesVisibility();
}

void MenuItemSprite::setDisabledImage(Node* image)
{
    replaceImage(disabled_, image, kDisabledTag);
    updateImagesVisibility();
}

void MenuItemSprite::selected()
{
    MenuItem::selected();
    updateImagesVisibility();
}

void MenuItemSprite::unselected()
{
    MenuItem::unselected();
    updateImagesVisibility();
}

void MenuItemSprite::setEnabled(bool enabled)
{
    MenuItem::setEnabled(enabled);
    updateImagesVisibility();
}

void MenuItemSprite::updateImagesVisibility()
{
    // Exactly one image shows: disabled (when disabled and there is one), selected (when selected and there
    // is one), else normal.
    Node* shown = normal_;
    // selected_ is the image in this class; the flag of that name in the base is read through
    // isSelected(). A disabled item never shows the selected image, even while selected. If the
    // choice falls on a missing normal image, shown is null and the remaining images are hidden.
    if (!isEnabled() && disabled_)
        shown = disabled_;
    else if (isEnabled() && isSelected() && selected_)
        shown = selected_;
    for (Node* image : {normal_, selected_, disabled_})
        if (image)
            image->setVisible(image == shown);
}

} // namespace eng
