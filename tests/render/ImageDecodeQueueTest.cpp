#include "platform/render/Image.h"
#include "platform/render/ImageDecodeQueue.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <unistd.h>

namespace {

namespace fs = std::filesystem;

// A `width`×`height` picture whose first pixel says which it is.
std::string writePicture(const fs::path& dir, int index, int width = 300, int height = 200)
{
    std::vector<uint8_t> rgba(std::size_t(width) * std::size_t(height) * 4, 200);
    rgba[0] = uint8_t(index);
    eng::Image image;
    const std::string path = (dir / ("p" + std::to_string(index) + ".png")).string();
    EXPECT_TRUE(image.initWithRawData(std::move(rgba), width, height) && image.saveToFile(path));
    return path;
}

// Whether `p` lies in the main thread's heap (the "[heap]" mapping).
bool inMainHeap(const void* p)
{
    std::ifstream maps("/proc/self/maps");
    std::string line;
    while (std::getline(maps, line)) {
        if (line.find("[heap]") == std::string::npos)
            continue;
        const std::uintptr_t start = std::stoull(line, nullptr, 16);
        const std::uintptr_t end = std::stoull(line.substr(line.find('-') + 1), nullptr, 16);
        const auto at = reinterpret_cast<std::uintptr_t>(p);
        return at >= start && at < end;
    }
    return false;
}

class ImageDecodeQueueTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        fs::create_directories(dir);
        for (int i = 0; i < 24; ++i)
            paths.push_back(writePicture(dir, i));
    }
    void TearDown() override
    {
        std::error_code ec;
        fs::remove_all(dir, ec);
    }

    fs::path dir = fs::temp_directory_path() / ("decode-queue-" + std::to_string(::getpid()));
    std::vector<std::string> paths;
};

TEST_F(ImageDecodeQueueTest, EveryPictureComesOnceWhetherAWorkerOrTheWaiterDecodesIt)
{
    eng::ImageDecodeQueue queue(1);
    std::vector<eng::ImageDecodeQueue::Pending> pending;
    for (const std::string& path : paths)
        pending.push_back(queue.decode(path));
    pending.push_back(queue.decode((dir / "missing.png").string()));

    // Last first: the one worker cannot have reached those, so this thread decodes them itself.
    EXPECT_FALSE(pending.back().take().ok);
    for (int i = int(paths.size()) - 1; i >= 0; --i) {
        SCOPED_TRACE(i);
        const eng::ImageDecodeQueue::Decoded picture = pending[std::size_t(i)].take();
        ASSERT_TRUE(picture.ok);
        EXPECT_EQ(picture.width, 300);
        EXPECT_EQ(picture.height, 200);
        EXPECT_EQ(picture.rgba[0], i);
        EXPECT_FALSE(pending[std::size_t(i)].valid()) << "taken once";
    }
}

TEST_F(ImageDecodeQueueTest, PicturesLeftWhenTheQueueEndsComeOutFailedOrDecoded)
{
    std::vector<eng::ImageDecodeQueue::Pending> pending;
    {
        eng::ImageDecodeQueue queue(1);
        for (const std::string& path : paths)
            pending.push_back(queue.decode(path));
    }
    // None is left hanging; a picture decoded before the end is whole.
    for (std::size_t i = 0; i < pending.size(); ++i) {
        const eng::ImageDecodeQueue::Decoded picture = pending[i].take();
        if (picture.ok)
            EXPECT_EQ(picture.rgba[0], i);
        else
            EXPECT_TRUE(picture.rgba.empty());
    }
}

// Small pictures are freed on the game thread once uploaded; decoded in an arena of the worker's own, their
// space stayed resident there, out of reach of the game's next allocations.
TEST_F(ImageDecodeQueueTest, SmallPicturesDecodedByAWorkerLieInTheGameThreadsHeap)
{
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "the sanitizer's allocator has no glibc arenas";
#endif
    fs::create_directories(dir / "small");
    std::vector<std::string> small;
    for (int i = 0; i < 24; ++i)
        small.push_back(writePicture(dir / "small", i, 40, 30));
    eng::ImageDecodeQueue queue(1);
    std::vector<eng::ImageDecodeQueue::Pending> pending;
    for (const std::string& path : small)
        pending.push_back(queue.decode(path));
    // Last first: this thread decodes from the back while the worker decodes from the front.
    for (int i = int(small.size()) - 1; i >= 0; --i) {
        SCOPED_TRACE(i);
        const eng::ImageDecodeQueue::Decoded picture = pending[std::size_t(i)].take();
        ASSERT_TRUE(picture.ok);
        EXPECT_EQ(picture.rgba[0], i);
        EXPECT_TRUE(inMainHeap(picture.rgba.data()));
    }
}

} // namespace
