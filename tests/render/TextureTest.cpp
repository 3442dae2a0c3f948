// Textures: pixel formats widened to RGBA8, and the cache dropping what nothing else holds.
#include "platform/base/AutoreleasePool.h"
#include "platform/render/Texture2D.h"
#include "platform/render/TextureCache.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

namespace {

using namespace eng;
using PF = Texture2D::PixelFormat;

// Each row feeds one pixel through the converter. Two-byte formats are given low byte first, so
// {0x0F, 0xF8} is 0xF80F with nibbles F, 8, 0, F, which gives 255, 136, 0, 255. In RGB565, 31
// shifted left by 3 is 248 and 63 shifted left by 2 is 252. In RGB5A1, 0x003E has its blue bits 1
// to 5 set and bit 0 clear, so blue is 248 and alpha 0.
TEST(Texture2D, PixelFormatsWidenToRGBA8)
{
    struct Case {
        const char* what;
        PF format;
        std::vector<uint8_t> bytes; // one pixel
        uint8_t want[4];
    } const cases[] = {
        {"RGBA8888 copies", PF::RGBA8888, {1, 2, 3, 4}, {1, 2, 3, 4}},
        {"RGBA4444 0xF80F: nibbles × 17", PF::RGBA4444, {0x0F, 0xF8}, {255, 136, 0, 255}},
        {"RGB565 0xFFFF: shifted, low bits 0", PF::RGB565, {0xFF, 0xFF}, {248, 252, 248, 255}},
        {"RGB5A1 bit 0 set: alpha 255", PF::RGB5A1, {0x01, 0xF8}, {248, 0, 0, 255}},
        {"RGB5A1 bit 0 clear: alpha 0", PF::RGB5A1, {0x3E, 0x00}, {0, 0, 248, 0}},
        {"A8: white with that alpha", PF::A8, {40}, {255, 255, 255, 40}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Must hold before the upload, which gets a bare pointer and no length.
        ASSERT_EQ(c.bytes.size(), std::size_t(Texture2D::bytesPerPixel(c.format)));
        Texture2D t;
        ASSERT_TRUE(t.initWithData(c.bytes.data(), c.format, 1, 1));
        EXPECT_EQ(std::memcmp(t.getUploadedPixels().data(), c.want, 4), 0)
            << int(t.getUploadedPixels()[0]) << "," << int(t.getUploadedPixels()[1]) << ","
            << int(t.getUploadedPixels()[2]) << "," << int(t.getUploadedPixels()[3]);
    }
}

TEST(Texture2D, UpdatesCountAsUploadsAndOutOfBoundsOnesAreIgnored)
{
    const uint8_t px[16] = {};
    Texture2D t;
    ASSERT_TRUE(t.initWithData(px, 2, 2));
    EXPECT_EQ(t.getUploadCount(), 1u);
    const uint8_t red[4] = {255, 0, 0, 255};
    // Pixel (1,1) of a texture 2 wide starts at byte (1 * 2 + 1) * 4 = 12, the red byte checked
    // below.
    t.updateWithData(red, 1, 1, 1, 1);
    EXPECT_EQ(t.getUploadCount(), 2u);
    EXPECT_EQ(t.getUploadedPixels()[12], 255);
    // Valid x values are 0 and 1, so x = 2 is the first column outside.
    t.updateWithData(red, 2, 0, 1, 1);
    EXPECT_EQ(t.getUploadCount(), 2u) << "outside: ignored";
    EXPECT_FALSE(t.initWithData(nullptr, PF::A8, 1, 1));
}

TEST(TextureCache, RemoveUnusedKeepsTexturesInUse)
{
    TextureCache& cache = *TextureCache::getInstance();
    // The cache is one shared instance, so entries left by another test would upset the counts
    // below.
    cache.removeAllTextures();
    const uint8_t px[4] = {1, 2, 3, 4};
    RefPtr<Texture2D> used(new Texture2D());
    // Gives up the reference from new, so that the RefPtr holds the texture until the cache adds
    // its own.
    used->release();
    used->initWithData(px, 1, 1);
    auto* unused = new Texture2D();
    unused->initWithData(px, 1, 1);
    cache.addTexture("used", used);
    cache.addTexture("unused", unused);
    unused->release(); // the cache holds the only reference
    EXPECT_EQ(cache.getTextureCount(), 2u);
    cache.removeUnusedTextures();
    // Looked up by key because the raw pointer may no longer be used once the cache has let go.
    EXPECT_EQ(cache.getTextureForKey("unused"), nullptr);
    EXPECT_EQ(cache.getTextureForKey("used"), used.get());
    cache.removeTexture(used);
    EXPECT_EQ(cache.getTextureCount(), 0u);
}

} // namespace
