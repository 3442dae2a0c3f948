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

// A PNG whose text chunk claims 2 GB and ends after two bytes: libpng refuses it, another PNG reader handed it
// reads on for ever. Loaded on a watchdog, so a regression fails in seconds rather than hanging the suite.
TEST(Image, APngLibpngRefusesIsRefusedAndNotReadAnotherWay)
{
    ScratchDir scratch;
    const std::string path = scratch.dir() + "broken.png";
    const unsigned char kBroken[] = {
        0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n',                                    // signature
        0, 0, 0, 13, 'I', 'H', 'D', 'R', 0, 0, 0, 4, 0, 0, 0, 4, 8, 6, 0, 0, 0, 0xa9, 0xf1, 0x9e, 0x7e, // 4x4 RGBA
        0x7f, 0xff, 0xff, 0xf0, 't', 'E', 'X', 't', 'a', 'b'};                              // 2 GB claimed
    std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(kBroken), sizeof kBroken);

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
