#pragma once
// Drawing tests: a fresh engine with a 768 × 1024 design view, the headless GL context, generated fixture
// images, and golden-image comparison.
//
// Goldens live in tests/drawing/golden/. Run with TOBBLE_UPDATE_GOLDENS=1 to (re)write them; a mismatch
// writes the picture that was drawn to <build>/drawing-out/<name>.png for a look.
#include "platform/base/AutoreleasePool.h"
#include "platform/base/Log.h"
#include "platform/base/Random.h"
#include "platform/engine/Director.h"
#include "platform/engine/GLView.h"
#include "platform/engine/Node.h"
#include "platform/engine/Scene.h"
#include "platform/files/FileUtils.h"
#include "platform/render/Image.h"
#include "platform/render/RenderTarget.h"
#include "platform/render/Renderer.h"
#include "platform/render/TextureCache.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <unistd.h>

#include <cstdlib>
#include <mutex>
#include <string>
#include <sys/stat.h>
#include <vector>

namespace drawingtest {

constexpr float kFrame = 1.0f / 60;

struct Rgba {
    int r, g, b, a;
};

inline Rgba pixel(const eng::Image& image, int x, int y)
{
    const uint32_t p = image.pixelRGBA(x, y);
    return {int(p >> 24), int((p >> 16) & 255), int((p >> 8) & 255), int(p & 255)};
}

inline ::testing::AssertionResult near(const Rgba& got, const Rgba& want, int tolerance = 3)
{
    if (std::abs(got.r - want.r) <= tolerance && std::abs(got.g - want.g) <= tolerance &&
        std::abs(got.b - want.b) <= tolerance && std::abs(got.a - want.a) <= tolerance)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "got (" << got.r << "," << got.g << "," << got.b << "," << got.a
                                         << ") want (" << want.r << "," << want.g << "," << want.b << "," << want.a
                                         << ")";
}

// Makes a solid or patterned image file in the fixture directory.
inline void writeImage(const std::string& path, int w, int h, const std::function<Rgba(int x, int y)>& colorAt)
{
    std::vector<uint8_t> px(std::size_t(w) * h * 4);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const Rgba c = colorAt(x, y);
            uint8_t* p = &px[(std::size_t(y) * w + x) * 4];
            p[0] = uint8_t(c.r), p[1] = uint8_t(c.g), p[2] = uint8_t(c.b), p[3] = uint8_t(c.a);
        }
    eng::RefPtr<eng::Image> image(new eng::Image());
    image->release();
    image->initWithRawData(std::move(px), w, h);
    image->saveToFile(path);
}

// One folder per test process: CTest runs the tests in parallel, and a fixture half rewritten by another
// process would be read as a broken file.
inline std::string fixtureDir()
{
    return std::string(TOBBLE_BINARY_DIR) + "/drawing-fixtures/" + std::to_string(::getpid()) + "/";
}

// The images the drawing tests load by name.
inline void writeFixtures()
{
    static std::once_flag once;
    std::call_once(once, [] {
        ::mkdir((std::string(TOBBLE_BINARY_DIR) + "/drawing-fixtures").c_str(), 0755);
        ::mkdir(fixtureDir().c_str(), 0755);
        // The folder goes with the process.
        static struct Remover {
            ~Remover() { std::filesystem::remove_all(fixtureDir()); }
        } remover;
        // 32×32 quarters: red top-left, green top-right, blue bottom-left, white bottom-right.
        writeImage(fixtureDir() + "quarters.png", 32, 32, [](int x, int y) -> Rgba {
            if (y < 16)
                return x < 16 ? Rgba{255, 0, 0, 255} : Rgba{0, 255, 0, 255};
            return x < 16 ? Rgba{0, 0, 255, 255} : Rgba{255, 255, 255, 255};
        });
        // 8×8 checker of grey and dark grey.
        writeImage(fixtureDir() + "checker.png", 8, 8, [](int x, int y) -> Rgba {
            return ((x / 4 + y / 4) % 2) ? Rgba{90, 90, 90, 255} : Rgba{200, 200, 200, 255};
        });
        writeImage(fixtureDir() + "white.png", 16, 16, [](int, int) -> Rgba { return {255, 255, 255, 255}; });
        writeImage(fixtureDir() + "red.png", 16, 16, [](int, int) -> Rgba { return {255, 0, 0, 255}; });
        writeImage(fixtureDir() + "green.png", 16, 16, [](int, int) -> Rgba { return {0, 255, 0, 255}; });
        // A soft round dot for particles.
        writeImage(fixtureDir() + "dot.png", 16, 16, [](int x, int y) -> Rgba {
            const float dx = x - 7.5f, dy = y - 7.5f;
            const float d = std::sqrt(dx * dx + dy * dy) / 8.0f;
            const int a = d >= 1 ? 0 : int((1 - d) * 255);
            return {255, 255, 255, a};
        });
        // A horizontal gradient 64×8 for the streak (u across, so it shows across the ribbon).
        writeImage(fixtureDir() + "stripe.png", 8, 8, [](int x, int) -> Rgba {
            return {255, 255, 255, x < 4 ? 255 : 128};
        });
    });
}

class DrawingTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        writeFixtures();
        director()->reset();
        view_ = eng::GLView::create("drawing");
        view_->setDesignResolutionSize(768, 1024, eng::ResolutionPolicy::EXACT_FIT);
        director()->setOpenGLView(view_);
        eng::FileUtils::getInstance()->setSearchPaths({fixtureDir()});
        eng::FileUtils::getInstance()->setWritablePath(std::string(TOBBLE_BINARY_DIR) + "/drawing-writable");
        eng::Random::seed(1);
        ASSERT_TRUE(eng::Renderer::getInstance()->ensureContext()) << "headless GL";
    }

    void TearDown() override
    {
        director()->reset();
        eng::TextureCache::getInstance()->removeAllTextures();
        eng::AutoreleasePool::instance().drain();
    }

    static eng::Director* director() { return eng::Director::getInstance(); }
    eng::GLView* view() const { return view_; }

    static void frames(int n)
    {
        for (int i = 0; i < n; ++i)
            director()->mainLoop(kFrame);
    }

    // Draws `node` (with its own transform, as a scene root would be) into a `w`×`h` picture cleared to
    // `clear`, and reads it back top row first.
    static eng::RefPtr<eng::Image> draw(eng::Node* node, int w, int h, eng::Color4F clear = eng::Color4F(0, 0, 0, 1))
    {
        eng::Renderer& r = *eng::Renderer::getInstance();
        eng::RefPtr<eng::RenderTarget> target = eng::RenderTarget::create(w, h);
        EXPECT_TRUE(r.pushRenderTarget(target, true, clear));
        node->visit(r, eng::AffineTransform::IDENTITY);
        eng::RefPtr<eng::Image> image = r.readPixels();
        r.popRenderTarget();
        return image;
    }

    // Compares `image` with the golden `name`.png: every channel within `tolerance`, except at most
    // `maxBadFraction` of the pixels (text edges may differ by a level or two between font library builds).
    static ::testing::AssertionResult matchesGolden(const eng::Image& image, const std::string& name,
                                                    int tolerance = 6, double maxBadFraction = 0.003)
    {
        const std::string golden = std::string(TOBBLE_SOURCE_DIR) + "/tests/drawing/golden/" + name + ".png";
        if (const char* update = std::getenv("TOBBLE_UPDATE_GOLDENS"); update && std::string(update) == "1") {
            image.saveToFile(golden);
            return ::testing::AssertionSuccess() << "golden written";
        }
        eng::RefPtr<eng::Image> want(new eng::Image());
        want->release();
        const std::string outDir = std::string(TOBBLE_BINARY_DIR) + "/drawing-out/";
        ::mkdir(outDir.c_str(), 0755);
        if (!want->initWithImageFile(golden)) {
            image.saveToFile(outDir + name + ".png");
            return ::testing::AssertionFailure() << "no golden " << golden << " (drawn picture in " << outDir << ")";
        }
        if (want->getWidth() != image.getWidth() || want->getHeight() != image.getHeight())
            return ::testing::AssertionFailure() << "size " << image.getWidth() << "x" << image.getHeight()
                                                 << " vs golden " << want->getWidth() << "x" << want->getHeight();
        std::size_t bad = 0;
        const auto& a = image.getData();
        const auto& b = want->getData();
        for (std::size_t i = 0; i < a.size(); i += 4)
            for (int c = 0; c < 4; ++c)
                if (std::abs(int(a[i + c]) - int(b[i + c])) > tolerance) {
                    ++bad;
                    break;
                }
        const std::size_t allowed = std::size_t(double(a.size() / 4) * maxBadFraction);
        if (bad > allowed) {
            image.saveToFile(outDir + name + ".png");
            return ::testing::AssertionFailure() << bad << " pixels differ from " << golden << " (allowed " << allowed
                                                 << "); drawn picture in " << outDir;
        }
        return ::testing::AssertionSuccess();
    }

private:
    eng::GLView* view_ = nullptr;
};

// Collects log lines while alive.
class LogCapture {
public:
    LogCapture()
    {
        previous_ = eng::setLogSink([this](eng::LogPriority, const std::string&, const std::string& line) {
            lines_.push_back(line);
        });
    }
    ~LogCapture() { eng::setLogSink(previous_); }
    bool contains(const std::string& text) const
    {
        for (const auto& l : lines_)
            if (l.find(text) != std::string::npos)
                return true;
        return false;
    }

private:
    std::vector<std::string> lines_;
    eng::LogSink previous_;
};

} // namespace drawingtest
