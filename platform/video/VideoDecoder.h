#pragma once
// One open video file: demuxes and decodes it on a worker thread into a small queue of RGBA pictures and a
// buffer of interleaved signed 16-bit audio at the rate and channel count asked for.
//
// The decoding is the video module's (VideoModule): opening the first video loads it, and with it FFmpeg.
// The game thread asks for the picture due at a time (frameAt) and drains audio (readAudio, also safe from
// the audio device's thread). The worker stays at most a few pictures and audioCapacity() of sound ahead, so
// memory stays small whatever the file's length. Files whose pictures are larger than 1920 x 1080 (or
// 1080 x 1920) are refused; sound at a rate outside 8 to 192 kHz or of more than 8 channels is left out.
// Times are seconds from the start of the file.
#include "platform/video/VideoModuleApi.h"

#include <chrono>
#include <cstdint>
#include <memory>
#include <span>
#include <string>

namespace eng {

class VideoDecoder {
public:
    // The audio the decoder hands out: interleaved signed 16-bit samples in native byte order.
    struct AudioFormat {
        int rate = 44100;
        int channels = 2;
    };
    // A decoded picture: RGBA8, top row first, `width` × `height` of the decoder.
    struct Frame {
        double time = -1;
        std::span<const uint8_t> rgba;
    };

    // Opens `path` and its codecs; nullptr with `error` set when the video module cannot be loaded, or the
    // file cannot be opened or holds no decodable video stream. Nothing is decoded until start().
    static std::unique_ptr<VideoDecoder> open(const std::string& path, const AudioFormat& audio, std::string& error);
    ~VideoDecoder();
    VideoDecoder(const VideoDecoder&) = delete;
    VideoDecoder& operator=(const VideoDecoder&) = delete;

    // Picture size in pixels.
    int width() const { return width_; }
    int height() const { return height_; }
    // The file's length in seconds (the longest stream), 0 when the file does not say.
    double duration() const { return duration_; }
    // True when the file has an audio stream the decoder hands out.
    bool hasAudio() const { return hasAudio_; }

    // Starts the worker, decoding from `seconds` (the pictures before it are still decoded from the key
    // frame before, so frameAt(seconds) has one). Once only.
    void start(double seconds);

    // Moves to the last picture whose time is ≤ `seconds`, waiting up to `maxWait` for the worker to decode
    // far enough to know it (or to stop for its sound to be read). Returns that picture when it differs from
    // the one the previous call returned, else nullptr. The pointer and its pixels stay valid until the next
    // call.
    const Frame* frameAt(double seconds, std::chrono::milliseconds maxWait);

    // Copies up to `frames` audio frames (a frame is one sample per channel) into `out`; returns how many.
    // Any thread.
    size_t readAudio(int16_t* out, size_t frames);
    // Audio frames decoded and not yet read. Any thread.
    size_t audioAvailable() const;
    // The most audio frames the worker decodes ahead of what has been read (two seconds), give or take the
    // last decoded frame of the file's sound. Any thread.
    size_t audioCapacity() const;

    // True once the worker has decoded everything (or stopped on an error).
    bool finished() const;
    // The reason decoding failed: set when the file ended or broke before any picture could be decoded.
    std::string failure() const;

private:
    VideoDecoder(const TobbleVideoApi* api, TobbleVideo* video);

    const TobbleVideoApi* api_;
    TobbleVideo* video_;  // the module's, closed by the destructor
    int width_ = 0;
    int height_ = 0;
    double duration_ = 0;
    bool hasAudio_ = false;
    Frame current_;
};

} // namespace eng
