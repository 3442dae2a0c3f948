// The mutable texture: the five pixel formats, the bounds of a pixel read or write, the CPU copy against
// what was uploaded, and who owns the buffer.
#include "minigames/Texture2DMutable.h"
#include "platform/base/AutoreleasePool.h"
#include "platform/base/RefPtr.h"

#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <memory>

namespace {

using Format = Texture2DMutable::PixelFormat;
using Rgba = std::array<int, 4>;

// Exercises a texture whose pixels can be changed after creation, comparing three views of them:
// the raw CPU buffer, the colour read back from it and the pixels last uploaded. A write goes to
// the CPU buffer at once and shows in the uploaded pixels after apply(). The buffer itself travels
// through a unique_ptr passed by reference, so the ownership test can see whether it was taken,
// kept or swapped. Colours are turned into arrays of four ints here so that they compare and print
// as numbers.
Rgba rgba(const eng::Color4B& c)
{
    return {c.r, c.g, c.b, c.a};
}

// No frame loop runs here: the autoreleased textures go when each test drains the pool.
class Texture2DMutableTest : public ::testing::Test {
protected:
    void TearDown() override { eng::AutoreleasePool::instance().drain(); }
};

// A texture of `w` × `h` zero pixels of `format`.
eng::RefPtr<Texture2DMutable> texture(Format format, int w, int h)
{
    // Four bytes a pixel fit the widest format, so the same size serves the others: a 2 × 1 A8
    // texture gets 8 bytes and uses 2. The trailing () zeroes them, and the cast makes the product
    // a size_t.
    std::unique_ptr<uint8_t[]> data(new uint8_t[std::size_t(w) * h * 4]());
    eng::RefPtr<Texture2DMutable> t(Texture2DMutable::create());
    // EXPECT rather than ASSERT, because ASSERT returns without a value and this helper has to
    // return one.
    EXPECT_TRUE(t->initWithData(data, format, w, h, eng::Size(float(w), float(h))));
    return t;
}

TEST_F(Texture2DMutableTest, EachFormatStoresAndReadsItsOwnLayout)
{
    struct Case {
        const char* what;
        Format format;
        eng::Color4B written;
        uint32_t stored; // the element as a little-endian number: one byte, a 16-bit word or four bytes
        Rgba read;
    };
    // In RGBA4444, 128 keeps its high nibble 8 and reads back as 0x88 = 136. In RGB565 white, 31
    // << 3 gives 248 and 63 << 2 gives 252, while the alpha of 7 has no place and reads as 255. In
    // RGB5A1, 16, 32 and 64 lose three bits and are stored as 2, 4 and 8.
    const Case kCases[] = {
        {"RGBA8888 keeps the bytes in order", Format::RGBA8888, {1, 2, 3, 4}, 0x04030201, {1, 2, 3, 4}},
        {"RGBA4444 keeps the high nibbles, reads them doubled", Format::RGBA4444, {255, 128, 0, 255}, 0xF80F,
         {255, 136, 0, 255}},
        {"RGB565 white is 0xFFFF and reads with the low bits 0", Format::RGB565, {255, 255, 255, 7}, 0xFFFF,
         {248, 252, 248, 255}},
        {"RGB5A1 sets bit 0 for any alpha above 0", Format::RGB5A1, {16, 32, 64, 1}, (2 << 11) | (4 << 6) | (8 << 1) | 1,
         {16, 32, 64, 255}},
        {"RGB5A1 alpha 0 clears bit 0", Format::RGB5A1, {248, 0, 0, 0}, 31 << 11, {248, 0, 0, 0}},
        {"A8 keeps the alpha alone and reads white", Format::A8, {10, 20, 30, 40}, 40, {255, 255, 255, 40}},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.what);
        eng::RefPtr<Texture2DMutable> t = texture(c.format, 2, 1);
        // The fractions are dropped, so (1.9, 0.5) is column 1 of row 0.
        ASSERT_TRUE(t->setPixelAt(eng::Vec2(1.9f, 0.5f), c.written));
        const int bytes = eng::Texture2D::bytesPerPixel(c.format);
        uint32_t stored = 0;
        // Pixel 1 starts one pixel's bytes into the buffer. The number was zeroed first, so with a
        // one- or two-byte format its upper bytes stay 0 and it equals the table's value on a
        // little-endian machine.
        std::memcpy(&stored, t->getTexData() + bytes, std::size_t(bytes));
        EXPECT_EQ(stored, c.stored);
        EXPECT_EQ(rgba(t->pixelAt(eng::Vec2(1, 0))), c.read);
        EXPECT_EQ(rgba(t->pixelAt(eng::Vec2(0, 0))), rgba(t->pixelAt(eng::Vec2(0.5f, 0.5f)))) << "pixel 0 untouched";
    }
}

TEST_F(Texture2DMutableTest, PointsOutsideTheTextureReadTransparentBlackAndWriteNothing)
{
    eng::RefPtr<Texture2DMutable> t = texture(Format::RGBA8888, 4, 3);
    // Marks the four corners with 9s, so a read at the edge can be told from both an untouched
    // pixel and a refused read, which are all zeros.
    for (float x : {0.0f, 3.0f})
        for (float y : {0.0f, 2.0f})
            t->setPixelAt(eng::Vec2(x, y), eng::Color4B(9, 9, 9, 9));
    struct Case {
        const char* what;
        eng::Vec2 point;
        bool inside;
    };
    const Case kCases[] = {
        {"x = width - 0.5 is the last column", {3.5f, 0}, true},
        {"y = height - 0.5 is the last row", {0, 2.5f}, true},
        {"x = width is outside", {4, 0}, false},
        {"y = height is outside", {0, 3}, false},
        {"x = -0.5 is outside although it truncates to 0", {-0.5f, 0}, false},
        {"y = -0.5 is outside", {0, -0.5f}, false},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.what);
        // The read comes before the write, which would replace the 9s. The two inside cases hit
        // different corners, (3, 0) and (0, 2), so neither disturbs the other.
        EXPECT_EQ(rgba(t->pixelAt(c.point)), c.inside ? (Rgba{9, 9, 9, 9}) : (Rgba{0, 0, 0, 0}));
        EXPECT_EQ(t->setPixelAt(c.point, eng::Color4B(1, 1, 1, 1)), c.inside);
    }
    // The refused writes went nowhere: column 0 (where x = -0.5 truncates) keeps its colour.
    EXPECT_EQ(rgba(t->pixelAt(eng::Vec2(0, 0))), (Rgba{9, 9, 9, 9}));
    // A pixel away from the corners still has its initial zeros.
    EXPECT_EQ(rgba(t->pixelAt(eng::Vec2(1, 1))), (Rgba{0, 0, 0, 0}));
}

TEST_F(Texture2DMutableTest, ChangesShowOnlyAfterApplyWithOneUploadEach)
{
    eng::RefPtr<Texture2DMutable> t = texture(Format::RGBA4444, 2, 2);
    EXPECT_EQ(t->getUploadCount(), 1u) << "initialisation uploads once";
    t->setPixelAt(eng::Vec2(1, 1), eng::Color4B(255, 128, 0, 255));
    t->setPixelAt(eng::Vec2(0, 1), eng::Color4B(255, 255, 255, 255));
    EXPECT_EQ(rgba(t->pixelAt(eng::Vec2(1, 1))), (Rgba{255, 136, 0, 255})) << "the CPU copy changed";
    // The reference is kept across apply(), so the same name shows the old pixels before it and
    // the new ones after. Uploaded pixels are expanded to four bytes whatever the format: pixel
    // (1, 1) of a 2 × 2 texture is number 3 and starts at byte 12, and pixel (0, 1) is number 2
    // and starts at byte 8.
    const auto& shown = t->getUploadedPixels();
    EXPECT_EQ((Rgba{shown[12], shown[13], shown[14], shown[15]}), (Rgba{0, 0, 0, 0})) << "not shown yet";
    EXPECT_EQ(t->getUploadCount(), 1u);

    t->apply();
    EXPECT_EQ(t->getUploadCount(), 2u) << "two writes, one upload";
    EXPECT_EQ((Rgba{shown[12], shown[13], shown[14], shown[15]}), (Rgba{255, 136, 0, 255}));
    EXPECT_EQ((Rgba{shown[8], shown[9], shown[10], shown[11]}), (Rgba{255, 255, 255, 255}));
}

TEST_F(Texture2DMutableTest, TheBufferIsTakenOnlyOnSuccessAndSwappedBack)
{
    struct Case {
        const char* what;
        int w, h;
        eng::Size content;
    };
    const Case kRefused[] = {
        {"content wider than the pixels", 4, 2, {5, 2}},
        {"content lower than the pixels", 4, 2, {4, 1}},
        {"no pixels", 0, 2, {0, 2}},
    };
    for (const Case& c : kRefused) {
        SCOPED_TRACE(c.what);
        // 4 × 2 pixels of RGBA8888 need 32 bytes, so 64 are ample and the refusals come from the
        // sizes passed.
        std::unique_ptr<uint8_t[]> data(new uint8_t[64]());
        const uint8_t* mine = data.get();
        eng::RefPtr<Texture2DMutable> t(Texture2DMutable::create());
        EXPECT_FALSE(t->initWithData(data, Format::RGBA8888, c.w, c.h, c.content));
        EXPECT_EQ(data.get(), mine) << "the caller keeps its buffer";
        EXPECT_EQ(t->getTexData(), nullptr);
        EXPECT_EQ(rgba(t->pixelAt(eng::Vec2(0, 0))), (Rgba{0, 0, 0, 0}));
        EXPECT_FALSE(t->setPixelAt(eng::Vec2(0, 0), eng::Color4B()));
        // With no buffer to send, apply() returns without counting an upload.
        t->apply();
        EXPECT_EQ(t->getUploadCount(), 0u);
        std::unique_ptr<uint8_t[]> other(new uint8_t[64]());
        EXPECT_FALSE(t->setTexData(other)) << "nothing to swap with";
        EXPECT_NE(other, nullptr);
    }

    std::unique_ptr<uint8_t[]> data(new uint8_t[16]());
    const uint8_t* first = data.get();
    eng::RefPtr<Texture2DMutable> t(Texture2DMutable::create());
    ASSERT_TRUE(t->initWithData(data, Format::RGBA8888, 2, 2, eng::Size(2, 2)));
    EXPECT_EQ(data, nullptr) << "taken over, not copied";
    EXPECT_EQ(t->getTexData(), first);
    std::unique_ptr<uint8_t[]> again(new uint8_t[16]());
    EXPECT_FALSE(t->initWithData(again, Format::RGBA8888, 2, 2, eng::Size(2, 2))) << "initialised once";
    EXPECT_NE(again, nullptr);

    std::unique_ptr<uint8_t[]> second(new uint8_t[16]());
    second[0] = 77;
    // Noted before the call, because afterwards `second` holds the other buffer.
    const uint8_t* secondAddress = second.get();
    ASSERT_TRUE(t->setTexData(second));
    EXPECT_EQ(second.get(), first) << "the old buffer comes back to the caller";
    EXPECT_EQ(t->getTexData(), secondAddress);
    // No apply() is needed to see the 77: pixelAt reads the CPU buffer, and the swapped one is in
    // use at once.
    EXPECT_EQ(t->pixelAt(eng::Vec2(0, 0)).r, 77);
}

} // namespace
