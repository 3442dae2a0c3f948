/*
 * Holds pictures as RGBA8 and moves them between CPU memory, GL and their source file. The init
 * methods only record a size with pixels or a source; getGLName does the upload later and then
 * frees the CPU copy. Code that needs pixels first collects a pending decode, and restorePixels
 * brings them back from GL or the file when they are gone. A GL name counts only while
 * glGeneration_ equals the renderer's context generation. Live textures form a linked list, so
 * releaseAllGLTextures can rescue pictures held only by GL; it has to run while their context is
 * still current.
 */
#include "platform/render/Texture2D.h"

#include "platform/render/Image.h"
#include "platform/render/Renderer.h"

#include <GLES2/gl2.h>

#include <algorithm>
#include <cstring>

namespace eng {

int Texture2D::bytesPerPixel(PixelFormat format)
{
    switch (format) {
    case PixelFormat::RGBA8888: return 4;
    case PixelFormat::A8: return 1;
    // The remaining formats all pack a pixel into one 16-bit word.
    default: return 2;
    }
}

void Texture2D::convertToRGBA8888(const void* src, PixelFormat format, std::size_t count, uint8_t* dst)
{
    const auto* bytes = static_cast<const uint8_t*>(src);
    for (std::size_t i = 0; i < count; ++i, dst += 4) {
        uint16_t w = 0;
        // The word is copied with memcpy because src need not be aligned for 16-bit reads.
        if (bytesPerPixel(format) == 2)
            std::memcpy(&w, bytes + i * 2, 2);
        switch (format) {
        case PixelFormat::RGBA8888:
            std::memcpy(dst, bytes + i * 4, 4);
            break;
        case PixelFormat::RGBA4444:
            // Multiplying by 17 spreads 0-15 over the full 0-255: the word 0xF80A becomes 255,
            // 136, 0, 170.
            dst[0] = uint8_t(((w >> 12) & 0xF) * 17);
            dst[1] = uint8_t(((w >> 8) & 0xF) * 17);
            dst[2] = uint8_t(((w >> 4) & 0xF) * 17);
            dst[3] = uint8_t((w & 0xF) * 17);
            break;
        case PixelFormat::RGB5A1:
            // The shift leaves the low bits zero, so a full 5-bit field gives 31 << 3 = 248, not
            // 255.
            dst[0] = uint8_t(((w >> 11) & 0x1F) << 3);
            dst[1] = uint8_t(((w >> 6) & 0x1F) << 3);
            dst[2] = uint8_t(((w >> 1) & 0x1F) << 3);
            dst[3] = (w & 1) ? 255 : 0;
            break;
        case PixelFormat::RGB565:
            dst[0] = uint8_t(((w >> 11) & 0x1F) << 3);
            dst[1] = uint8_t(((w >> 5) & 0x3F) << 2);
            dst[2] = uint8_t((w & 0x1F) << 3);
            dst[3] = 255;
            break;
        case PixelFormat::A8:
            dst[0] = dst[1] = dst[2] = 255;
            dst[3] = bytes[i];
            break;
        }
    }
}

bool Texture2D::initWithData(const void* data, PixelFormat format, int width, int height)
{
    if (!data || width <= 0 || height <= 0)
        return false;
    // Widening the first factor makes the whole product std::size_t, so a large picture does not
    // overflow int.
    std::vector<uint8_t> rgba(std::size_t(width) * height * 4);
    convertToRGBA8888(data, format, std::size_t(width) * height, rgba.data());
    return initWithData(rgba.data(), width, height);
}

void Texture2D::updateWithData(const void* data, PixelFormat format, int x, int y, int width, int height)
{
    if (!data || width <= 0 || height <= 0)
        return;
    std::vector<uint8_t> rgba(std::size_t(width) * height * 4);
    convertToRGBA8888(data, format, std::size_t(width) * height, rgba.data());
    updateWithData(rgba.data(), x, y, width, height);
}

namespace {

// Every live texture, so the ones only GL holds can be read back before their context goes. Game thread.
Texture2D* g_liveTextures = nullptr;

bool allOpaque(const uint8_t* rgba, std::size_t count)
{
    // The AND stays 255 only if every alpha is 255; a single 254 clears a bit for good. A count of
    // zero yields true.
    uint8_t all = 255;
    for (std::size_t i = 0; i < count; ++i)
        all &= rgba[i * 4 + 3];
    return all == 255;
}

} // namespace

Texture2D::Texture2D()
{
    // The new texture goes in at the head, so neither adding nor removing one has to search the
    // list.
    nextLive_ = g_liveTextures;
    if (nextLive_)
        nextLive_->prevLive_ = this;
    g_liveTextures = this;
}

Texture2D::~Texture2D()
{
    deleteGLName();
    // Only the head has no predecessor, so in that case the list start itself moves on.
    if (prevLive_)
        prevLive_->nextLive_ = nextLive_;
    else
        g_liveTextures = nextLive_;
    if (nextLive_)
        nextLive_->prevLive_ = prevLive_;
}

void Texture2D::releaseAllGLTextures()
{
    for (Texture2D* t = g_liveTextures; t; t = t->nextLive_)
        t->releaseGLTexture();
}

bool Texture2D::initWithImage(const Image& image)
{
    if (image.getWidth() <= 0 || image.getHeight() <= 0)
        return false;
    return initWithData(image.getData().data(), image.getWidth(), image.getHeight());
}

bool Texture2D::initWithImage(Image&& image, const std::string& sourceFile)
{
    const int w = image.getWidth(), h = image.getHeight();
    if (w <= 0 || h <= 0 || image.getData().size() != std::size_t(w) * h * 4)
        return false;
    takePixels(std::move(image.getData()), w, h);
    image.initWithRawData({}, 0, 0);
    // Set after takePixels, which clears the source file along with every other origin of the
    // picture.
    sourceFile_ = sourceFile;
    return true;
}

bool Texture2D::initWithImageFile(const std::string& path)
{
    Image image;
    return image.initWithImageFile(path) && initWithImage(std::move(image), path);
}

bool Texture2D::initWithDecode(ImageDecodeQueue::Pending decode, int width, int height,
                               const std::string& path)
{
    if (!decode.valid() || width <= 0 || height <= 0)
        return false;
    expectPixels(width, height, path);
    decode_ = std::move(decode);
    return true;
}

// Clears both decode_ and onDemandDecoder_, so initWithDecode and initOnDemand set theirs after
// this call. The picture counts as not opaque until its pixels are known.
void Texture2D::expectPixels(int width, int height, const std::string& path)
{
    decode_ = {};
    // Swapping with an empty vector frees the memory, which clear() would keep as capacity.
    std::vector<uint8_t>().swap(pixels_);
    onDemandDecoder_ = nullptr;
    width_ = width;
    height_ = height;
    sourceFile_ = path;
    opaque_ = false;
    ++uploads_;
    glDirty_ = true;
    dirtyY0_ = 0;
    dirtyY1_ = height;
}

// Const, with mutable members, so that read-only getters can finish a decode too. take() uses the
// result up, and the reset makes later calls return at once.
void Texture2D::collectDecode() const
{
    if (!decode_.valid())
        return;
    ImageDecodeQueue::Decoded decoded = decode_.take();
    decode_ = {};
    // A size other than the promised one counts as a failure, since callers may already have used
    // it. With the size at zero, getGLName returns 0 and updateWithData rejects every rectangle.
    if (!decoded.ok || decoded.width != width_ || decoded.height != height_) {
        // The decoder logged why; the texture stays empty rather than showing garbage.
        width_ = height_ = 0;
        return;
    }
    pixels_ = std::move(decoded.rgba);
    opaque_ = allOpaque(pixels_.data(), std::size_t(width_) * height_);
}

const std::vector<uint8_t>& Texture2D::getUploadedPixels() const
{
    collectDecode();
    return pixels_;
}

bool Texture2D::isOpaque()
{
    collectDecode();
    // Once GL has the picture, opaque_ was already worked out from its pixels, so only a picture
    // with no copy at all is decoded here.
    if (isOnDemand() && pixels_.empty() && glName_ == 0)
        restorePixels();
    return opaque_;
}

bool Texture2D::initOnDemand(ImageDecodeQueue* decoder, int width, int height, const std::string& path)
{
    if (!decoder || width <= 0 || height <= 0)
        return false;
    expectPixels(width, height, path);
    onDemandDecoder_ = decoder;
    return true;
}

void Texture2D::wantPixels()
{
    // The count rises even for ordinary pictures, but only the step from 0 to 1 can queue a
    // decode. isDecoded also covers a pending one, so the file is not queued twice.
    if (wanted_++ == 0 && isOnDemand() && !isDecoded())
        decode_ = onDemandDecoder_->decode(sourceFile_);
}

void Texture2D::unwantPixels()
{
    // With two wants, the first unwant leaves 1 and changes nothing; the second gives the pixels
    // back. The first test keeps a surplus call from driving the count negative.
    if (wanted_ > 0 && --wanted_ == 0 && isOnDemand())
        givePixelsBack();
}

void Texture2D::keepDecoded()
{
    if (!isOnDemand())
        return;
    // The decode is queued before the decoder pointer is cleared, as it needs it. From then on
    // unwantPixels no longer drops the picture.
    if (!isDecoded())
        decode_ = onDemandDecoder_->decode(sourceFile_);
    onDemandDecoder_ = nullptr;
}

bool Texture2D::givePixelsBack()
{
    if (sourceFile_.empty())
        return false;
    decode_ = {};
    std::vector<uint8_t>().swap(pixels_);
    deleteGLName();
    glName_ = 0;
    glDirty_ = true;
    dirtyY0_ = 0;
    dirtyY1_ = height_;
    return true;
}

bool Texture2D::initWithData(const uint8_t* rgba, int width, int height)
{
    if (!rgba || width <= 0 || height <= 0)
        return false;
    takePixels(std::vector<uint8_t>(rgba, rgba + std::size_t(width) * height * 4), width, height);
    return true;
}

void Texture2D::takePixels(std::vector<uint8_t>&& rgba, int width, int height)
{
    // A decode left pending would later replace the new pixels in collectDecode.
    decode_ = {};
    onDemandDecoder_ = nullptr;
    pixels_ = std::move(rgba);
    width_ = width;
    height_ = height;
    sourceFile_.clear();
    opaque_ = allOpaque(pixels_.data(), std::size_t(width) * height);
    ++uploads_;
    glDirty_ = true;
    dirtyY0_ = 0;
    dirtyY1_ = height;
}

void Texture2D::updateWithData(const uint8_t* rgba, int x, int y, int width, int height)
{
    // A decode collected after the edit would overwrite it, and a failed one changes the size
    // checked below.
    collectDecode();
    if (!rgba || width <= 0 || height <= 0 || x < 0 || y < 0 || x + width > width_ || y + height > height_)
        return;
    // An update can only take opacity away: an opaque patch may leave see-through pixels
    // elsewhere, and finding out would mean scanning the whole picture.
    if (!allOpaque(rgba, std::size_t(width) * height))
        opaque_ = false;
    ++uploads_;
    if (pixels_.empty() && glName_ != 0 && glGeneration_ == Renderer::getContextGeneration() &&
        Renderer::getInstance()->ensureContext()) {
        // Only GL has the picture: the rectangle goes straight there.
        glBindTexture(GL_TEXTURE_2D, glName_);
        glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
        glTexSubImage2D(GL_TEXTURE_2D, 0, x, y, width, height, GL_RGBA, GL_UNSIGNED_BYTE, rgba);
        sourceFile_.clear(); // the file no longer holds this picture
        onDemandDecoder_ = nullptr;
        return;
    }
    // A patch needs the whole picture around it; when none can be had, the rest starts as
    // transparent black.
    if (pixels_.empty() && !restorePixels())
        pixels_.assign(std::size_t(width_) * height_ * 4, 0);
    // Cleared only now, because restorePixels above may still have to read the file.
    sourceFile_.clear();
    onDemandDecoder_ = nullptr;
    for (int row = 0; row < height; ++row)
        std::memcpy(&pixels_[(std::size_t(y + row) * width_ + x) * 4], rgba + std::size_t(row) * width * 4,
                    std::size_t(width) * 4);
    if (!glDirty_) {
        dirtyY0_ = y;
        dirtyY1_ = y + height;
    } else {
        // Updates not yet uploaded merge into one span: rows [2, 5) and then [10, 12) become [2,
        // 12), with the untouched rows between sent as well.
        dirtyY0_ = std::min(dirtyY0_, y);
        dirtyY1_ = std::max(dirtyY1_, y + height);
    }
    glDirty_ = true;
}

bool Texture2D::restorePixels()
{
    collectDecode();
    if (!pixels_.empty())
        return true;
    if (glName_ != 0 && glGeneration_ == Renderer::getContextGeneration()) {
        // Read back through a throw-away framebuffer; texture row 0 is our top row, so no flip.
        GLint previous = 0;
        // The binding is saved and put back, so drawing under way keeps going to its own target.
        glGetIntegerv(GL_FRAMEBUFFER_BINDING, &previous);
        GLuint fbo = 0;
        glGenFramebuffers(1, &fbo);
        glBindFramebuffer(GL_FRAMEBUFFER, fbo);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, glName_, 0);
        if (glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE) {
            pixels_.resize(std::size_t(width_) * height_ * 4);
            glPixelStorei(GL_PACK_ALIGNMENT, 1);
            glReadPixels(0, 0, width_, height_, GL_RGBA, GL_UNSIGNED_BYTE, pixels_.data());
        }
        glBindFramebuffer(GL_FRAMEBUFFER, GLuint(previous));
        glDeleteFramebuffers(1, &fbo);
        return !pixels_.empty();
    }
    if (!sourceFile_.empty()) {
        Image image;
        // The size must still match, because width_ and height_ index these pixels from here on.
        if (image.initWithImageFile(sourceFile_) && image.getWidth() == width_ && image.getHeight() == height_) {
            pixels_ = std::move(image.getData());
            opaque_ = allOpaque(pixels_.data(), std::size_t(width_) * height_);
            return true;
        }
    }
    return false;
}

unsigned Texture2D::getGLName()
{
    // Comes before the size check, since a failed decode sets the size to zero.
    collectDecode();
    if (width_ == 0 || height_ == 0)
        return 0;
    if (glName_ != 0 && glGeneration_ != Renderer::getContextGeneration()) {
        // Made on a context that is gone: forget the name, upload again.
        glName_ = 0;
        glDirty_ = true;
    }
    // A fresh name has no storage yet, so it needs the whole picture through glTexImage2D; a
    // sub-image upload would fail.
    const bool fresh = glName_ == 0;
    if (fresh && pixels_.empty() && !restorePixels())
        return 0;
    if (fresh) {
        GLuint name = 0;
        glGenTextures(1, &name);
        glName_ = name;
        glGeneration_ = Renderer::getContextGeneration();
    }
    if (fresh || glDirty_) {
        glBindTexture(GL_TEXTURE_2D, glName_);
        glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
        // A filter change only sets glDirty_, so it gets here with pixels_ empty and reaches GL
        // without a new upload.
        const GLint filter = linear_ ? GL_LINEAR : GL_NEAREST;
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
        // GLES 2 samples textures whose sides are not powers of two only with clamped edges and no
        // mipmaps.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
        if (!pixels_.empty()) {
            if (fresh || (dirtyY0_ == 0 && dirtyY1_ == height_)) {
                glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, width_, height_, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                             pixels_.data());
            } else {
                // Rows are stored top first, and GL row 0 is our row 0: the renderer maps v accordingly.
                glTexSubImage2D(GL_TEXTURE_2D, 0, 0, dirtyY0_, width_, dirtyY1_ - dirtyY0_, GL_RGBA,
                                GL_UNSIGNED_BYTE, &pixels_[std::size_t(dirtyY0_) * width_ * 4]);
            }
            std::vector<uint8_t>().swap(pixels_); // GL has the picture now
        }
        glDirty_ = false;
    }
    return glName_;
}

void Texture2D::releaseGLTexture()
{
    // Only a picture with neither CPU pixels nor a file has to be saved from GL; the others can be
    // rebuilt later.
    if (pixels_.empty() && sourceFile_.empty())
        restorePixels();
    deleteGLName();
    glName_ = 0;
    glDirty_ = true;
    dirtyY0_ = 0;
    dirtyY1_ = height_;
}

void Texture2D::deleteGLName()
{
    // After a context change the same number may name another texture, so a stale name is left
    // alone. glName_ itself keeps its value, and callers that go on using the texture zero it.
    if (glName_ != 0 && glGeneration_ == Renderer::getContextGeneration()) {
        GLuint name = glName_;
        glDeleteTextures(1, &name);
    }
}

} // namespace eng
