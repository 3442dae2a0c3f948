/*
 * Turns image file names and sprite frames into sprites and hands them to MenuItemSprite, which
 * does the placing, showing and hiding. The create overloads lead to initWithNormalImage, while
 * the frame setters replace one image at a time later on.
 */
#include "platform/engine/MenuItemImage.h"

#include "platform/engine/Sprite.h"

namespace eng {
namespace {

// An empty name means no image is wanted, so no load is attempted and the result is null.
Node* spriteOf(const std::string& file)
{
    return file.empty() ? nullptr : Sprite::create(file);
}

} // namespace

MenuItemImage* MenuItemImage::create()
{
    return create("", "", "", nullptr);
}

MenuItemImage* MenuItemImage::create(const std::string& normalImage, const std::string& selectedImage,
                                     const ccMenuCallback& callback)
{
    return create(normalImage, selectedImage, "", callback);
}

MenuItemImage* MenuItemImage::create(const std::string& normalImage, const std::string& selectedImage,
                                     const std::string& disabledImage, const ccMenuCallback& callback)
{
    auto* item = new MenuItemImage();
    if (!item->initWithNormalImage(normalImage, selectedImage, disabledImage, callback)) {
        delete item;
        return nullptr;
    }
    item->autorelease();
    return item;
}

MenuItemImage::MenuItemImage() = default;

bool MenuItemImage::initWithNormalImage(const std::string& normalImage, const std::string& selectedImage,
                                        const std::string& disabledImage, const ccMenuCallback& callback)
{
    // Null sprites are passed on as they are; the base class accepts a missing image in each of
    // the three places.
    return initWithNormalSprite(spriteOf(normalImage), spriteOf(selectedImage), spriteOf(disabledImage), callback);
}

// A null frame removes the normal image, which also sets the item's size to zero and so leaves no
// area to touch. The other two setters do not affect the size.
void MenuItemImage::setNormalSpriteFrame(SpriteFrame* frame)
{
    setNormalImage(frame ? Sprite::createWithSpriteFrame(frame) : nullptr);
}

void MenuItemImage::setSelectedSpriteFrame(SpriteFrame* frame)
{
    setSelectedImage(frame ? Sprite::createWithSpriteFrame(frame) : nullptr);
}

void MenuItemImage::setDisabledSpriteFrame(SpriteFrame* frame)
{
    setDisabledImage(frame ? Sprite::createWithSpriteFrame(frame) : nullptr);
}

} // namespace eng
