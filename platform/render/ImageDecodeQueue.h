#pragma once
#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <future>
#include <memory>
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

private:
    struct Job {
        std::string path;
        std::promise<Decoded> result;
        std::atomic<bool> taken{false}; // a worker or the waiting thread has started on it
    };

public:
    // One queued picture, taken once.
    class Pending {
    public:
        Pending() = default;
        bool valid() const { return result_.valid(); }
        // The picture. Asked for before any worker has started on it (the queue is long), it is decoded
        // on the calling thread at once rather than waited for behind the others.
        Decoded take();

    private:
        friend class ImageDecodeQueue;
        std::shared_ptr<Job> job_;
        std::future<Decoded> result_;
    };

    // Starts `workers` threads (at least one).
    explicit ImageDecodeQueue(unsigned workers);
    // Lets the workers finish the picture they are decoding, fails the rest (`ok` false), and joins them.
    ~ImageDecodeQueue();
    ImageDecodeQueue(const ImageDecodeQueue&) = delete;
    ImageDecodeQueue& operator=(const ImageDecodeQueue&) = delete;

    // Queues the PNG file at the full path `path`.
    Pending decode(const std::string& path);

private:
    static Decoded decodeFile(const std::string& path);
    void work();

    std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<std::shared_ptr<Job>> jobs_;
    bool stopping_ = false;
    std::vector<std::thread> workers_;
};

} // namespace eng
