#pragma once
#include "platform/base/Ref.h"
#include "platform/base/Size.h"

#include <cstdint>
#include <vector>

namespace eng {

class Image;

// A picture the renderer can draw. It keeps the pixels of its last upload on the CPU so it can be
// (re)created on a GL context lazily: headless runs never touch GL until something asks for pixels.
// What is drawn changes only through `initWith…` and `updateWithData` (an upload), never by editing
// a CPU copy elsewhere.
class Texture2D : public Ref {
public:
    Texture2D();
    ~Texture2D() override;

    // Takes the pixels of `image`; false when the image is empty.
    bool initWithImage(const Image& image);
    // Takes `width`×`height` RGBA8 pixels, top row first; false when the data is too short.
    bool initWithData(const uint8_t* rgba, int width, int height);
    // Uploads a sub-rectangle (top-left origin) of new pixels; ignored when it lies outside the texture.
    void updateWithData(const uint8_t* rgba, int x, int y, int width, int height);

    int getPixelsWide() const { return width_; }
    int getPixelsHigh() const { return height_; }
    // Size in design units (one unit per pixel).
    Size getContentSize() const { return Size(float(width_), float(height_)); }
    // The pixels of the last upload, top row first.
    const std::vector<uint8_t>& getUploadedPixels() const { return pixels_; }
    // Counts uploads, so tests can tell whether a CPU edit reached the texture.
    unsigned getUploadCount() const { return uploads_; }

    // Whether the pixels are premultiplied by alpha (false: loaded files are straight alpha).
    bool hasPremultipliedAlpha() const { return false; }
    // Linear (default) or nearest filtering.
    void setAntiAliasTexParameters() { linear_ = true; glDirty_ = true; }
    void setAliasTexParameters() { linear_ = false; glDirty_ = true; }
    bool isLinear() const { return linear_; }

    // The GL texture name on the current context, uploading pending pixels first. Render thread only;
    // needs a current GL context (the renderer guarantees one while drawing).
    unsigned getGLName();
    // Forgets the GL name (e.g. when the context goes away); the next getGLName uploads again.
    void releaseGLTexture();

private:
    std::vector<uint8_t> pixels_;
    int width_ = 0;
    int height_ = 0;
    unsigned uploads_ = 0;
    unsigned glName_ = 0;
    bool glDirty_ = true;
    bool linear_ = true;
    // Dirty rows [dirtyY0, dirtyY1) of a partial update, for a sub-image upload.
    int dirtyY0_ = 0, dirtyY1_ = 0;
};

} // namespace eng
