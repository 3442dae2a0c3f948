#include "platform/render/Texture2D.h"

#include "platform/render/Image.h"

#include <GLES2/gl2.h>

#include <algorithm>
#include <cstring>

namespace eng {

Texture2D::Texture2D() = default;

Texture2D::~Texture2D()
{
    releaseGLTexture();
}

bool Texture2D::initWithImage(const Image& image)
{
    if (image.getWidth() <= 0 || image.getHeight() <= 0)
        return false;
    return initWithData(image.getData().data(), image.getWidth(), image.getHeight());
}

bool Texture2D::initWithData(const uint8_t* rgba, int width, int height)
{
    if (!rgba || width <= 0 || height <= 0)
        return false;
    pixels_.assign(rgba, rgba + std::size_t(width) * height * 4);
    width_ = width;
    height_ = height;
    ++uploads_;
    glDirty_ = true;
    dirtyY0_ = 0;
    dirtyY1_ = height;
    return true;
}

void Texture2D::updateWithData(const uint8_t* rgba, int x, int y, int width, int height)
{
    if (!rgba || width <= 0 || height <= 0 || x < 0 || y < 0 || x + width > width_ || y + height > height_)
        return;
    for (int row = 0; row < height; ++row)
        std::memcpy(&pixels_[(std::size_t(y + row) * width_ + x) * 4], rgba + std::size_t(row) * width * 4,
                    std::size_t(width) * 4);
    ++uploads_;
    if (!glDirty_) {
        dirtyY0_ = y;
        dirtyY1_ = y + height;
    } else {
        dirtyY0_ = std::min(dirtyY0_, y);
        dirtyY1_ = std::max(dirtyY1_, y + height);
    }
    glDirty_ = true;
}

unsigned Texture2D::getGLName()
{
    if (width_ == 0 || height_ == 0)
        return 0;
    const bool fresh = glName_ == 0;
    if (fresh) {
        GLuint name = 0;
        glGenTextures(1, &name);
        glName_ = name;
    }
    if (fresh || glDirty_) {
        glBindTexture(GL_TEXTURE_2D, glName_);
        glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
        const GLint filter = linear_ ? GL_LINEAR : GL_NEAREST;
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
        if (fresh || (dirtyY0_ == 0 && dirtyY1_ == height_)) {
            glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, width_, height_, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels_.data());
        } else {
            // Rows are stored top first, and GL row 0 is our row 0: the renderer maps v accordingly.
            glTexSubImage2D(GL_TEXTURE_2D, 0, 0, dirtyY0_, width_, dirtyY1_ - dirtyY0_, GL_RGBA, GL_UNSIGNED_BYTE,
                            &pixels_[std::size_t(dirtyY0_) * width_ * 4]);
        }
        glDirty_ = false;
    }
    return glName_;
}

void Texture2D::releaseGLTexture()
{
    if (glName_ != 0) {
        GLuint name = glName_;
        glDeleteTextures(1, &name);
        glName_ = 0;
    }
    glDirty_ = true;
    dirtyY0_ = 0;
    dirtyY1_ = height_;
}

} // namespace eng
