#pragma once
#include "platform/engine/MenuItemSprite.h"

#include <string>

namespace eng {

class SpriteFrame;
class Texture2D;

// A MenuItemSprite made from image files. A file that cannot be loaded leaves that image out (logged by the
// sprite); without a normal image the item has zero size. Game thread only.
class MenuItemImage : public MenuItemSprite {
public:
    // An item without images.
    static MenuItemImage* create();
    static MenuItemImage* create(const std::string& normalImage, const std::string& selectedImage,
                                 const ccMenuCallback& callback = nullptr);
    static MenuItemImage* create(const std::string& normalImage, const std::string& selectedImage,
                                 const std::string& disabledImage, const ccMenuCallback& callback = nullptr);
    bool initWithNormalImage(const std::string& normalImage, const std::string& selectedImage,
                             const std::string& disabledImage, const ccMenuCallback& callback);
    MenuItemImage();

    // Replace an image by a new sprite of `frame`.
    void setNormalSpriteFrame(SpriteFrame* frame);
    void setSelectedSpriteFrame(SpriteFrame* frame);
    void setDisabledSpriteFrame(SpriteFrame* frame);
};

} // namespace eng
