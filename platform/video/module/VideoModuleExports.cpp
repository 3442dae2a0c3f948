// The video module's one exported function: the C table over VideoReader.
#include "platform/video/VideoModuleApi.h"
#include "platform/video/module/VideoReader.h"

#include <algorithm>
#include <chrono>
#include <cstring>
#include <memory>
#include <string>

// Puts a C++ VideoReader behind a plain C handle, so that callers deal only in pointers, numbers
// and text buffers. openVideo makes the handle and closeVideo destroys it; the calls between use
// it without a null check. Pictures and sound arrive only after start, which launches the reader's
// worker thread.
struct TobbleVideo {
    std::unique_ptr<eng::VideoReader> reader;
};

namespace {

// Cuts text to fit and terminates it: "abcdef" into 4 bytes gives "abc". The zero test also keeps
// size - 1 from wrapping.
void copyText(const std::string& text, char* out, size_t size)
{
    if (!out || size == 0)
        return;
    const size_t n = std::min(text.size(), size - 1);
    std::memcpy(out, text.data(), n);
    out[n] = '\0';
}

TobbleVideo* openVideo(const char* path, int rate, int channels, char* error, size_t errorSize)
{
    std::string why;
    auto reader = eng::VideoReader::open(path ? path : "", eng::VideoReader::AudioFormat{rate, channels}, why);
    if (!reader) {
        copyText(why, error, errorSize);
        return nullptr;
    }
    return new TobbleVideo{std::move(reader)};
}

// Blocks until the reader's worker has been joined; pixels returned by frameAt die here.
void closeVideo(TobbleVideo* video) { delete video; }
int width(const TobbleVideo* video) { return video->reader->width(); }
int height(const TobbleVideo* video) { return video->reader->height(); }
double duration(const TobbleVideo* video) { return video->reader->duration(); }
int hasAudio(const TobbleVideo* video) { return video->reader->hasAudio(); }
void start(TobbleVideo* video, double seconds) { video->reader->start(seconds); }

// Null means no newer picture, not an error, and leaves *time untouched. The pixels belong to the
// reader and last until a later call moves to another picture.
const uint8_t* frameAt(TobbleVideo* video, double seconds, int64_t maxWaitMs, double* time)
{
    const eng::VideoReader::Frame* frame = video->reader->frameAt(seconds, std::chrono::milliseconds(maxWaitMs));
    if (!frame)
        return nullptr;
    if (time)
        *time = frame->time;
    return frame->rgba.data();
}

// Counts frames, not samples: 512 stereo frames fill 1024 values of out.
size_t readAudio(TobbleVideo* video, int16_t* out, size_t frames) { return video->reader->readAudio(out, frames); }
size_t audioAvailable(const TobbleVideo* video) { return video->reader->audioAvailable(); }
size_t audioCapacity(const TobbleVideo* video) { return video->reader->audioCapacity(); }
int finished(const TobbleVideo* video) { return video->reader->finished(); }
void failure(const TobbleVideo* video, char* out, size_t size) { copyText(video->reader->failure(), out, size); }

// Filled by position: swapping entries of one signature, such as width and height, would still
// compile.
const TobbleVideoApi kApi = {
    TOBBLE_VIDEO_API_VERSION, openVideo, closeVideo, width, height, duration, hasAudio, start, frameAt, readAudio,
    audioAvailable, audioCapacity, finished, failure,
};

} // namespace

extern "C" __attribute__((visibility("default"))) const TobbleVideoApi* tobble_video_api(void)
{
    return &kApi;
}
