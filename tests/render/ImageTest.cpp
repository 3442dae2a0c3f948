// Picture files: sizes a header declares are checked before decoding, and a save never leaves half a file.
#include "files/MediaTestSupport.h"

#include "platform/render/Image.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <future>
#include <iterator>
#include <thread>

#include <sys/resource.h>

namespace {

using media_test::FileSizeLimit;
using media_test::LogCapture;
using media_test::ScratchDir;

std::string bytesOf(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Saves a picture of `side`×`side` pixels whose bytes hardly compress.
bool saveNoise(int side, const std::string& path)
{
    std::vector<uint8_t> rgba(std::size_t(side) * side * 4);
    uint32_t x = 12345;
    for (auto& b : rgba) {
        x = x * 1103515245u + 12345u;
        b = uint8_t(x >> 24);
    }
    eng::Image image;
    return image.initWithRawData(std::move(rgba), side, side) && image.saveToFile(path);
}

TEST(Image, APngDeclaringTooManyPixelsIsRefusedBeforeDecoding)
{
    ScratchDir scratch;
    const std::string path = scratch.dir() + "small.png";
    ASSERT_TRUE(saveNoise(4, path));
    const std::string good = bytesOf(path);
    {
        eng::Image image;
        EXPECT_TRUE(image.initWithImageFile(path));
    }
    struct Case {
        uint32_t width, height;
    };
    const Case kCases[] = {{60000, 60000}, {8193, 4}, {4, 8193}, {0xffffffffu, 1}};
    for (const Case& c : kCases) {
        SCOPED_TRACE(testing::Message() << c.width << "x" << c.height);
        std::string bytes = good;
        for (int i = 0; i < 4; ++i) {
            bytes[16 + i] = char(c.width >> (24 - 8 * i));
            bytes[20 + i] = char(c.height >> (24 - 8 * i));
        }
        const std::string huge = scratch.dir() + "huge.png";
        std::ofstream(huge, std::ios::binary | std::ios::trunc) << bytes;
        LogCapture log;
        eng::Image image;
        EXPECT_FALSE(image.initWithImageFile(huge));
        EXPECT_EQ(log.count("more than 8192 a side"), 1);
        EXPECT_EQ(image.getWidth(), 0);
    }
}

// The process's peak resident size so far, in kB; an allocation of gigabytes that is written to raises it.
long peakKb()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}
constexpr long kLargeKb = 256 * 1024;

// A PNG whose text chunk claims 2 GB and ends after two bytes: libpng would zero a 2 GB buffer before finding
// the file short, another PNG reader handed it reads on for ever. Loaded on a watchdog, so a regression fails
// in seconds rather than hanging the suite.
TEST(Image, APngLibpngRefusesIsRefusedAndNotReadAnotherWay)
{
    ScratchDir scratch;
    const std::string path = scratch.dir() + "broken.png";
    const unsigned char kBroken[] = {
        0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n', // signature
        0, 0, 0, 13, 'I', 'H', 'D', 'R', 0, 0, 0, 4, 0, 0, 0, 4, 8, 6, 0, 0, 0, 0xa9, 0xf1, 0x9e, 0x7e, // 4x4 RGBA
        0x7f, 0xff, 0xff, 0xf0, 't', 'E', 'X', 't', 'a', 'b'}; // a text chunk claiming 2 GB, cut after 2 bytes
    std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(kBroken), sizeof kBroken);

    const long peakBefore = peakKb();
    int width = 0, height = 0;
    EXPECT_FALSE(eng::Image::readPngSize(path, width, height));

    LogCapture log;
    auto done = std::make_shared<std::promise<bool>>();
    std::future<bool> loaded = done->get_future();
    std::thread([done, path] {
        eng::Image image;
        done->set_value(image.initWithImageFile(path));
    }).detach();
    if (loaded.wait_for(std::chrono::seconds(30)) != std::future_status::ready) {
        ADD_FAILURE() << "still reading \"broken.png\" after 30 s";
        std::fflush(stdout);
        std::_Exit(1);
    }
    EXPECT_FALSE(loaded.get());
    EXPECT_EQ(log.count("broken.png"), 1) << "one line naming the file";
    EXPECT_EQ(log.count("chunk \"tEXt\" runs past the end of the file"), 1)
        << "refused before libpng sizes a buffer from the chunk's claim";
    EXPECT_LT(peakKb() - peakBefore, kLargeKb) << "the peak grew";
}

// A JPEG's start, frame header and scan header: all libjpeg reads to learn the size.
std::string jpegHeader(uint16_t width, uint16_t height)
{
    const char sof[] = {'\xff', '\xc0', 0, 17, 8, char(height >> 8), char(height), char(width >> 8), char(width), 3,
                        1, 0x11, 0, 2, 0x11, 0, 3, 0x11, 0};
    const char sos[] = {'\xff', '\xda', 0, 12, 3, 1, 0, 2, 0, 3, 0, 0, 63, 0};
    return std::string("\xff\xd8", 2) + std::string(sof, sizeof sof) + std::string(sos, sizeof sos);
}

// Only PNG and JPEG are decoded, and only once their header declares a size of 1 to 8192 a side: a few bytes
// of another format, or of a JPEG declaring gigabytes, are refused before any pixel is allocated.
TEST(Image, PicturesAreRefusedFromTheirHeaderAlone)
{
    ScratchDir scratch;
    ASSERT_TRUE(saveNoise(4, scratch.dir() + "ok.png"));
    std::string pngZeroWide = bytesOf(scratch.dir() + "ok.png");
    pngZeroWide.replace(16, 4, std::string(4, '\0'));
    struct Case {
        const char* what;
        std::string bytes;
        const char* line;
    };
    const Case kCases[] = {
        {"a GIF declaring 65535x65535",
         std::string("GIF89a\xff\xff\xff\xff\xf0\0\0", 13) + std::string(22, '\0'), "not a PNG or JPEG picture"},
        {"a BMP declaring 20000x20000",
         std::string("BM\x36\0\0\0\0\0\0\0\x36\0\0\0\x28\0\0\0\x20\x4e\0\0\x20\x4e\0\0\1\0\x18\0", 30) +
             std::string(24, '\0'),
         "not a PNG or JPEG picture"},
        {"an XCF declaring width 0",
         std::string("gimp xcf file\0\0\0\0\0\0\0\0\x10\0\0\0\0", 26), "not a PNG or JPEG picture"},
        {"a JPEG declaring 16000x16000", jpegHeader(16000, 16000), "declares 16000x16000 pixels, more than 8192"},
        {"a JPEG declaring 9000x10", jpegHeader(9000, 10), "declares 9000x10 pixels, more than 8192"},
        {"a JPEG declaring width 0", jpegHeader(0, 16), "its JPEG header cannot be read"},
        {"a JPEG cut off after its start", std::string("\xff\xd8\xff", 3), "its JPEG header cannot be read"},
        {"a PNG declaring width 0", pngZeroWide, "declares 0x4 pixels, an empty picture"},
        {"an empty file", "", "the file cannot be read"},
    };
    const long peakBefore = peakKb();
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.what);
        const std::string path = scratch.dir() + "picture";
        std::ofstream(path, std::ios::binary | std::ios::trunc) << c.bytes;
        LogCapture log;
        eng::Image image;
        EXPECT_FALSE(image.initWithImageFile(path));
        EXPECT_EQ(image.getWidth(), 0);
        EXPECT_EQ(log.lines().size(), 1u);
        EXPECT_EQ(log.count(c.line), 1);
    }
    EXPECT_LT(peakKb() - peakBefore, kLargeKb) << "the peak grew";
}

TEST(Image, AFailedSaveLeavesTheEarlierFileWholeAndSaysSo)
{
    ScratchDir scratch;
    for (const char* name : {"Image_Save.png", "shot.jpg"}) {
        SCOPED_TRACE(name);
        const std::string path = scratch.dir() + name;
        ASSERT_TRUE(saveNoise(8, path));
        const std::string earlier = bytesOf(path);
        LogCapture log;
        {
            FileSizeLimit nearlyFull(4096);
            EXPECT_FALSE(saveNoise(128, path));
        }
        EXPECT_EQ(log.count(path), 1) << "one line naming the file";
        EXPECT_EQ(bytesOf(path), earlier);
        int files = 0;
        for (const auto& entry : std::filesystem::directory_iterator(scratch.dir()))
            files += entry.is_regular_file();
        EXPECT_EQ(files, name == std::string("shot.jpg") ? 2 : 1) << "no temporary file is left behind";

        ASSERT_TRUE(saveNoise(128, path));
        eng::Image image;
        ASSERT_TRUE(image.initWithImageFile(path));
        EXPECT_EQ(image.getWidth(), 128);
    }
}

} // namespace
