#include "platform/render/Image.h"

#include "platform/base/Log.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>
#include <png.h>

#include <cctype>
#include <cstring>

namespace eng {

namespace {

bool endsWithPng(const std::string& path)
{
    if (path.size() < 4)
        return false;
    std::string ext = path.substr(path.size() - 4);
    for (char& c : ext)
        c = char(std::tolower(static_cast<unsigned char>(c)));
    return ext == ".png";
}

// Decodes a PNG straight into `out` as RGBA8 (any bit depth, palette or grey widened); false when libpng
// cannot read it.
bool decodePng(const std::string& path, std::vector<uint8_t>& out, int& width, int& height)
{
    png_image png;
    std::memset(&png, 0, sizeof png);
    png.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_file(&png, path.c_str()))
        return false;
    png.format = PNG_FORMAT_RGBA;
    std::vector<uint8_t> pixels(PNG_IMAGE_SIZE(png));
    if (!png_image_finish_read(&png, nullptr, pixels.data(), 0, nullptr)) {
        png_image_free(&png);
        return false;
    }
    width = int(png.width);
    height = int(png.height);
    out = std::move(pixels);
    return true;
}

} // namespace

bool Image::initWithPngFile(const std::string& path)
{
    if (decodePng(path, data_, width_, height_))
        return true;
    logTagged(LogPriority::Warn, "image", "cannot decode PNG \"%s\"", path.c_str());
    return false;
}

bool Image::readPngSize(const std::string& path, int& width, int& height)
{
    if (!endsWithPng(path))
        return false;
    png_image png;
    std::memset(&png, 0, sizeof png);
    png.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_file(&png, path.c_str()))
        return false;
    width = int(png.width);
    height = int(png.height);
    png_image_free(&png);
    return width > 0 && height > 0;
}

bool Image::initWithImageFile(const std::string& path)
{
    if (endsWithPng(path) && decodePng(path, data_, width_, height_))
        return true;
    SDL_Surface* loaded = IMG_Load(path.c_str());
    if (!loaded) {
        logTagged(LogPriority::Warn, "image", "cannot load image \"%s\": %s", path.c_str(), IMG_GetError());
        return false;
    }
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ABGR8888, 0);
    SDL_FreeSurface(loaded);
    if (!rgba) {
        logTagged(LogPriority::Warn, "image", "cannot convert image \"%s\": %s", path.c_str(), SDL_GetError());
        return false;
    }
    width_ = rgba->w;
    height_ = rgba->h;
    data_.resize(std::size_t(width_) * height_ * 4);
    for (int y = 0; y < height_; ++y)
        std::memcpy(&data_[std::size_t(y) * width_ * 4], static_cast<uint8_t*>(rgba->pixels) + y * rgba->pitch,
                    std::size_t(width_) * 4);
    SDL_FreeSurface(rgba);
    return true;
}

bool Image::initWithRawData(std::vector<uint8_t> rgba, int width, int height)
{
    if (width < 0 || height < 0 || rgba.size() != std::size_t(width) * height * 4)
        return false;
    data_ = std::move(rgba);
    width_ = width;
    height_ = height;
    return true;
}

bool Image::saveToFile(const std::string& path, bool withAlpha) const
{
    if (width_ == 0 || height_ == 0)
        return false;
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint8_t*>(data_.data()), width_, height_, 32,
                                                              width_ * 4, SDL_PIXELFORMAT_ABGR8888);
    if (!surface)
        return false;
    const bool png = endsWithPng(path);
    SDL_Surface* out =
        withAlpha && png ? surface : SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGB24, 0);
    const bool ok = out && (png ? IMG_SavePNG(out, path.c_str()) : IMG_SaveJPG(out, path.c_str(), 90)) == 0;
    if (!ok)
        logTagged(LogPriority::Warn, "image", "cannot save image \"%s\": %s", path.c_str(), IMG_GetError());
    if (out && out != surface)
        SDL_FreeSurface(out);
    SDL_FreeSurface(surface);
    return ok;
}

uint32_t Image::pixelRGBA(int x, int y) const
{
    if (x < 0 || y < 0 || x >= width_ || y >= height_)
        return 0;
    const uint8_t* p = &data_[(std::size_t(y) * width_ + x) * 4];
    return uint32_t(p[0]) << 24 | uint32_t(p[1]) << 16 | uint32_t(p[2]) << 8 | p[3];
}

} // namespace eng
