#pragma once
#include "platform/base/Create.h"
#include "platform/base/Rect.h"
#include "platform/base/Ref.h"
#include "platform/base/RefPtr.h"
#include "platform/base/Size.h"
#include "platform/base/Vec2.h"

#include <string>

namespace eng {

class Texture2D;

// A rectangle of a texture, as a sprite shows it: the rectangle (points, origin at the image's top-left, as
// texture atlases give it), whether it is stored rotated, and the untrimmed size with the trim offset.
// Game thread only.
class SpriteFrame : public Ref {
public:
    // The `rect` of the image file `filename` (loaded through the texture cache); nullptr, with a log line
    // naming the file, when it cannot be loaded.
    static SpriteFrame* create(const std::string& filename, const Rect& rect);
    static SpriteFrame* create(const std::string& filename, const Rect& rect, bool rotated, const Vec2& offset,
                               const Size& originalSize);
    // The `rect` of `texture`; nullptr for a null texture.
    static SpriteFrame* createWithTexture(Texture2D* texture, const Rect& rect);
    static SpriteFrame* createWithTexture(Texture2D* texture, const Rect& rect, bool rotated, const Vec2& offset,
                                          const Size& originalSize);

    bool initWithTexture(Texture2D* texture, const Rect& rect, bool rotated, const Vec2& offset,
                         const Size& originalSize);
    SpriteFrame();
    ~SpriteFrame() override;

    Texture2D* getTexture() const { return texture_.get(); }
    void setTexture(Texture2D* texture);
    const Rect& getRect() const { return rect_; }
    void setRect(const Rect& rect) { rect_ = rect; }
    bool isRotated() const { return rotated_; }
    void setRotated(bool rotated) { rotated_ = rotated; }
    const Vec2& getOffset() const { return offset_; }
    void setOffset(const Vec2& offset) { offset_ = offset; }
    // The size before trimming: the sprite's content size.
    const Size& getOriginalSize() const { return originalSize_; }
    void setOriginalSize(const Size& size) { originalSize_ = size; }
    // The file the texture came from ("" for frames made from a texture).
    const std::string& getTextureFilename() const { return filename_; }

    // A copy sharing the texture (autoreleased).
    SpriteFrame* clone() const;

private:
    RefPtr<Texture2D> texture_;
    Rect rect_;
    bool rotated_ = false;
    Vec2 offset_;
    Size originalSize_;
    std::string filename_;
};

} // namespace eng
