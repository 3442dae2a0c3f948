/*
 * Wraps the video module's C table in an owning C++ object. Each decoder owns a video handle and
 * one hold on the module: open() takes the hold first, then the handle, and the destructor gives
 * them back in reverse. Size, length and the audio flag are read once at construction, so their
 * getters never call the module.
 */
#include "platform/video/VideoDecoder.h"

#include "platform/video/VideoModule.h"

namespace eng {
namespace {

// Room for the longest reason the module gives (a path and an FFmpeg message).
constexpr size_t kErrorSize = 1024;

} // namespace

VideoDecoder::VideoDecoder(const TobbleVideoApi* api, TobbleVideo* video)
    : api_(api), video_(video), width_(api->width(video)), height_(api->height(video)),
      duration_(api->duration(video)), hasAudio_(api->has_audio(video) != 0)
{
}

VideoDecoder::~VideoDecoder()
{
    // This runs the module's code, so it must come before release() gives up the hold that keeps
    // that code loaded.
    api_->close(video_);
    VideoModule::release();
}

std::unique_ptr<VideoDecoder> VideoDecoder::open(const std::string& path, const AudioFormat& audio, std::string& error)
{
    const TobbleVideoApi* api = VideoModule::api(error);
    if (!api)
        return nullptr;
    char why[kErrorSize] = {};
    TobbleVideo* video = api->open(path.c_str(), audio.rate, audio.channels, why, sizeof why);
    if (!video) {
        // No decoder exists whose destructor would give the hold back, so it is released here.
        error = why;
        VideoModule::release();
        return nullptr;
    }
    return std::unique_ptr<VideoDecoder>(new VideoDecoder(api, video));
}

void VideoDecoder::start(double seconds)
{
    api_->start(video_, seconds);
}

const VideoDecoder::Frame* VideoDecoder::frameAt(double seconds, std::chrono::milliseconds maxWait)
{
    double time = 0;
    const uint8_t* rgba = api_->frame_at(video_, seconds, int64_t(maxWait.count()), &time);
    if (!rgba)
        return nullptr;
    current_.time = time;
    // Four bytes a pixel: 320 × 240 gives 307200. The span borrows the module's pixels without
    // copying.
    current_.rgba = std::span<const uint8_t>(rgba, size_t(width_) * size_t(height_) * 4);
    return &current_;
}

size_t VideoDecoder::readAudio(int16_t* out, size_t frames)
{
    return api_->read_audio(video_, out, frames);
}

size_t VideoDecoder::audioAvailable() const
{
    return api_->audio_available(video_);
}

size_t VideoDecoder::audioCapacity() const
{
    return api_->audio_capacity(video_);
}

bool VideoDecoder::finished() const
{
    return api_->finished(video_) != 0;
}

std::string VideoDecoder::failure() const
{
    char why[kErrorSize] = {};
    api_->failure(video_, why, sizeof why);
    return why;
}

} // namespace eng
