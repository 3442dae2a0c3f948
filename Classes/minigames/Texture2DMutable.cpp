/*
 * Keeps a texture's pixels in memory next to the uploaded copy, so that single pixels can be read
 * and changed. initWithData uploads the buffer and then takes it over; pixelAt and setPixelAt work
 * on that memory, both finding the pixel through indexOf. Changes reach the uploaded texture only
 * when apply is called, so many edits can share one upload.
 */
#include "minigames/Texture2DMutable.h"

#include <cstring>
#include <new>

namespace {

// Copying the bytes avoids reading them through a uint16_t pointer, which aliasing and alignment
// rules forbid. The word is in the machine's own byte order, as in writeWord.
uint16_t readWord(const uint8_t* at)
{
    uint16_t word;
    std::memcpy(&word, at, 2);
    return word;
}

void writeWord(uint8_t* at, unsigned word)
{
    const auto w = static_cast<uint16_t>(word);
    std::memcpy(at, &w, 2);
}

bool knownFormat(Texture2DMutable::PixelFormat format)
{
    using F = Texture2DMutable::PixelFormat;
    switch (format) {
    case F::RGBA8888:
    case F::RGBA4444:
    case F::RGB5A1:
    case F::RGB565:
    case F::A8: return true;
    }
    return false;
}

} // namespace

Texture2DMutable* Texture2DMutable::create()
{
    auto* texture = new (std::nothrow) Texture2DMutable();
    if (texture)
        texture->autorelease();
    return texture;
}

Texture2DMutable::Texture2DMutable() = default;

Texture2DMutable::~Texture2DMutable() = default;

// The texture keeps ownership. The pointer is null until initWithData succeeds, and after
// setTexData an earlier pointer refers to the buffer handed back to the caller.
uint8_t* Texture2DMutable::getTexData() const
{
    return data_.get();
}

// Swaps the buffers, so the caller's pointer ends up owning the old pixels. The size is not
// checked: the new buffer must hold width × height pixels in the current format. Nothing is
// uploaded until apply.
bool Texture2DMutable::setTexData(std::unique_ptr<uint8_t[]>& buffer)
{
    if (!data_ || !buffer)
        return false;
    data_.swap(buffer);
    return true;
}

bool Texture2DMutable::initWithData(std::unique_ptr<uint8_t[]>& data, PixelFormat format, int width, int height,
                                    const eng::Size& contentSize)
{
    // Bounds are tested against the content size and rows are indexed by the pixel width: a content size
    // that differs would let a point inside the bounds address past the buffer.
    if (data_ || !data || width <= 0 || height <= 0 || !knownFormat(format) ||
        contentSize.width != float(width) || contentSize.height != float(height))
        return false;
    const bool uploaded = format == PixelFormat::RGBA8888
                              ? Texture2D::initWithData(data.get(), width, height)
                              : Texture2D::initWithData(static_cast<const void*>(data.get()), format, width, height);
    if (!uploaded)
        return false;
    // Ownership moves only after a successful upload; on any failure the caller still holds its
    // buffer. A filled data_ also makes a second initWithData return false.
    data_ = std::move(data);
    format_ = format;
    width_ = width;
    height_ = height;
    return true;
}

// Returns a pixel index, not a byte offset, or -1 outside the texture. Fractions are cut off: with
// a width of 10, (2.9, 1.2) gives 1 × 10 + 2 = 12. Negative values are refused before the cast to
// unsigned.
long Texture2DMutable::indexOf(const eng::Vec2& point) const
{
    if (!data_ || point.x < 0 || point.y < 0 || point.x >= float(width_) || point.y >= float(height_))
        return -1;
    return long(unsigned(point.y)) * width_ + long(unsigned(point.x));
}

eng::Color4B Texture2DMutable::pixelAt(const eng::Vec2& point) const
{
    const long i = indexOf(point);
    if (i < 0)
        return eng::Color4B(0, 0, 0, 0);
    const uint8_t* p = data_.get() + std::size_t(i) * std::size_t(bytesPerPixel(format_));
    switch (format_) {
    case PixelFormat::RGBA8888: return eng::Color4B(p[0], p[1], p[2], p[3]);
    case PixelFormat::RGBA4444: {
        const unsigned w = readWord(p);
        // Multiplying by 17 spreads 4 bits over the full range: 15 becomes 255 and 8 becomes 136.
        return eng::Color4B(uint8_t(((w >> 12) & 0xF) * 17), uint8_t(((w >> 8) & 0xF) * 17),
                            uint8_t(((w >> 4) & 0xF) * 17), uint8_t((w & 0xF) * 17));
    }
    case PixelFormat::RGB5A1: {
        const unsigned w = readWord(p);
        // The shift leaves the low bits zero, so a full 5-bit channel of 31 reads back as 248, not
        // 255.
        return eng::Color4B(uint8_t(((w >> 11) & 0x1F) << 3), uint8_t(((w >> 6) & 0x1F) << 3),
                            uint8_t(((w >> 1) & 0x1F) << 3), (w & 1) ? 255 : 0);
    }
    case PixelFormat::RGB565: {
        const unsigned w = readWord(p);
        return eng::Color4B(uint8_t(((w >> 11) & 0x1F) << 3), uint8_t(((w >> 5) & 0x3F) << 2),
                            uint8_t((w & 0x1F) << 3), 255);
    }
    case PixelFormat::A8: return eng::Color4B(255, 255, 255, p[0]);
    }
    return eng::Color4B(0, 0, 0, 0);
}

// Channels lose their low bits in the 16-bit formats, so pixelAt may return another colour than
// was set: in RGBA4444 a red of 200 is stored as 12 and reads back as 204.
bool Texture2DMutable::setPixelAt(const eng::Vec2& point, const eng::Color4B& c)
{
    const long i = indexOf(point);
    if (i < 0)
        return false;
    uint8_t* p = data_.get() + std::size_t(i) * std::size_t(bytesPerPixel(format_));
    switch (format_) {
    case PixelFormat::RGBA8888:
        p[0] = c.r, p[1] = c.g, p[2] = c.b, p[3] = c.a;
        return true;
    case PixelFormat::RGBA4444:
        writeWord(p, unsigned(c.r >> 4) << 12 | unsigned(c.g >> 4) << 8 | unsigned(c.b >> 4) << 4 | (c.a >> 4));
        return true;
    case PixelFormat::RGB5A1:
        // One bit of alpha: any value but 0 is stored as 1 and reads back as 255.
        writeWord(p, unsigned(c.r >> 3) << 11 | unsigned(c.g >> 3) << 6 | unsigned(c.b >> 3) << 1 | (c.a ? 1 : 0));
        return true;
    case PixelFormat::RGB565:
        writeWord(p, unsigned(c.r >> 3) << 11 | unsigned(c.g >> 2) << 5 | (c.b >> 3));
        return true;
    // Only alpha is stored; pixelAt reports the colour as white.
    case PixelFormat::A8: p[0] = c.a; return true;
    }
    return false;
}

void Texture2DMutable::apply()
{
    if (!data_)
        return;
    // The RGBA8 path only copies; other formats are widened to RGBA8 on the way.
    if (format_ == PixelFormat::RGBA8888)
        updateWithData(data_.get(), 0, 0, width_, height_);
    else
        updateWithData(static_cast<const void*>(data_.get()), format_, 0, 0, width_, height_);
}
