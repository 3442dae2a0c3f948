#pragma once
// The video module's decoder (see VideoModuleApi.h), the one part of the program that uses FFmpeg. The game
// reaches it through VideoDecoder, whose contract it keeps: each member here does what VideoDecoder's of the
// same name does, on the same threads. It holds the pictures it decodes, where VideoDecoder only lends them.
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace eng {

class VideoReader {
public:
    struct AudioFormat {
        int rate = 44100;
        int channels = 2;
    };
    struct Frame {
        double time = -1;
        std::vector<uint8_t> rgba;
    };

    static std::unique_ptr<VideoReader> open(const std::string& path, const AudioFormat& audio, std::string& error);
    ~VideoReader();
    VideoReader(const VideoReader&) = delete;
    VideoReader& operator=(const VideoReader&) = delete;

    int width() const { return width_; }
    int height() const { return height_; }
    double duration() const { return duration_; }
    bool hasAudio() const { return audioStream_ >= 0; }
    void start(double seconds);
    const Frame* frameAt(double seconds, std::chrono::milliseconds maxWait);
    size_t readAudio(int16_t* out, size_t frames);
    size_t audioAvailable() const;
    size_t audioCapacity() const;
    bool finished() const;
    std::string failure() const;

private:
    struct Context;
    VideoReader();
    void run(double seconds);
    bool pushPicture(double time);
    bool pushAudio(double time);
    void finish(const std::string& error);

    std::unique_ptr<Context> ctx_;
    int width_ = 0;
    int height_ = 0;
    double duration_ = 0;
    int videoStream_ = -1;
    int audioStream_ = -1;
    AudioFormat audio_;
    double startAt_ = 0;

    mutable std::mutex mutex_;
    std::condition_variable changed_;
    std::deque<Frame> queue_;
    Frame current_;
    std::vector<std::vector<uint8_t>> spare_;  // buffers of pictures shown, for the worker to reuse
    std::atomic<bool> quit_{false};   // set under both locks
    bool finished_ = false;
    std::atomic<bool> audioStalled_{false};  // the worker waits for room in the sound; set under both locks
    int pictures_ = 0;            // pictures decoded so far
    std::string failure_;

    mutable std::mutex audioMutex_;
    std::condition_variable audioRoom_;
    std::deque<int16_t> audioBuffer_;

    std::thread worker_;
};

} // namespace eng
