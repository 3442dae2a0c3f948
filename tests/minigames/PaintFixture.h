#pragma once
// The colouring book's tests: canvases built from small pages drawn as text (so a test shows the page it
// fills), and the book itself opened over the living room.
//
// A page is rows of characters, top row first as it would be seen: '#' outline black, '.' paper white,
// ' ' transparent, 'g' grey (79, 79, 79), 'r' dark red (80, 0, 0). The canvas counts y up from the bottom
// row, so the character at column x of row r stands at canvas (x, rows - 1 - r).
#include "MiniGameFixture.h"

#include "minigames/PaintView.h"
#include "minigames/SpriteFloodFill.h"
#include "minigames/Texture2DMutable.h"
#include "platform/base/RefPtr.h"
#include "platform/engine/Sprite.h"
#include "platform/render/Image.h"
#include "platform/render/Texture2D.h"

#include <array>
#include <string>
#include <vector>

namespace paint_test {

using Rgba = std::array<int, 4>;

inline Rgba rgba(const eng::Color4B& c)
{
    return {c.r, c.g, c.b, c.a};
}

constexpr Rgba kOutline{0, 0, 0, 255};
constexpr Rgba kPaper{255, 255, 255, 255};
constexpr Rgba kShownPaper{255, 255, 255, 0};

inline std::vector<uint8_t> pixelsOf(const std::vector<std::string>& rows)
{
    std::vector<uint8_t> px;
    for (const std::string& row : rows)
        for (char c : row) {
            Rgba p{255, 255, 255, 255};
            switch (c) {
            case '#': p = {0, 0, 0, 255}; break;
            case ' ': p = {0, 0, 0, 0}; break;
            case 'g': p = {79, 79, 79, 255}; break;
            case 'r': p = {80, 0, 0, 255}; break;
            default: break;
            }
            for (int v : p)
                px.push_back(uint8_t(v));
        }
    return px;
}

class PaintTest : public MiniGameTest {
protected:
    // A page sprite showing `rows` (autoreleased).
    static eng::Sprite* pageOf(const std::vector<std::string>& rows)
    {
        eng::RefPtr<eng::Texture2D> texture(new eng::Texture2D());
        texture->release();
        texture->initWithData(pixelsOf(rows).data(), int(rows.front().size()), int(rows.size()));
        return eng::Sprite::createWithTexture(texture);
    }

    // A fully transparent picture file: the page alone decides the areas.
    std::string noPicture()
    {
        const std::string path = h().dataDir() + "no_picture.png";
        eng::RefPtr<eng::Image> image(new eng::Image());
        image->release();
        image->initWithRawData(std::vector<uint8_t>(4, 0), 1, 1);
        image->saveToFile(path);
        return path;
    }

    // A canvas built from `rows`, not in any scene.
    eng::RefPtr<SpriteFloodFill> canvasOf(const std::vector<std::string>& rows)
    {
        eng::RefPtr<SpriteFloodFill> canvas(SpriteFloodFill::create());
        canvas->createTexture(pageOf(rows), noPicture());
        return canvas;
    }

    // The shown colour of canvas pixel (x, y): what the texture's last upload holds there.
    static Rgba shownAt(SpriteFloodFill* canvas, int x, int y)
    {
        const auto& px = canvas->getDisplayTexture()->getUploadedPixels();
        const std::size_t i = (std::size_t(y) * canvas->getPageWidth() + x) * 4;
        return {px[i], px[i + 1], px[i + 2], px[i + 3]};
    }

    static unsigned uploads(SpriteFloodFill* canvas) { return canvas->getDisplayTexture()->getUploadCount(); }

    // Taps canvas pixel (x, y) at its centre.
    static void fillAt(SpriteFloodFill* canvas, int x, int y)
    {
        canvas->fillFromPoint(eng::Vec2(float(x) + 0.5f, float(y) + 0.5f), eng::Color4B());
    }

    // Opens the book and lets its entry slides and spins end.
    PaintView* openSettled()
    {
        PaintView* book = open<PaintView>();
        h().stepSeconds(1.5);
        h().clearRecords();
        return book;
    }
};

} // namespace paint_test
