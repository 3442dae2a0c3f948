#include "platform/render/Image.h"
#include "platform/render/ImageDecodeQueue.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include <unistd.h>

namespace {

namespace fs = std::filesystem;

// A 300×200 picture whose first pixel says which it is.
std::string writePicture(const fs::path& dir, int index)
{
    std::vector<uint8_t> rgba(300 * 200 * 4, 200);
    rgba[0] = uint8_t(index);
    eng::Image image;
    const std::string path = (dir / ("p" + std::to_string(index) + ".png")).string();
    EXPECT_TRUE(image.initWithRawData(std::move(rgba), 300, 200) && image.saveToFile(path));
    return path;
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

} // namespace
