/*
 * Draws node trees into an offscreen target and shows, reads back or saves the result. begin() or
 * beginWithClear() pushes the target on the shared renderer, visit() draws while it is pushed, and
 * end() pops it. drawing_ records whether this object has a push outstanding, which keeps its
 * pushes and pops paired. saveToFile() builds on newImage(), which has a path for use during
 * drawing and one for use outside it.
 */
#include "platform/engine/RenderTexture.h"

#include "platform/base/Log.h"
#include "platform/engine/Sprite.h"
#include "platform/files/FileUtils.h"
#include "platform/render/Image.h"
#include "platform/render/RenderTarget.h"
#include "platform/render/Renderer.h"

namespace eng {

RenderTexture* RenderTexture::create(int width, int height)
{
    auto* rt = new RenderTexture();
    if (!rt->initWithWidthAndHeight(width, height)) {
        delete rt;
        return nullptr;
    }
    rt->autorelease();
    return rt;
}

RenderTexture::RenderTexture() = default;

RenderTexture::~RenderTexture()
{
    // An object destroyed between begin() and end() must not leave its target pushed on the
    // renderer.
    if (drawing_)
        Renderer::getInstance()->popRenderTarget();
}

bool RenderTexture::initWithWidthAndHeight(int width, int height)
{
    if (width < 1 || height < 1 || !Node::init())
        return false;
    target_ = RenderTarget::create(width, height);
    if (!target_)
        return false;
    sprite_ = Sprite::createWithTexture(target_->getTexture());
    if (!sprite_)
        return false;
    // The target holds its picture bottom row first.
    sprite_->setFlippedY(true);
    sprite_->setBlendFunc(BlendFunc::ALPHA_PREMULTIPLIED);
    sprite_->setAnchorPoint(Vec2(0.5f, 0.5f));
    sprite_->setPosition(Vec2::ZERO);
    // sprite_ is a plain pointer, so it relies on this node keeping the sprite as a child.
    addChild(sprite_);
    return true;
}

bool RenderTexture::begin()
{
    if (drawing_)
        return true;
    // A failed push leaves drawing_ false, so visit() and end() then do nothing.
    drawing_ = Renderer::getInstance()->pushRenderTarget(target_, false);
    return drawing_;
}

bool RenderTexture::beginWithClear(float r, float g, float b, float a)
{
    // The target is already pushed, so it is cleared in place; a second push would need a second
    // pop.
    if (drawing_) {
        Renderer::getInstance()->clear(Color4F(r, g, b, a));
        return true;
    }
    drawing_ = Renderer::getInstance()->pushRenderTarget(target_, true, Color4F(r, g, b, a));
    return drawing_;
}

void RenderTexture::end()
{
    if (!drawing_)
        return;
    Renderer::getInstance()->popRenderTarget();
    drawing_ = false;
}

void RenderTexture::clear(float r, float g, float b, float a)
{
    if (beginWithClear(r, g, b, a))
        end();
}

void RenderTexture::visit(Node* node)
{
    if (!node || !drawing_)
        return;
    node->visit(*Renderer::getInstance(), AffineTransform::IDENTITY);
}

Image* RenderTexture::newImage(bool flipImage)
{
    Renderer& renderer = *Renderer::getInstance();
    RefPtr<Image> image = drawing_ ? renderer.readPixels() : renderer.readPixels(target_);
    if (!image)
        return nullptr;
    if (!flipImage) {
        const int w = image->getWidth(), h = image->getHeight();
        std::vector<uint8_t>& data = image->getData();
        const std::size_t row = std::size_t(w) * 4;
        // Swaps rows in place from both ends, at 4 bytes per pixel. With h = 5, rows 0 and 4 and
        // rows 1 and 3 trade places and row 2 stays.
        for (int y = 0; y < h / 2; ++y)
            std::swap_ranges(data.begin() + std::ptrdiff_t(y * row), data.begin() + std::ptrdiff_t((y + 1) * row),
                             data.begin() + std::ptrdiff_t((h - 1 - y) * row));
    }
    // The caller owns it: one reference beyond the handle's.
    image->retain();
    return image.get();
}

bool RenderTexture::saveToFile(const std::string& fileName, bool isRGBA,
                               std::function<void(RenderTexture*, const std::string&)> callback)
{
    Image* image = newImage(true);
    if (!image) {
        logTagged(LogPriority::Warn, "render", "cannot save \"%s\": nothing to read back", fileName.c_str());
        return false;
    }
    const std::string path = FileUtils::getInstance()->getWritablePath() + fileName;
    const bool ok = image->saveToFile(path, isRGBA);
    // newImage() handed over a reference, so it is dropped whether or not the write succeeded.
    image->release();
    if (ok && callback)
        callback(this, path);
    return ok;
}

} // namespace eng
