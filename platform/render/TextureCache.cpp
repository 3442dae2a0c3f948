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
    if (path.empty())
        return nullptr;
    const std::string full = FileUtils::getInstance()->fullPathForFilename(path);
    const std::string& key = full.empty() ? path : full;
    if (auto it = textures_.find(key); it != textures_.end())
        return it->second.get();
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
        if (!texture->initWithDecode(decoder_->decode(full), width, height, full))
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
        if (it->second->getReferenceCount() == 1)
            it = textures_.erase(it);
        else
            ++it;
    }
}

void TextureCache::removeTexture(Texture2D* texture)
{
    for (auto it = textures_.begin(); it != textures_.end();) {
        if (it->second.get() == texture)
            it = textures_.erase(it);
        else
            ++it;
    }
}

void TextureCache::removeTextureForKey(const std::string& key)
{
    textures_.erase(key);
    textures_.erase(FileUtils::getInstance()->fullPathForFilename(key));
}

void TextureCache::releaseGLTextures()
{
    for (auto& [key, texture] : textures_)
        texture->releaseGLTexture();
}

} // namespace eng
