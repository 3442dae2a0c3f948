/*
 * Builds a textured quad in two stages. setRegion fixes the texture coordinates and updateOffset
 * the corners in the bone's frame, which computeWorldVertices then carries through a bone's world
 * matrix. The corners are cached, so a change to size, placement or region shows only after
 * updateOffset, and the bone must have been updated before its matrix is used.
 */
#include "platform/skeleton/RegionAttachment.h"

#include "platform/base/Create.h"
#include "platform/render/Texture2D.h"
#include "platform/skeleton/AtlasPage.h"
#include "platform/skeleton/Bone.h"

#include <cmath>
#include <numbers>

namespace eng {

RegionAttachment* RegionAttachment::create(const std::string& name)
{
    RegionAttachment* attachment = new (std::nothrow) RegionAttachment(name);
    if (attachment)
        attachment->autorelease();
    return attachment;
}

RegionAttachment* RegionAttachment::createFromTexture(const std::string& name, Texture2D* texture, float offsetX,
                                                      float offsetY)
{
    if (!texture)
        return nullptr;
    RegionAttachment* attachment = create(name);
    if (!attachment)
        return nullptr;
    const int w = texture->getPixelsWide(), h = texture->getPixelsHigh();
    AtlasRegion region;
    region.name = name;
    region.page = AtlasPage::create(name, texture, w, h);
    region.width = region.originalWidth = w;
    region.height = region.originalHeight = h;
    // Width and height equal the full pixel size here, so one pixel is one unit and an offset of 3
    // moves the whole quad 3 units right. Truncation turns 2.7 into 2 and -2.7 into -2.
    region.offsetX = int(std::trunc(offsetX));
    region.offsetY = int(std::trunc(offsetY));
    region.u = region.v = 0;
    region.u2 = region.v2 = 1;
    attachment->setPath(name);
    attachment->setRegion(region);
    attachment->setWidth(float(w));
    attachment->setHeight(float(h));
    // Has to come last, since the corners are worked out from the region and the size set above.
    attachment->updateOffset();
    return attachment;
}

void RegionAttachment::setRegion(const AtlasRegion& region)
{
    region_ = region;
    const float u = region.u, v = region.v, u2 = region.u2, v2 = region.v2;
    if (region.rotate) {
        // Turned 90° clockwise on the page: the picture's bottom-left sits at the area's top-left.
        uvs_ = {u, v, u2, v, u2, v2, u, v2};
    } else {
        // Corners start at the bottom left while v grows down the page, so the bottom corners take
        // v2 and the top ones v.
        uvs_ = {u, v2, u, v, u2, v, u2, v2};
    }
}

Texture2D* RegionAttachment::getTexture() const
{
    return region_.page ? region_.page->getTexture() : nullptr;
}

void RegionAttachment::updateOffset()
{
    // The region may be a trimmed part of a larger picture: scale the full picture to width × height
    // and place the taken pixels inside it at their offset.
    const float fullW = region_.originalWidth > 0 ? float(region_.originalWidth) : width_;
    const float fullH = region_.originalHeight > 0 ? float(region_.originalHeight) : height_;
    const float regionScaleX = fullW != 0 ? width_ / fullW * scaleX_ : scaleX_;
    const float regionScaleY = fullH != 0 ? height_ / fullH * scaleY_ : scaleY_;
    // With no region set, both sizes are 0 and the quad falls back to the full width. A region
    // with a full size but no taken pixels keeps 0 and collapses instead.
    const float takenW = region_.width > 0 || region_.originalWidth > 0 ? float(region_.width) : width_;
    const float takenH = region_.height > 0 || region_.originalHeight > 0 ? float(region_.height) : height_;
    // Measured from the picture's centre. For a 100 pixel wide picture shown 200 units wide at
    // scale 1, each pixel is 2 units: 40 pixels taken at offset 10 span x0 = -100 + 20 = -80 to x1
    // = -80 + 80 = 0.
    const float x0 = -width_ / 2 * scaleX_ + float(region_.offsetX) * regionScaleX;
    const float y0 = -height_ / 2 * scaleY_ + float(region_.offsetY) * regionScaleY;
    const float x1 = x0 + takenW * regionScaleX;
    const float y1 = y0 + takenH * regionScaleY;
    const float r = rotation_ * std::numbers::pi_v<float> / 180.f;
    const float cos = std::cos(r), sin = std::sin(r);
    // Corners are still relative to the picture's centre and already scaled here, so the turn is
    // about that centre; adding x_ and y_ before turning would swing the picture around the bone's
    // origin.
    auto put = [&](Corner corner, float lx, float ly) {
        offset_[corner * 2] = lx * cos - ly * sin + x_;
        offset_[corner * 2 + 1] = lx * sin + ly * cos + y_;
    };
    put(BottomLeft, x0, y0);
    put(TopLeft, x0, y1);
    put(TopRight, x1, y1);
    put(BottomRight, x1, y0);
}

void RegionAttachment::computeWorldVertices(const Bone& bone, float out[8]) const
{
    const float a = bone.getA(), b = bone.getB(), c = bone.getC(), d = bone.getD();
    const float wx = bone.getWorldX(), wy = bone.getWorldY();
    for (int i = 0; i < 8; i += 2) {
        const float lx = offset_[i], ly = offset_[i + 1];
        out[i] = a * lx + b * ly + wx;
        out[i + 1] = c * lx + d * ly + wy;
    }
}

} // namespace eng
