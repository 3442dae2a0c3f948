/*
 * Keeps track of which part of a texture a node shows and turns it into a coloured, textured quad
 * for the renderer. Creation from a file, texture or frame leads to the same texture initializer,
 * which resets flips and trim offset. Afterwards a changed texture or a new rect drops the cached
 * frame, since it would describe the old picture; it is rebuilt only when asked for. Drawing
 * computes the quad in local space, moves its corners by the node's transform and submits it,
 * unless there is nothing to show or it misses the target.
 */
#include "platform/engine/Sprite.h"

#include "platform/base/Log.h"
#include "platform/files/FileUtils.h"
#include "platform/render/Renderer.h"
#include "platform/render/Texture2D.h"
#include "platform/render/TextureCache.h"

#include <new>
#include <utility>

namespace eng {
namespace {

// Ownership passes to the autorelease pool only after `init` succeeds; a sprite whose initializer
// fails is deleted here, so callers get either a usable autoreleased sprite or nullptr.
template <typename Init>
Sprite* makeSprite(Init&& init)
{
    auto* sprite = new (std::nothrow) Sprite();
    if (sprite && init(*sprite)) {
        sprite->autorelease();
        return sprite;
    }
    delete sprite;
    return nullptr;
}

// The texture of an image named by the game; nullptr and exactly one log line naming it when it is missing
// (the texture cache logs an image it finds but cannot decode).
Texture2D* loadImage(const std::string& filename)
{
    const std::string full = filename.empty() ? std::string() : FileUtils::getInstance()->fullPathForFilename(filename);
    if (full.empty()) {
        logTagged(LogPriority::Warn, "sprite", "Sprite: image not found: \"%s\"", filename.c_str());
        return nullptr;
    }
    return TextureCache::getInstance()->addImage(full);
}

Rect wholeImage(const Texture2D* texture)
{
    return texture ? Rect(Vec2::ZERO, texture->getContentSize()) : Rect::ZERO;
}

} // namespace

Sprite::Sprite()
{
    setAnchorPoint(Vec2::ANCHOR_MIDDLE);
}

Sprite::~Sprite() = default;

Sprite* Sprite::create()
{
    return makeSprite([](Sprite& s) { return s.init(); });
}

Sprite* Sprite::create(const std::string& filename)
{
    return makeSprite([&](Sprite& s) { return s.initWithFile(filename); });
}

Sprite* Sprite::create(const std::string& filename, const Rect& rect)
{
    return makeSprite([&](Sprite& s) { return s.initWithFile(filename, rect); });
}

Sprite* Sprite::createWithTexture(Texture2D* texture)
{
    return makeSprite([&](Sprite& s) { return s.initWithTexture(texture); });
}

Sprite* Sprite::createWithTexture(Texture2D* texture, const Rect& rect, bool rotated)
{
    return makeSprite([&](Sprite& s) { return s.initWithTexture(texture, rect, rotated); });
}

Sprite* Sprite::createWithSpriteFrame(SpriteFrame* frame)
{
    return makeSprite([&](Sprite& s) { return s.initWithSpriteFrame(frame); });
}

bool Sprite::init()
{
    if (!Node::init())
        return false;
    texture_.reset();
    // An empty rect gives the zero content size and also makes draw return early.
    setTextureRect(Rect::ZERO, false, Size::ZERO);
    return true;
}

bool Sprite::initWithFile(const std::string& filename)
{
    Texture2D* texture = loadImage(filename);
    return texture && initWithTexture(texture);
}

bool Sprite::initWithFile(const std::string& filename, const Rect& rect)
{
    Texture2D* texture = loadImage(filename);
    return texture && initWithTexture(texture, rect);
}

bool Sprite::initWithTexture(Texture2D* texture)
{
    return texture && initWithTexture(texture, wholeImage(texture));
}

bool Sprite::initWithTexture(Texture2D* texture, const Rect& rect, bool rotated)
{
    if (!texture || !Node::init())
        return false;
    texture_ = texture;
    flippedX_ = flippedY_ = false;
    offset_ = Vec2::ZERO;
    setTextureRect(rect, rotated, rect.size);
    return true;
}

bool Sprite::initWithSpriteFrame(SpriteFrame* frame)
{
    // This first pass sets a zero trim offset and takes the rect's size as content size;
    // setSpriteFrame below then puts in the frame's own offset and untrimmed size.
    if (!frame || !initWithTexture(frame->getTexture(), frame->getRect(), frame->isRotated()))
        return false;
    setSpriteFrame(frame);
    return true;
}

void Sprite::setTexture(Texture2D* texture)
{
    // Setting the same texture again keeps the cached frame, which still describes what is shown.
    if (texture == texture_.get())
        return;
    texture_ = texture;
    frame_.reset();
}

void Sprite::setTexture(const std::string& filename)
{
    Texture2D* texture = loadImage(filename);
    if (!texture)
        return;
    // When the file's texture is already the current one this call changes nothing, but the next
    // one still widens a partial rect to the whole image.
    setTexture(texture);
    setTextureRect(wholeImage(texture));
}

void Sprite::setTextureRect(const Rect& rect)
{
    setTextureRect(rect, false, rect.size);
}

void Sprite::setTextureRect(const Rect& rect, bool rotated, const Size& untrimmedSize)
{
    rect_ = rect;
    rectRotated_ = rotated;
    frame_.reset();
    setContentSize(untrimmedSize);
}

void Sprite::setSpriteFrame(SpriteFrame* frame)
{
    if (!frame)
        return;
    // The setters below reset frame_, which may hold the last reference to `frame`, for example
    // when a caller passes back the result of getSpriteFrame. This extra reference keeps it alive
    // until the end.
    RefPtr<SpriteFrame> keep(frame);
    setTexture(frame->getTexture());
    offset_ = frame->getOffset();
    setTextureRect(frame->getRect(), frame->isRotated(), frame->getOriginalSize());
    // Has to come last, because setTexture and setTextureRect both clear frame_.
    frame_ = frame;
}

SpriteFrame* Sprite::getSpriteFrame() const
{
    // Built on first request and kept until the texture or rect changes, so repeated calls return
    // the same object. The member is mutable to allow this in a const getter.
    if (!frame_ && texture_)
        frame_ = SpriteFrame::createWithTexture(texture_.get(), rect_, rectRotated_, offset_, getContentSize());
    return frame_.get();
}

bool Sprite::isFrameDisplayed(SpriteFrame* frame) const
{
    // Compares texture and rect only; two frames that differ just in rotation, trim offset or
    // untrimmed size count as the same.
    return frame && frame->getTexture() == texture_.get() && frame->getRect() == rect_;
}

V2F_C4B_T2F_Quad Sprite::getLocalQuad() const
{
    const Color3B& c = getDisplayedColor();
    const Color4B color(c.r, c.g, c.b, getDisplayedOpacity());
    const Size content = getContentSize();
    // The rect sits in the untrimmed box by the frame's trim offset (from the box's centre).
    const float w = rect_.size.width, h = rect_.size.height;
    // The rect is centred in the content box, then shifted by the offset. A 20x10 rect in a 30x30
    // box with offset (2, -3) starts at x = 2 + 5 = 7 and y = -3 + 10 = 7.
    const float x0 = offset_.x + (content.width - w) / 2, y0 = offset_.y + (content.height - h) / 2;
    V2F_C4B_T2F_Quad q;
    q.bl.x = x0, q.bl.y = y0;
    q.br.x = x0 + w, q.br.y = y0;
    q.tl.x = x0, q.tl.y = y0 + h;
    q.tr.x = x0 + w, q.tr.y = y0 + h;
    q.bl.color = q.br.color = q.tl.color = q.tr.color = color;
    const float tw = texture_ ? float(texture_->getPixelsWide()) : 1, th = texture_ ? float(texture_->getPixelsHigh()) : 1;
    if (!rectRotated_) {
        float u0 = rect_.origin.x / tw, u1 = (rect_.origin.x + w) / tw;
        // Texture rows count downwards while the quad's y grows upwards, so the bottom corners
        // take v1. In a 256x128 texture, a 32x16 rect at (64, 0) gives u from 0.25 to 0.375 and v
        // from 0 to 0.125.
        float v0 = rect_.origin.y / th, v1 = (rect_.origin.y + h) / th; // v0: the rect's top row
        if (flippedX_)
            std::swap(u0, u1);
        if (flippedY_)
            std::swap(v0, v1);
        q.bl.u = u0, q.bl.v = v1;
        q.br.u = u1, q.br.v = v1;
        q.tl.u = u0, q.tl.v = v0;
        q.tr.u = u1, q.tr.v = v0;
    } else {
        // Stored turned a quarter clockwise in the texture: the picture's left edge is the region's top.
        float left = rect_.origin.x / tw, right = (rect_.origin.x + h) / tw;
        // rect_ keeps the upright size, so width and height trade places in the texture: a 40x10
        // picture occupies a region 10 wide and 40 high.
        float top = rect_.origin.y / th, bottom = (rect_.origin.y + w) / th;
        // The picture's horizontal axis runs along v here, so a horizontal flip swaps top and
        // bottom, and a vertical one swaps left and right.
        if (flippedX_)
            std::swap(top, bottom);
        if (flippedY_)
            std::swap(left, right);
        q.bl.u = left, q.bl.v = top;
        q.br.u = left, q.br.v = bottom;
        q.tl.u = right, q.tl.v = top;
        q.tr.u = right, q.tr.v = bottom;
    }
    return q;
}

void Sprite::draw(Renderer& renderer, const AffineTransform& m)
{
    if (!texture_ || rect_.size.width <= 0 || rect_.size.height <= 0)
        return;
    V2F_C4B_T2F_Quad q = getLocalQuad();
    // From here on the quad is in world space, with the sum done in double and rounded to float
    // once per coordinate.
    for (V2F_C4B_T2F* v : {&q.bl, &q.br, &q.tl, &q.tr}) {
        const double x = v->x, y = v->y;
        v->x = float(m.a * x + m.c * y + m.tx);
        v->y = float(m.b * x + m.d * y + m.ty);
    }
    // Before the opacity check below, which would wait for the picture to decode.
    const V2F_C4B_T2F corners[4] = {q.bl, q.br, q.tl, q.tr};
    if (renderer.missesTarget(corners, 4))
        return;
    // A picture without a transparent pixel, drawn in full, covers what is below: no need to blend. Only for
    // the default program, whose output alpha is the texture's times the vertex colour's.
    const bool covers = getDisplayedOpacity() == 255 && !getGLProgramState() && texture_->isOpaque() &&
                        (blend_ == BlendFunc::ALPHA_NON_PREMULTIPLIED || blend_ == BlendFunc::ALPHA_PREMULTIPLIED);
    // At full alpha both listed blend functions reduce to the source colour, so skipping the blend
    // gives the same pixels. Others, such as an additive one, still depend on what lies below and
    // are passed on unchanged.
    renderer.drawQuad(texture_.get(), q, covers ? BlendFunc::DISABLE : blend_, getGLProgramState());
}

} // namespace eng
