#pragma once
#include "platform/engine/MenuItem.h"

namespace eng {

// A menu item shown by up to three nodes (usually sprites): the normal image, the one shown while selected,
// and the one shown while disabled. Missing images fall back to the normal one. The images are children of
// the item at its bottom-left corner; the content size is the normal image's. Game thread only.
class MenuItemSprite : public MenuItem {
public:
    static MenuItemSprite* create(Node* normalSprite, Node* selectedSprite, const ccMenuCallback& callback = nullptr);
    static MenuItemSprite* create(Node* normalSprite, Node* selectedSprite, Node* disabledSprite,
                                  const ccMenuCallback& callback = nullptr);
    bool initWithNormalSprite(Node* normalSprite, Node* selectedSprite, Node* disabledSprite,
                              const ccMenuCallback& callback);
    MenuItemSprite();

    // Replace an image (the old one is removed from the item); nullptr removes it.
    void setNormalImage(Node* image);
    void setSelectedImage(Node* image);
    void setDisabledImage(Node* image);
    Node* getNormalImage() const { return normal_; }
    Node* getSelectedImage() const { return selected_; }
    Node* getDisabledImage() const { return disabled_; }

    void selected() override;
    void unselected() override;
    void setEnabled(bool enabled) override;

private:
    void replaceImage(Node*& slot, Node* image, int tag);
    void updateImagesVisibility();

    Node* normal_ = nullptr;   // children of this item
    Node* selected_ = nullptr;
    Node* disabled_ = nullptr;
};

} // namespace eng
