#pragma once
// A texture that keeps a CPU copy of its pixels: single pixels are read and changed on the CPU and the whole
// copy is shown in one step by apply(). Until then the GPU side keeps showing the last upload.
// Addressing: pixel (x, y) is element y × width + x of the buffer; row 0 is the texture's first row (what an
// unflipped sprite shows at the top). Game thread only: apply and initWithData upload.
#include "platform/base/Color.h"
#include "platform/base/Size.h"
#include "platform/base/Vec2.h"
#include "platform/render/Texture2D.h"

#include <cstdint>
#include <memory>

class Texture2DMutable : public eng::Texture2D {
public:
    // A new empty texture (autoreleased); nullptr when it cannot be allocated.
    static Texture2DMutable* create();
    // An empty texture: no buffer, nothing uploaded.
    Texture2DMutable();
    // Frees the buffer, then the base texture.
    ~Texture2DMutable() override;

    // The kept buffer, or nullptr before a successful initWithData.
    virtual uint8_t* getTexData() const;
    // Puts `buffer` in place of the kept one and hands the kept one back in `buffer` (nothing is freed). The
    // new buffer must hold width × height pixels of the texture's format. False, `buffer` untouched, when the
    // texture holds no buffer or `buffer` is null.
    virtual bool setTexData(std::unique_ptr<uint8_t[]>& buffer);

    // Uploads the `width` × `height` pixels of `format` in `data` and, on success, takes the buffer over
    // (`data` is left empty). False, and the caller keeps its buffer, when the data is null, a size is not
    // positive, the format is unknown, `contentSize` differs from the pixel size or the texture was
    // initialised already.
    bool initWithData(std::unique_ptr<uint8_t[]>& data, PixelFormat format, int width, int height,
                      const eng::Size& contentSize);

    // The colour at `point`; transparent black (0, 0, 0, 0) without a buffer or outside the texture
    // (x < 0, y < 0, x >= width or y >= height, tested before truncation).
    eng::Color4B pixelAt(const eng::Vec2& point) const;
    // Writes one pixel of the CPU copy (the GPU side changes at apply); false without a buffer or outside.
    bool setPixelAt(const eng::Vec2& point, const eng::Color4B& color);
    // Uploads the whole buffer, one upload; nothing without a buffer.
    void apply();

    // The format the buffer is kept in.
    PixelFormat getPixelFormat() const { return format_; }

private:
    // The element index of `point`, or -1 when there is no buffer or the point is outside.
    long indexOf(const eng::Vec2& point) const;

    std::unique_ptr<uint8_t[]> data_;
    PixelFormat format_ = PixelFormat::RGBA8888;
    int width_ = 0;
    int height_ = 0;
};
