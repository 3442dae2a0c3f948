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
    // The same, for a picture decoded only while wanted (Texture2D::initOnDemand), as a frame animation's
    // frames are: a PNG not cached yet is not decoded until wanted. An ordinary cached picture is returned
    // as it is; a picture that is no PNG is decoded at once.
    Texture2D* addImageOnDemand(const std::string& path);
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
    // How many times a picture has been asked for (addImage, addImageOnDemand) so far.
    unsigned getRequestCount() const { return requests_; }
    // Gives back the pixels of cached pictures decoded ahead and still not drawn, last asked for within the
    // first `requests` requests and not wanted by an animation (Texture2D::givePixelsBack): they will be
    // decoded again if ever drawn. The director calls it when a scene leaves, with the count before the new
    // top scene was made, so the pictures that scene asked for keep theirs.
    void giveBackUndrawnPixels(unsigned requests);

    ~TextureCache();

private:
    TextureCache();
    Texture2D* load(const std::string& path, bool onDemand);

    std::unordered_map<std::string, RefPtr<Texture2D>> textures_;
    std::unordered_map<std::string, unsigned> askedAt_; // by key: the request that last asked for it
    unsigned requests_ = 0;
    std::unique_ptr<ImageDecodeQueue> decoder_; // made on the first PNG
};

} // namespace eng
