#include "platform/render/Image.h"

#include "platform/base/Log.h"
#include "platform/files/FileUtils.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>
#include <png.h>

#include <algorithm>
#include <cctype>
#include <csetjmp>
#include <cstdio>
#include <cstring>
#include <fstream>

#include <jpeglib.h>
#include <sys/types.h>

namespace eng {
namespace {

// Larger than any texture the renderer takes; a file declaring more is refused before it is decoded.
constexpr uint32_t kMaxImageSide = 8192;

// The first bytes of `path` (fewer when the file is shorter; none when it cannot be read).
std::string fileHead(const std::string& path, std::size_t bytes)
{
    std::string head(bytes, '\0');
    std::ifstream in(path, std::ios::binary);
    in.read(head.data(), std::streamsize(bytes));
    head.resize(std::size_t(in.gcount()));
    return head;
}

bool isPng(const std::string& head)
{
    static const char kSignature[8] = {char(0x89), 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    return head.size() >= sizeof kSignature && std::memcmp(head.data(), kSignature, sizeof kSignature) == 0;
}

bool isJpeg(const std::string& head)
{
    return head.size() >= 3 && head.compare(0, 3, "\xff\xd8\xff") == 0;
}

// libjpeg reports a fatal error by calling error_exit, which must not return: it jumps back here.
struct JpegErrors {
    jpeg_error_mgr manager;
    std::jmp_buf back;
};

// The width and height a JPEG's frame header declares, read by libjpeg without decoding a pixel; false when
// libjpeg cannot read the headers. Nothing here has a destructor, so leaving by longjmp skips none.
bool jpegHeaderSize(std::FILE* file, unsigned& width, unsigned& height)
{
    jpeg_decompress_struct jpeg;
    JpegErrors errors;
    jpeg.err = jpeg_std_error(&errors.manager);
    errors.manager.error_exit = [](j_common_ptr info) {
        std::longjmp(reinterpret_cast<JpegErrors*>(info->err)->back, 1);
    };
    errors.manager.output_message = [](j_common_ptr) {}; // a refusal is logged once, by the caller
    if (setjmp(errors.back)) {
        jpeg_destroy_decompress(&jpeg);
        return false;
    }
    jpeg_create_decompress(&jpeg);
    jpeg_stdio_src(&jpeg, file);
    jpeg_read_header(&jpeg, TRUE);
    width = jpeg.image_width;
    height = jpeg.image_height;
    jpeg_destroy_decompress(&jpeg);
    return true;
}

// The width and height a PNG's header declares; false when the header holds no IHDR where libpng expects it.
bool pngHeaderSize(const std::string& head, uint32_t& width, uint32_t& height)
{
    if (!isPng(head) || head.size() < 24 || head.compare(12, 4, "IHDR") != 0)
        return false;
    auto bigEndian = [&](int at) {
        const auto byte = [&](int i) { return uint32_t(static_cast<unsigned char>(head[std::size_t(at + i)])); };
        return byte(0) << 24 | byte(1) << 16 | byte(2) << 8 | byte(3);
    };
    width = bigEndian(16);
    height = bigEndian(20);
    return true;
}

// Whether every chunk of the PNG at `path` ends inside the file (with `headersOnly`, every chunk up to the first
// image data, all libpng reads for the size); otherwise false, with `problem` saying which chunk runs past its
// end. libpng sizes a chunk's buffer from the length the chunk declares and zeroes it before reading, so a
// 47-byte file whose text chunk claims 2 GB would cost 2 GB.
bool pngChunksFitFile(const std::string& path, bool headersOnly, std::string& problem)
{
    // stdio rather than a stream: glibc seeks inside its buffer, so a file of many small chunks is read once.
    std::FILE* file = std::fopen(path.c_str(), "rb");
    if (!file)
        return true; // libpng says it cannot open it
    off_t size = 0;
    if (std::fseek(file, 0, SEEK_END) == 0)
        size = std::max<off_t>(ftello(file), 0);
    off_t at = 8; // past the signature
    unsigned char frame[8];
    bool fits = true;
    while (at < size && fseeko(file, at, SEEK_SET) == 0 && std::fread(frame, 1, sizeof frame, file) == sizeof frame) {
        const off_t length = off_t(frame[0]) << 24 | off_t(frame[1]) << 16 | off_t(frame[2]) << 8 | frame[3];
        const std::string type(reinterpret_cast<const char*>(frame + 4), 4);
        if (at + 12 + length > size) {
            problem = "chunk \"" + type + "\" runs past the end of the file";
            fits = false;
            break;
        }
        if (type == "IEND" || (headersOnly && type == "IDAT"))
            break;
        at += 12 + length;
    }
    std::fclose(file);
    // A file cut between chunks is libpng's to refuse: it costs nothing to find.
    return fits;
}

// Whether a picture declaring `width`×`height` may be decoded; logs the one line of its refusal when not.
bool sizeAccepted(const std::string& path, uint32_t width, uint32_t height)
{
    if (width == 0 || height == 0) {
        logTagged(LogPriority::Warn, "image", "cannot load image \"%s\": it declares %ux%u pixels, an empty picture",
                  path.c_str(), width, height);
        return false;
    }
    if (width > kMaxImageSide || height > kMaxImageSide) {
        logTagged(LogPriority::Warn, "image", "cannot load image \"%s\": it declares %ux%u pixels, more than %u a side",
                  path.c_str(), width, height, kMaxImageSide);
        return false;
    }
    return true;
}

// An SDL stream that appends what is written to a byte vector, so an encoder never touches the disk.
SDL_RWops* vectorWriter(std::vector<unsigned char>& out)
{
    SDL_RWops* rw = SDL_AllocRW();
    if (!rw)
        return nullptr;
    rw->hidden.unknown.data1 = &out;
    rw->size = [](SDL_RWops* ctx) -> Sint64 {
        return Sint64(static_cast<std::vector<unsigned char>*>(ctx->hidden.unknown.data1)->size());
    };
    rw->seek = [](SDL_RWops* ctx, Sint64 offset, int whence) -> Sint64 {
        // Only asking where the end is makes sense for an append-only stream.
        const auto size = Sint64(static_cast<std::vector<unsigned char>*>(ctx->hidden.unknown.data1)->size());
        return offset == 0 && whence != RW_SEEK_SET ? size : SDL_SetError("an image encoder cannot seek back");
    };
    rw->read = [](SDL_RWops*, void*, size_t, size_t) -> size_t { return 0; };
    rw->write = [](SDL_RWops* ctx, const void* data, size_t size, size_t count) -> size_t {
        auto* bytes = static_cast<std::vector<unsigned char>*>(ctx->hidden.unknown.data1);
        const auto* from = static_cast<const unsigned char*>(data);
        bytes->insert(bytes->end(), from, from + size * count);
        return count;
    };
    rw->close = [](SDL_RWops* ctx) -> int {
        SDL_FreeRW(ctx);
        return 0;
    };
    return rw;
}

} // namespace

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

// Decodes a PNG straight into `out` as RGBA8 (any bit depth, palette or grey widened); false, with one log
// line, when its header declares a size refused or libpng cannot read it.
bool decodePng(const std::string& path, std::vector<uint8_t>& out, int& width, int& height)
{
    // A few bytes may declare gigabytes of pixels: refuse before libpng allocates them.
    uint32_t declaredWidth = 0, declaredHeight = 0;
    if (pngHeaderSize(fileHead(path, 24), declaredWidth, declaredHeight) &&
        !sizeAccepted(path, declaredWidth, declaredHeight))
        return false;
    std::string problem;
    if (!pngChunksFitFile(path, false, problem)) {
        logTagged(LogPriority::Warn, "image", "cannot decode PNG \"%s\": %s", path.c_str(), problem.c_str());
        return false;
    }
    png_image png;
    std::memset(&png, 0, sizeof png);
    png.version = PNG_IMAGE_VERSION;
    auto unreadable = [&] {
        logTagged(LogPriority::Warn, "image", "cannot decode PNG \"%s\": %s", path.c_str(),
                  png.message[0] ? png.message : "unreadable");
        png_image_free(&png);
        return false;
    };
    if (!png_image_begin_read_from_file(&png, path.c_str()))
        return unreadable();
    if (!sizeAccepted(path, png.width, png.height)) {
        png_image_free(&png);
        return false;
    }
    png.format = PNG_FORMAT_RGBA;
    std::vector<uint8_t> pixels(PNG_IMAGE_SIZE(png));
    if (!png_image_finish_read(&png, nullptr, pixels.data(), 0, nullptr))
        return unreadable();
    width = int(png.width);
    height = int(png.height);
    out = std::move(pixels);
    return true;
}

// Decodes a JPEG into `out` as RGBA8 once libjpeg has read a size that may be decoded; false, with one log
// line, otherwise. SDL_image's JPEG reader does the decoding.
bool decodeJpeg(const std::string& path, std::vector<uint8_t>& out, int& width, int& height)
{
    std::FILE* file = std::fopen(path.c_str(), "rb");
    unsigned declaredWidth = 0, declaredHeight = 0;
    const bool headerRead = file && jpegHeaderSize(file, declaredWidth, declaredHeight);
    if (file)
        std::fclose(file);
    if (!headerRead) {
        logTagged(LogPriority::Warn, "image", "cannot load image \"%s\": its JPEG header cannot be read",
                  path.c_str());
        return false;
    }
    if (!sizeAccepted(path, declaredWidth, declaredHeight))
        return false;
    SDL_RWops* in = SDL_RWFromFile(path.c_str(), "rb");
    SDL_Surface* loaded = in ? IMG_LoadJPG_RW(in) : nullptr;
    if (in)
        SDL_RWclose(in);
    SDL_Surface* rgba = loaded ? SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ABGR8888, 0) : nullptr;
    if (loaded)
        SDL_FreeSurface(loaded);
    if (!rgba) {
        logTagged(LogPriority::Warn, "image", "cannot load image \"%s\": %s", path.c_str(), IMG_GetError());
        return false;
    }
    width = rgba->w;
    height = rgba->h;
    out.resize(std::size_t(width) * height * 4);
    for (int y = 0; y < height; ++y)
        std::memcpy(&out[std::size_t(y) * width * 4], static_cast<uint8_t*>(rgba->pixels) + y * rgba->pitch,
                    std::size_t(width) * 4);
    SDL_FreeSurface(rgba);
    return true;
}

} // namespace

bool Image::initWithPngFile(const std::string& path)
{
    return decodePng(path, data_, width_, height_);
}

bool Image::readPngSize(const std::string& path, int& width, int& height)
{
    std::string problem;
    if (!endsWithPng(path) || !pngChunksFitFile(path, true, problem))
        return false;
    png_image png;
    std::memset(&png, 0, sizeof png);
    png.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_file(&png, path.c_str()))
        return false;
    width = int(png.width);
    height = int(png.height);
    png_image_free(&png);
    return width > 0 && height > 0 && png.width <= kMaxImageSide && png.height <= kMaxImageSide;
}

bool Image::initWithImageFile(const std::string& path)
{
    const std::string head = fileHead(path, 8);
    // What libpng refuses is refused: SDL_image's own PNG reader, handed a chunk that runs past the end of
    // the file, reads on for ever.
    if (isPng(head))
        return decodePng(path, data_, width_, height_);
    // The pack and the game's own saves hold PNG and JPEG only; every other format SDL_image knows would be
    // one more decoder trusting a header's size.
    if (!isJpeg(head)) {
        logTagged(LogPriority::Warn, "image", "cannot load image \"%s\": %s", path.c_str(),
                  head.empty() ? "the file cannot be read" : "it is not a PNG or JPEG picture");
        return false;
    }
    return decodeJpeg(path, data_, width_, height_);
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
    // Encoded in memory, then written beside the target and renamed over it: a full disk or a read-only
    // directory leaves the earlier file whole and says so, never half a picture.
    std::vector<unsigned char> encoded;
    SDL_RWops* sink = out ? vectorWriter(encoded) : nullptr;
    bool ok = sink && (png ? IMG_SavePNG_RW(out, sink, 0) : IMG_SaveJPG_RW(out, sink, 0, 90)) == 0;
    if (sink)
        SDL_RWclose(sink);
    if (!ok)
        logTagged(LogPriority::Warn, "image", "cannot save image \"%s\": %s", path.c_str(), IMG_GetError());
    else
        ok = FileUtils::getInstance()->writeDataToFile(encoded, path);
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
