/*
 * Fills in an atlas page through its factory; the texture may be null, and the size is stored as
 * given.
 */
#include "platform/skeleton/AtlasPage.h"

#include "platform/base/Create.h"

namespace eng {

AtlasPage* AtlasPage::create(const std::string& name, Texture2D* texture, int width, int height)
{
    return createAutoreleased<AtlasPage>(name, texture, width, height);
}

bool AtlasPage::init(const std::string& name, Texture2D* texture, int width, int height)
{
    name_ = name;
    texture_ = texture;
    width_ = width;
    height_ = height;
    return true;
}

} // namespace eng
