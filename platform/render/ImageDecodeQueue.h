#pragma once
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <future>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace eng {

// Decodes PNG files on a few worker threads, so pictures a screen will show soon cost its frames nothing
// but the upload. Requests are taken from the game thread; decoding is all the workers do.
class ImageDecodeQueue {
public:
    // A decoded picture: straight RGBA8, top row first; `ok` false when the file could not be decoded.
    struct Decoded {
        std::vector<uint8_t> rgba;
        int width = 0;
        int height = 0;
        bool ok = false;
    };

    // Starts `workers` threads (at least one).
    explicit ImageDecodeQueue(unsigned workers);
    // Lets the workers finish the picture they are decoding, fails the rest (`ok` false), and joins them.
    ~ImageDecodeQueue();
    ImageDecodeQueue(const ImageDecodeQueue&) = delete;
    ImageDecodeQueue& operator=(const ImageDecodeQueue&) = delete;

    // Queues the PNG file at the full path `path`; the future gets the picture once a worker has decoded it.
    std::future<Decoded> decode(const std::string& path);

private:
    struct Job {
        std::string path;
        std::promise<Decoded> result;
    };
    void work();

    std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<Job> jobs_;
    bool stopping_ = false;
    std::vector<std::thread> workers_;
};

} // namespace eng
