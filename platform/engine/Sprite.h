#pragma once
#include "platform/base/RefPtr.h"
#include "platform/engine/Node.h"
#include "platform/engine/SpriteFrame.h"
#include "platform/render/BlendFunc.h"
#include "platform/render/Vertex.h"

#include <string>

namespace eng {

class Texture2D;

// A node showing a rectangle of a texture. Anchor (0.5, 0.5); content size = the image's (or the frame's
// untrimmed) size. A sprite without an image has zero size, so its bounding box is its position. This class
// keeps geometry and state; the renderer draws it (see draw). Game thread only.
class Sprite : public Node {
public:
    // A sprite without an image (autoreleased).
    static Sprite* create();
    // The whole image `filename`, looked up through the asset search paths; nullptr, with one log line naming
    // the file, when it is missing or cannot be loaded.
    static Sprite* create(const std::string& filename);
    // The `rect` (points, top-left origin) of the image `filename`; nullptr as above.
    static Sprite* create(const std::string& filename, const Rect& rect);
    // The whole `texture`; nullptr for a null texture.
    static Sprite* createWithTexture(Texture2D* texture);
    // The `rect` of `texture`.
    static Sprite* createWithTexture(Texture2D* texture, const Rect& rect, bool rotated = false);
    // Shows `frame`; nullptr for a null frame.
    static Sprite* createWithSpriteFrame(SpriteFrame* frame);

    bool init() override;
    bool initWithFile(const std::string& filename);
    bool initWithFile(const std::string& filename, const Rect& rect);
    bool initWithTexture(Texture2D* texture);
    bool initWithTexture(Texture2D* texture, const Rect& rect, bool rotated = false);
    bool initWithSpriteFrame(SpriteFrame* frame);
    Sprite();
    ~Sprite() override;

    // Replaces the texture (retained), keeping the texture rect; nullptr leaves the sprite without an image.
    virtual void setTexture(Texture2D* texture);
    // Replaces the texture with the image `filename` and shows all of it; logs and keeps the old one when
    // the file cannot be loaded.
    void setTexture(const std::string& filename);
    Texture2D* getTexture() const { return texture_.get(); }

    // Shows `rect` (points, top-left origin) of the texture; the content size becomes the rect's size.
    virtual void setTextureRect(const Rect& rect);
    // Shows `rect`, stored rotated or not, with the untrimmed size `untrimmedSize` as content size.
    virtual void setTextureRect(const Rect& rect, bool rotated, const Size& untrimmedSize);
    const Rect& getTextureRect() const { return rect_; }
    bool isTextureRectRotated() const { return rectRotated_; }
    // The trim offset of the current frame.
    const Vec2& getOffsetPosition() const { return offset_; }

    // Shows `frame` (its texture, rect and untrimmed size); null is ignored.
    virtual void setSpriteFrame(SpriteFrame* frame);
    // The frame shown now (made from the texture and rect when none was set); nullptr without an image.
    SpriteFrame* getSpriteFrame() const;
    // True when `frame` shows the same texture rectangle as this sprite.
    bool isFrameDisplayed(SpriteFrame* frame) const;

    // Mirror the image horizontally / vertically (drawing only; geometry is unchanged).
    void setFlippedX(bool flipped) { flippedX_ = flipped; }
    void setFlippedY(bool flipped) { flippedY_ = flipped; }
    bool isFlippedX() const { return flippedX_; }
    bool isFlippedY() const { return flippedY_; }

    // How the sprite blends with what is below (default straight alpha, SRC_ALPHA / ONE_MINUS_SRC_ALPHA).
    void setBlendFunc(const BlendFunc& blend) { blend_ = blend; }
    const BlendFunc& getBlendFunc() const { return blend_; }
    // The quad the sprite draws, in its own space: the texture rect placed by the trim offset, flips applied
    // to the texture coordinates, in the displayed colour and opacity.
    V2F_C4B_T2F_Quad getLocalQuad() const;

    void draw(Renderer& renderer, const AffineTransform& nodeToWorld) override;

private:
    RefPtr<Texture2D> texture_;
    Rect rect_;
    bool rectRotated_ = false;
    Vec2 offset_;
    mutable RefPtr<SpriteFrame> frame_;
    bool flippedX_ = false, flippedY_ = false;
    BlendFunc blend_ = BlendFunc::ALPHA_NON_PREMULTIPLIED;
};

} // namespace eng
