#pragma once
#include <map>
#include <string>
#include <utility>

typedef struct _TTF_Font TTF_Font;

namespace eng {

// Opened SDL2_ttf fonts by (file, pixel size). Every font name the game uses ("Arial Rounded MT Bold",
// "Debussy", ...) maps to DejaVu Sans Bold; a name that ends in ".ttf" and is found through the asset search
// paths (or as a path) is used as it is. Game thread only.
class FontCache {
public:
    static FontCache* getInstance();

    // The font file that `name` maps to ("" when not even the default font exists).
    std::string resolveFontFile(const std::string& name) const;
    // The font for `name` at `size` points (rounded, at least 1); nullptr, with one log line naming the file,
    // when it cannot be opened. Kept open for the process.
    TTF_Font* getFont(const std::string& name, float size);

    // The file every non-.ttf name maps to.
    static constexpr const char* kDefaultFontFile = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";

private:
    std::map<std::pair<std::string, int>, TTF_Font*> fonts_;
    bool initialised_ = false;
    bool initFailed_ = false;
};

} // namespace eng
