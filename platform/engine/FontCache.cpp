/*
 * Maps font names to files and opens each file once per point size. getFont starts SDL_ttf on
 * first use, resolves the name, then looks for the file and rounded size in the cache before it
 * opens anything. Failures are remembered too: neither a failed start nor a font that could not be
 * opened is tried or logged again.
 */
#include "platform/engine/FontCache.h"

#include "platform/base/Log.h"
#include "platform/files/FileUtils.h"

#include <SDL2/SDL_ttf.h>

#include <cmath>
#include <sys/stat.h>

namespace eng {
namespace {

bool endsWithTtf(const std::string& name)
{
    // Keeps the substr start below from wrapping around on short names.
    if (name.size() < 4)
        return false;
    std::string ext = name.substr(name.size() - 4);
    for (char& c : ext)
        c = char(std::tolower(static_cast<unsigned char>(c)));
    return ext == ".ttf";
}

bool fileExists(const std::string& path)
{
    struct stat st{};
    return !path.empty() && ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

} // namespace

FontCache* FontCache::getInstance()
{
    // Never destroyed: fonts stay open until the process ends (TTF_Quit order is not worth managing).
    static FontCache* cache = new FontCache();
    return cache;
}

std::string FontCache::resolveFontFile(const std::string& name) const
{
    if (endsWithTtf(name)) {
        // A path that exists as given wins over the asset search paths.
        if (fileExists(name))
            return name;
        const std::string full = FileUtils::getInstance()->fullPathForFilename(name);
        if (fileExists(full))
            return full;
    }
    return fileExists(kDefaultFontFile) ? kDefaultFontFile : "";
}

TTF_Font* FontCache::getFont(const std::string& name, float size)
{
    if (!initialised_ && !initFailed_) {
        // A nonzero TTF_WasInit means the library is already running, so it is not started again.
        if (TTF_WasInit() == 0 && TTF_Init() != 0) {
            logTagged(LogPriority::Error, "font", "SDL_ttf cannot start: %s", TTF_GetError());
            initFailed_ = true;
        } else {
            initialised_ = true;
        }
    }
    if (!initialised_)
        return nullptr;
    const std::string file = resolveFontFile(name);
    // Size 12.5 becomes 13 and 0.3 becomes 1.
    const int points = std::max(1, int(std::lround(size)));
    // The key holds the resolved file, not the name, so names that fall back to the default share
    // one font per size.
    const auto key = std::make_pair(file, points);
    if (auto it = fonts_.find(key); it != fonts_.end())
        return it->second;
    TTF_Font* font = file.empty() ? nullptr : TTF_OpenFont(file.c_str(), points);
    if (!font)
        logTagged(LogPriority::Error, "font", "cannot open font \"%s\" for \"%s\": %s", file.c_str(), name.c_str(),
                  TTF_GetError());
    fonts_[key] = font;
    return font;
}

} // namespace eng
