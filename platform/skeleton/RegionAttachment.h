#pragma once
#include "platform/base/Color.h"
#include "platform/skeleton/AtlasRegion.h"
#include "platform/skeleton/Attachment.h"

#include <array>
#include <string>

namespace eng {

class Bone;
class Texture2D;

// A picture drawn as one textured quad in its bone's frame: centred at (x, y), turned by `rotation`,
// `width` × `height` skeleton units, scaled by (scaleX, scaleY), showing an atlas region. After changing
// any of these call `updateOffset()` to recompute the quad. Game thread only.
class RegionAttachment : public Attachment {
public:
    // Corners of the quad, in this order, in `getOffset()`, `getUVs()` and `computeWorldVertices()`.
    enum Corner { BottomLeft, TopLeft, TopRight, BottomRight };

    // A new autoreleased attachment with no region (it draws nothing until one is set). Never fails.
    static RegionAttachment* create(const std::string& name);
    // A new autoreleased attachment showing the whole of `texture` (texture coordinates 0..1, not
    // rotated) through a page and region both named `name`: region and full size = the texture's
    // pixel size, region offset = (offsetX, offsetY) truncated toward zero, width/height = the pixel
    // size, scale 1, position and rotation 0, quad already updated. nullptr when `texture` is null.
    static RegionAttachment* createFromTexture(const std::string& name, Texture2D* texture, float offsetX = 0,
                                               float offsetY = 0);

    // Use create(); public for the factory helpers.
    explicit RegionAttachment(std::string name = {}) : Attachment(std::move(name)) {}
    bool init() { return true; }

    // Placement in the bone's frame and size in skeleton units; call updateOffset() after changing them.
    float getX() const { return x_; }
    void setX(float x) { x_ = x; }
    float getY() const { return y_; }
    void setY(float y) { y_ = y; }
    // Degrees counter-clockwise in the bone's frame.
    float getRotation() const { return rotation_; }
    void setRotation(float degrees) { rotation_ = degrees; }
    float getScaleX() const { return scaleX_; }
    void setScaleX(float s) { scaleX_ = s; }
    float getScaleY() const { return scaleY_; }
    void setScaleY(float s) { scaleY_ = s; }
    float getWidth() const { return width_; }
    void setWidth(float w) { width_ = w; }
    float getHeight() const { return height_; }
    void setHeight(float h) { height_ = h; }
    // Tint multiplied into the slot colour when drawing; white by default.
    const Color4F& getColor() const { return color_; }
    void setColor(const Color4F& c) { color_ = c; }
    // The atlas region name the attachment was made from.
    const std::string& getPath() const { return path_; }
    void setPath(std::string path) { path_ = std::move(path); }

    // Shows `region`: takes its page, texture coordinates, offset, size and full size.
    void setRegion(const AtlasRegion& region);
    const AtlasRegion& getRegion() const { return region_; }
    // Texture of the region's page, or nullptr.
    Texture2D* getTexture() const;
    // The region's offset, taken size and full size, in pixels.
    float getRegionOffsetX() const { return float(region_.offsetX); }
    float getRegionOffsetY() const { return float(region_.offsetY); }
    float getRegionWidth() const { return float(region_.width); }
    float getRegionHeight() const { return float(region_.height); }
    float getRegionOriginalWidth() const { return float(region_.originalWidth); }
    float getRegionOriginalHeight() const { return float(region_.originalHeight); }

    // Recomputes the quad's corners in the bone's frame from position, rotation, scale, size and the
    // region's offset and sizes.
    void updateOffset();
    // Corners in the bone's frame as x, y pairs (see Corner).
    const std::array<float, 8>& getOffset() const { return offset_; }
    // Texture coordinates per corner as u, v pairs (v = 0 is the top of the page image).
    const std::array<float, 8>& getUVs() const { return uvs_; }
    // Corners in skeleton space through `bone`'s world transform, as x, y pairs into `out`.
    void computeWorldVertices(const Bone& bone, float out[8]) const;

private:
    float x_ = 0, y_ = 0, rotation_ = 0, scaleX_ = 1, scaleY_ = 1, width_ = 0, height_ = 0;
    Color4F color_;
    std::string path_;
    AtlasRegion region_;
    std::array<float, 8> offset_{};
    std::array<float, 8> uvs_{0, 1, 0, 0, 1, 0, 1, 1};
};

} // namespace eng
