#pragma once
#include "platform/base/Ref.h"
#include "platform/base/RefPtr.h"
#include "platform/render/Texture2D.h"

#include <string>

namespace eng {

// One page image of an atlas: the texture its regions are cut from and the size that texture
// coordinates are measured against. Shared by its regions and by the attachments that show them.
class AtlasPage : public Ref {
public:
    // A new autoreleased page; `texture` may be null (a page whose image is missing draws nothing).
    // Never fails. Game thread only.
    static AtlasPage* create(const std::string& name, Texture2D* texture, int width, int height);

    // The factory's initialiser; never fails.
    bool init(const std::string& name, Texture2D* texture, int width, int height);
    // The page's name and the pixel size its regions' texture coordinates are measured against.
    const std::string& getName() const { return name_; }
    // The page's texture, or nullptr when its image could not be loaded.
    Texture2D* getTexture() const { return texture_.get(); }
    int getWidth() const { return width_; }
    int getHeight() const { return height_; }

private:
    std::string name_;
    RefPtr<Texture2D> texture_;
    int width_ = 0;
    int height_ = 0;
};

} // namespace eng
