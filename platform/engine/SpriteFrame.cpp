#include "platform/engine/SpriteFrame.h"

#include "platform/render/Texture2D.h"
#include "platform/render/TextureCache.h"

#include <new>

namespace eng {
namespace {

SpriteFrame* makeFrame(Texture2D* texture, const Rect& rect, bool rotated, const Vec2& offset, const Size& originalSize)
{
    auto* frame = new (std::nothrow) SpriteFrame();
    if (frame && frame->initWithTexture(texture, rect, rotated, offset, originalSize)) {
        frame->autorelease();
        return frame;
    }
    delete frame;
    return nullptr;
}

} // namespace

SpriteFrame::SpriteFrame() = default;

SpriteFrame::~SpriteFrame() = default;

SpriteFrame* SpriteFrame::create(const std::string& filename, const Rect& rect)
{
    return create(filename, rect, false, Vec2::ZERO, rect.size);
}

SpriteFrame* SpriteFrame::create(const std::string& filename, const Rect& rect, bool rotated, const Vec2& offset,
                                 const Size& originalSize)
{
    // The texture cache resolves the name and logs a file it cannot load.
    Texture2D* texture = TextureCache::getInstance()->addImage(filename);
    SpriteFrame* frame = texture ? makeFrame(texture, rect, rotated, offset, originalSize) : nullptr;
    if (frame)
        frame->filename_ = filename;
    return frame;
}

SpriteFrame* SpriteFrame::createWithTexture(Texture2D* texture, const Rect& rect)
{
    return createWithTexture(texture, rect, false, Vec2::ZERO, rect.size);
}

SpriteFrame* SpriteFrame::createWithTexture(Texture2D* texture, const Rect& rect, bool rotated, const Vec2& offset,
                                            const Size& originalSize)
{
    return makeFrame(texture, rect, rotated, offset, originalSize);
}

bool SpriteFrame::initWithTexture(Texture2D* texture, const Rect& rect, bool rotated, const Vec2& offset,
                                  const Size& originalSize)
{
    if (!texture)
        return false;
    texture_ = texture;
    rect_ = rect;
    rotated_ = rotated;
    offset_ = offset;
    originalSize_ = originalSize;
    return true;
}

void SpriteFrame::setTexture(Texture2D* texture)
{
    texture_ = texture;
}

SpriteFrame* SpriteFrame::clone() const
{
    SpriteFrame* copy = makeFrame(texture_.get(), rect_, rotated_, offset_, originalSize_);
    if (copy)
        copy->filename_ = filename_;
    return copy;
}

} // namespace eng
