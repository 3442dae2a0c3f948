#pragma once
#include "platform/base/Ref.h"
#include "platform/base/Size.h"
#include "platform/render/ImageDecodeQueue.h"

#include <cstddef>
#include <cstdint>
#include <future>
#include <string>
#include <vector>

namespace eng {

class Image;

// A picture the renderer can draw. Its pixels wait on the CPU until the first GL use (headless runs never
// touch GL until something asks for pixels) and are dropped once GL has them: the GL copy is the only one.
// A texture made from a background decode knows its size at once and takes its pixels when first needed.
// A picture made from a file is read from the file again when a new context needs it; any other is read
// back from GL before its context goes. An on-demand picture (a frame animation's) is decoded only while some
// animation wants it and gives its pixels back, CPU and GL copies alike, once none does; any picture its file
// holds can be told to give its pixels back, and is decoded again when next used. What is drawn changes only
// through `initWith…` and `updateWithData` (an upload); a caller that edits pixels on the CPU keeps its own
// copy.
class Texture2D : public Ref {
public:
    // Layouts of pixel data handed to initWithData / updateWithData; everything is kept and uploaded as RGBA8.
    // 2-byte formats are 16-bit words in native byte order, bit 0 the least significant.
    enum class PixelFormat {
        RGBA8888, // bytes r, g, b, a
        RGBA4444, // r bits 12-15, g 8-11, b 4-7, a 0-3; each field n widens to n × 17
        RGB5A1,   // r bits 11-15, g 6-10, b 1-5 (each << 3), a = bit 0 ? 255 : 0
        RGB565,   // r bits 11-15 << 3, g 5-10 << 2, b 0-4 << 3, a 255
        A8,       // one byte of alpha; colour white
    };
    // Bytes per pixel of `format`.
    static int bytesPerPixel(PixelFormat format);
    // Converts `count` pixels of `format` at `src` to RGBA8 at `dst` (4 × count bytes).
    static void convertToRGBA8888(const void* src, PixelFormat format, std::size_t count, uint8_t* dst);

    Texture2D();
    ~Texture2D() override;

    // Takes the pixels of `image`; false when the image is empty.
    bool initWithImage(const Image& image);
    // Takes the pixels of `image` without copying them (the image is left empty); false when it is empty.
    // `sourceFile`: the full path the picture was decoded from, read again when a new context needs it.
    bool initWithImage(Image&& image, const std::string& sourceFile = "");
    // Decodes the image file at the full path `path`, remembered so a later context can read it again;
    // false (logged) when it cannot be decoded.
    bool initWithImageFile(const std::string& path);
    // A `width`×`height` picture from the file at `path` that `decode` is decoding: its pixels are waited for
    // when first needed (drawing, reading, updating, opacity). A failed decode leaves an empty texture.
    bool initWithDecode(ImageDecodeQueue::Pending decode, int width, int height, const std::string& path);
    // A `width`×`height` picture of the PNG file at `path` that is decoded only while wanted: wantPixels
    // queues its decode on `decoder` (which must outlive the texture), and once nobody wants it any more it
    // gives its pixels back, CPU and GL copies alike. Drawn while nobody wants it, it is decoded on the spot.
    // False when the size is not positive or `decoder` is null.
    bool initOnDemand(ImageDecodeQueue* decoder, int width, int height, const std::string& path);
    // Whether the picture is decoded only while wanted (initOnDemand, and not kept since).
    bool isOnDemand() const { return onDemandDecoder_ != nullptr; }
    // Says the picture is about to be drawn: an on-demand picture with nothing decoded is queued for
    // decoding. Each call is matched by one unwantPixels.
    void wantPixels();
    // Takes back one wantPixels; an on-demand picture nobody wants any more gives its pixels back.
    void unwantPixels();
    // Ends the on-demand mode: the picture is decoded in the background now unless it is already at hand,
    // and stays like any other (used when a node asks for the file as an ordinary picture).
    void keepDecoded();
    // Drops the decoded pixels, a pending decode and the GL copy of a picture its file still holds; the
    // next use decodes the file again. False, keeping everything, for a picture no file holds.
    bool givePixelsBack();
    // True while the picture is at hand: decoded (or being decoded) on the CPU, or on GL.
    bool isDecoded() const { return glName_ != 0 || !pixels_.empty() || decode_.valid(); }
    // Whether some wantPixels is not taken back yet.
    bool isWanted() const { return wanted_ > 0; }
    // True when decoded pixels wait on the CPU (or a decode is pending) and GL has no copy yet: decoded
    // ahead, not drawn.
    bool hasUndrawnPixels() const { return glName_ == 0 && (!pixels_.empty() || decode_.valid()); }

    // Takes `width`×`height` RGBA8 pixels, top row first; false when the data is too short.
    bool initWithData(const uint8_t* rgba, int width, int height);
    // Takes `width`×`height` pixels of `format`, top row first; false when the data is null or the size is
    // not positive.
    bool initWithData(const void* data, PixelFormat format, int width, int height);
    // Uploads a sub-rectangle (top-left origin) of new pixels; ignored when it lies outside the texture.
    void updateWithData(const uint8_t* rgba, int x, int y, int width, int height);
    // Same, from pixels of `format`.
    void updateWithData(const void* data, PixelFormat format, int x, int y, int width, int height);

    int getPixelsWide() const { return width_; }
    int getPixelsHigh() const { return height_; }
    // Size in design units (one unit per pixel).
    Size getContentSize() const { return Size(float(width_), float(height_)); }
    // The pixels waiting on the CPU for GL, top row first; empty once GL has them.
    const std::vector<uint8_t>& getUploadedPixels() const;
    // Counts uploads, so tests can tell whether a CPU edit reached the texture.
    unsigned getUploadCount() const { return uploads_; }
    // True when every pixel is fully opaque (alpha 255), so drawing it at full opacity needs no blending.
    // An on-demand picture not decoded yet is decoded for it (it is asked for when about to be drawn).
    bool isOpaque();

    // Whether the pixels are premultiplied by alpha (false: loaded files are straight alpha).
    bool hasPremultipliedAlpha() const { return false; }
    // Linear (default) or nearest filtering.
    void setAntiAliasTexParameters() { linear_ = true; glDirty_ = true; }
    void setAliasTexParameters() { linear_ = false; glDirty_ = true; }
    bool isLinear() const { return linear_; }

    // The GL texture name on the current context, uploading pending pixels first. Render thread only;
    // needs a current GL context (the renderer guarantees one while drawing).
    unsigned getGLName();
    // Forgets the GL name (e.g. when the context goes away) keeping the picture; the next getGLName uploads
    // again. Needs the texture's context current when the picture is only on GL (it is read back).
    void releaseGLTexture();
    // releaseGLTexture on every live texture (before the current context goes away).
    static void releaseAllGLTextures();

private:
    // Makes the texture a `width`×`height` picture of the file `path` whose pixels come later, and schedules
    // its upload.
    void expectPixels(int width, int height, const std::string& path);
    // Sets the picture to `rgba` (width × height × 4 bytes, taken over) and schedules its upload.
    void takePixels(std::vector<uint8_t>&& rgba, int width, int height);
    // Brings the picture back to the CPU: read back from GL while its name lives, else from the source file.
    // False when neither can be had.
    bool restorePixels();
    // Deletes the GL name when it belongs to the current context.
    void deleteGLName();
    // Takes the pixels of a background decode, waiting for it when it is not done.
    void collectDecode() const;

    mutable std::vector<uint8_t> pixels_;
    mutable ImageDecodeQueue::Pending decode_;
    std::string sourceFile_;
    mutable int width_ = 0;
    mutable int height_ = 0;
    unsigned uploads_ = 0;
    unsigned glName_ = 0;
    unsigned glGeneration_ = 0; // the context generation glName_ belongs to
    bool glDirty_ = true;
    bool linear_ = true;
    mutable bool opaque_ = false;
    ImageDecodeQueue* onDemandDecoder_ = nullptr; // set while on demand
    int wanted_ = 0;                              // wantPixels calls not yet taken back
    // Live textures, for releaseAllGLTextures.
    Texture2D* prevLive_ = nullptr;
    Texture2D* nextLive_ = nullptr;
    // Dirty rows [dirtyY0, dirtyY1) of a partial update, for a sub-image upload.
    int dirtyY0_ = 0, dirtyY1_ = 0;
};

} // namespace eng
