#pragma once
#include "platform/base/Color.h"
#include "platform/base/RefPtr.h"
#include "platform/base/Size.h"
#include "platform/engine/Node.h"
#include "platform/render/BlendFunc.h"

#include <string>
#include <vector>

namespace eng {

class Texture2D;

enum class TextHAlignment { LEFT, CENTER, RIGHT };
enum class TextVAlignment { TOP, CENTER, BOTTOM };

// A font file and size for Label::createWithTTF.
struct TTFConfig {
    std::string fontFilePath;
    float fontSize = 12;
    TTFConfig() = default;
    TTFConfig(const std::string& file, float size) : fontFilePath(file), fontSize(size) {}
};

// A line or box of text. Every font name maps to DejaVu Sans Bold (SDL2_ttf); a .ttf file that the asset
// search paths find is used as it is. The text is measured as soon as it changes (no GL needed, so layouts
// and hit boxes work headless) and rasterised only when drawn.
//
// Content size: the dimensions when set (a dimension of 0 takes the text's extent on that axis), else the
// rendered text's size. With a width set, lines wrap at spaces (a word wider than the box breaks between
// characters); '\n' always breaks. Anchor (0.5, 0.5); colour and opacity cascade. Drawn colour = text colour
// × displayed colour, alpha = text alpha × displayed opacity. Game thread only.
class Label : public Node {
public:
    // An empty label in the system font at size 12.
    static Label* create();
    // `text` in the system font `font` (any name) at `fontSize`, boxed in `dimensions` (zero: no box).
    // nullptr only when the font file cannot be opened.
    static Label* createWithSystemFont(const std::string& text, const std::string& font, float fontSize,
                                       const Size& dimensions = Size::ZERO,
                                       TextHAlignment hAlignment = TextHAlignment::LEFT,
                                       TextVAlignment vAlignment = TextVAlignment::TOP);
    // `text` in the font file `fontFile` (DejaVu Sans Bold when the file is not found) at `fontSize`.
    static Label* createWithTTF(const std::string& text, const std::string& fontFile, float fontSize,
                                const Size& dimensions = Size::ZERO,
                                TextHAlignment hAlignment = TextHAlignment::LEFT,
                                TextVAlignment vAlignment = TextVAlignment::TOP);
    // As above from a config; `maxLineWidth` > 0 wraps at that width.
    static Label* createWithTTF(const TTFConfig& config, const std::string& text,
                                TextHAlignment hAlignment = TextHAlignment::LEFT, int maxLineWidth = 0);

    bool init() override;
    Label();
    ~Label() override;

    // The text (UTF-8).
    void setString(const std::string& text);
    const std::string& getString() const { return text_; }
    // Number of characters (UTF-8 code points).
    int getStringLength() const;

    // Font name (any name gives DejaVu Sans Bold) and size in points (one point = one design unit).
    void setSystemFontName(const std::string& font);
    const std::string& getSystemFontName() const { return fontName_; }
    void setSystemFontSize(float size);
    float getSystemFontSize() const { return fontSize_; }
    void setTTFConfig(const TTFConfig& config);
    TTFConfig getTTFConfig() const { return TTFConfig(fontName_, fontSize_); }

    // Text fill colour (default opaque white); the node colour tints on top of it.
    void setTextColor(const Color4B& color);
    const Color4B& getTextColor() const { return textColor_; }

    // Box size; zero on an axis means "fit the text" on that axis.
    void setDimensions(float width, float height);
    const Size& getDimensions() const { return dimensions_; }
    void setWidth(float width) { setDimensions(width, dimensions_.height); }
    void setHeight(float height) { setDimensions(dimensions_.width, height); }
    void setMaxLineWidth(float width) { setDimensions(width, dimensions_.height); }

    // Alignment of the lines inside the box.
    void setAlignment(TextHAlignment hAlignment);
    void setAlignment(TextHAlignment hAlignment, TextVAlignment vAlignment);
    void setHorizontalAlignment(TextHAlignment hAlignment);
    void setVerticalAlignment(TextVAlignment vAlignment);
    TextHAlignment getHorizontalAlignment() const { return hAlignment_; }
    TextVAlignment getVerticalAlignment() const { return vAlignment_; }

    // Effects are not drawn; kept so game code can call them.
    void enableOutline(const Color4B& color, int size = -1) {}
    void enableShadow(const Color4B& color = Color4B(0, 0, 0, 128), const Size& offset = Size(2, -2), int blur = 0) {}
    void enableGlow(const Color4B& color) {}
    void disableEffect() {}
    void setLineBreakWithoutSpace(bool breakWithoutSpace) {}

    // The lines as laid out (after wrapping).
    const std::vector<std::string>& getLines() const { return lines_; }
    // Height of one line in design units.
    float getLineHeight() const { return lineHeight_; }

    void setBlendFunc(const BlendFunc& blend) { blend_ = blend; }
    const BlendFunc& getBlendFunc() const { return blend_; }

    // The rasterised text (made now if it is out of date); nullptr for an empty text.
    Texture2D* getTexture();

    void draw(Renderer& renderer, const AffineTransform& nodeToWorld) override;

private:
    bool initWithFont(const std::string& text, const std::string& font, float size, const Size& dimensions,
                      TextHAlignment h, TextVAlignment v);
    void layout();
    void rasterise();

    std::string text_;
    std::string fontName_ = "Arial";
    float fontSize_ = 12;
    Size dimensions_;
    TextHAlignment hAlignment_ = TextHAlignment::LEFT;
    TextVAlignment vAlignment_ = TextVAlignment::TOP;
    Color4B textColor_ = Color4B::WHITE;
    BlendFunc blend_ = BlendFunc::ALPHA_NON_PREMULTIPLIED;

    std::vector<std::string> lines_;
    std::vector<int> lineWidths_;
    float lineHeight_ = 0;
    Size textSize_;
    RefPtr<Texture2D> texture_;
    bool textureDirty_ = true;
};

} // namespace eng
