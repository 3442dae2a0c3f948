#pragma once
#include "platform/base/Ref.h"

#include <cstdint>
#include <string>
#include <vector>

namespace eng {

// A CPU-side picture in straight (not premultiplied) RGBA8, top row first.
class Image : public Ref {
public:
    Image() = default;

    // Loads a PNG (through libpng alone) or a JPEG from a full path, told apart by their first bytes; false and
    // one log line on failure. Any other format, a PNG that libpng refuses, and a picture whose header declares
    // no pixels or more than 8192 a side are refused before a pixel is decoded. Game thread (JPEG goes through
    // SDL_image).
    bool initWithImageFile(const std::string& path);
    // Loads a PNG through libpng alone (safe on any thread: SDL is not involved); false and one log line on
    // failure, as initWithImageFile.
    bool initWithPngFile(const std::string& path);
    // The size of the PNG file at the full path `path` from its header alone; false when it is no readable PNG
    // or its size would be refused.
    static bool readPngSize(const std::string& path, int& width, int& height);
    // Takes `width`×`height` RGBA8 pixels, top row first; false when the sizes don't match the data.
    bool initWithRawData(std::vector<uint8_t> rgba, int width, int height);
    // Writes the picture as PNG when `path` ends in ".png" (any case), else as JPEG (always without alpha);
    // `withAlpha` false writes RGB only. Replaces an existing file whole (written beside it, then renamed), so a
    // failed save leaves the old file as it was. Returns false (and logs) when the file cannot be written.
    bool saveToFile(const std::string& path, bool withAlpha = true) const;

    int getWidth() const { return width_; }
    int getHeight() const { return height_; }
    const std::vector<uint8_t>& getData() const { return data_; }
    std::vector<uint8_t>& getData() { return data_; }
    // The pixel at (x, y) counted from the top-left; transparent black outside the picture.
    uint32_t pixelRGBA(int x, int y) const;

private:
    std::vector<uint8_t> data_;
    int width_ = 0;
    int height_ = 0;
};

} // namespace eng
