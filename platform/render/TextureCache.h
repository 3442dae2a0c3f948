#pragma once
#include "platform/base/RefPtr.h"
#include "platform/render/ImageDecodeQueue.h"
#include "platform/render/Texture2D.h"

#include <memory>
#include <string>
#include <unordered_map>

namespace eng {

// Textures by file, loaded once. Game thread only.
class TextureCache {
public:
    static TextureCache* getInstance();

    // The texture of the image file `path` (a full path, or a name resolved through FileUtils);
    // nullptr and one log line naming the file when it cannot be loaded. The cache keeps it alive.
    Texture2D* addImage(const std::string& path);
    // The cached texture under `key`, or nullptr.
    Texture2D* getTextureForKey(const std::string& key) const;
    // Caches `texture` under `key` (replacing an older one).
    void addTexture(const std::string& key, Texture2D* texture);
    // Drops every texture (their GL names go with them when nothing else holds them).
    void removeAllTextures();
    // Drops the textures nothing but the cache holds (textures in use stay cached).
    void removeUnusedTextures();
    // Drops `texture` / the texture under `key` from the cache.
    void removeTexture(Texture2D* texture);
    void removeTextureForKey(const std::string& key);
    // Number of cached textures.
    std::size_t getTextureCount() const { return textures_.size(); }
    // Drops every texture's GL name, keeping the pictures (a lost or replaced GL context).
    void releaseGLTextures();

    ~TextureCache();

private:
    TextureCache();

    std::unordered_map<std::string, RefPtr<Texture2D>> textures_;
    std::unique_ptr<ImageDecodeQueue> decoder_; // made on the first PNG
};

} // namespace eng
