/*
 * Keeps one texture per image file and hands the same one to every caller. Both add calls go
 * through load, which resolves the path, notes the request's number under the resulting key and
 * returns the cached texture or makes a new one. PNGs go through a decode queue, other pictures
 * are loaded on the spot. The request numbers later let giveBackUndrawnPixels tell old pictures
 * from recent ones.
 */
#include "platform/render/TextureCache.h"

#include "platform/base/Log.h"
#include "platform/files/FileUtils.h"
#include "platform/render/Image.h"

#include <algorithm>

namespace eng {

TextureCache* TextureCache::getInstance()
{
    static TextureCache cache;
    return &cache;
}

TextureCache::TextureCache() = default;
TextureCache::~TextureCache() = default;

Texture2D* TextureCache::addImage(const std::string& path)
{
    return load(path, false);
}

Texture2D* TextureCache::addImageOnDemand(const std::string& path)
{
    return load(path, true);
}

Texture2D* TextureCache::load(const std::string& path, bool onDemand)
{
    if (path.empty())
        return nullptr;
    const std::string full = FileUtils::getInstance()->fullPathForFilename(path);
    // Keyed by full path, so two names for one file share a texture. A path that does not resolve
    // is its own key and can still find a texture stored by addTexture.
    const std::string& key = full.empty() ? path : full;
    // Noted before the lookup, so a cache hit also makes the picture recent.
    askedAt_[key] = ++requests_;
    if (auto it = textures_.find(key); it != textures_.end()) {
        // A picture some node shows as an ordinary one must not come and go with an animation's frames.
        if (!onDemand)
            it->second->keepDecoded();
        return it->second.get();
    }
    if (full.empty()) {
        logTagged(LogPriority::Warn, "texture", "image file not found: \"%s\"", path.c_str());
        return nullptr;
    }
    RefPtr<Texture2D> texture(new Texture2D());
    texture->release(); // RefPtr holds the only reference
    int width = 0, height = 0;
    if (Image::readPngSize(full, width, height)) {
        if (!decoder_) {
            // A few threads: the game thread and the GL driver's keep the rest of the machine.
            decoder_ = std::make_unique<ImageDecodeQueue>(std::clamp(std::thread::hardware_concurrency() / 4, 1u, 4u));
        }
        const bool made = onDemand ? texture->initOnDemand(decoder_.get(), width, height, full)
                                   : texture->initWithDecode(decoder_->decode(full), width, height, full);
        if (!made)
            return nullptr;
    } else if (!texture->initWithImageFile(full)) {
        return nullptr;
    }
    textures_[key] = texture;
    return texture.get();
}

Texture2D* TextureCache::getTextureForKey(const std::string& key) const
{
    auto it = textures_.find(key);
    return it == textures_.end() ? nullptr : it->second.get();
}

void TextureCache::addTexture(const std::string& key, Texture2D* texture)
{
    textures_[key] = texture;
}

void TextureCache::removeAllTextures()
{
    textures_.clear();
}

void TextureCache::removeUnusedTextures()
{
    for (auto it = textures_.begin(); it != textures_.end();) {
        // The one reference left is the cache's own.
        if (it->second->getReferenceCount() == 1)
            it = textures_.erase(it);
        else
            ++it;
    }
}

void TextureCache::removeTexture(Texture2D* texture)
{
    // Goes on after a match, because addTexture can store one texture under several keys.
    for (auto it = textures_.begin(); it != textures_.end();) {
        if (it->second.get() == texture)
            it = textures_.erase(it);
        else
            ++it;
    }
}

void TextureCache::removeTextureForKey(const std::string& key)
{
    // addTexture stores under the key as given, load under the full path, so both are tried.
    textures_.erase(key);
    textures_.erase(FileUtils::getInstance()->fullPathForFilename(key));
}

void TextureCache::giveBackUndrawnPixels(unsigned requests)
{
    for (auto& [key, texture] : textures_) {
        // With requests = 5, a picture last asked for as request 5 qualifies and one asked for
        // again as request 6 does not. Textures without a request number are left alone.
        const auto asked = askedAt_.find(key);
        if (texture->hasUndrawnPixels() && !texture->isWanted() && asked != askedAt_.end() &&
            asked->second <= requests)
            texture->givePixelsBack();
    }
}

void TextureCache::releaseGLTextures()
{
    for (auto& [key, texture] : textures_)
        texture->releaseGLTexture();
}

} // namespace eng
