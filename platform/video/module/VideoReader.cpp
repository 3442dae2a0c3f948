#include "platform/video/module/VideoReader.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/channel_layout.h>
#include <libavutil/imgutils.h>
#include <libswresample/swresample.h>
#include <libswscale/swscale.h>
}

#include <algorithm>
#include <cmath>
#include <cstring>

namespace eng {
namespace {

// Pictures decoded ahead of the one shown: enough to ride out a slow frame, small enough for 720p.
constexpr size_t kQueuedPictures = 3;
// Sound decoded ahead of what has been played: the worker waits beyond it, as it does for pictures, so a
// file whose sound runs on for hours past its pictures costs no more than a normal clip.
constexpr double kAudioAheadSeconds = 2;
// A downloaded video is outside input: larger pictures are refused before any is decoded.
constexpr int kMaxLongSide = 1920;
constexpr int kMaxShortSide = 1080;
// Sound the mixer can use. Far outside it the resampler's filters alone take hundreds of megabytes (a rate
// of hundreds of megahertz) or one packet resamples to gigabytes (a rate of a few hertz).
constexpr int kMinSampleRate = 8000;
constexpr int kMaxSampleRate = 192000;
constexpr int kMaxChannels = 8;

// What the codec itself may allocate for a picture: the largest allowed, with room for its rows' alignment.
constexpr int64_t kMaxCodecPixels = int64_t(kMaxLongSide + 128) * (kMaxShortSide + 128);

bool pictureSizeAllowed(int width, int height)
{
    return std::max(width, height) <= kMaxLongSide && std::min(width, height) <= kMaxShortSide;
}

std::string averror(int code)
{
    char text[AV_ERROR_MAX_STRING_SIZE] = {};
    av_strerror(code, text, sizeof text);
    return text;
}

// FFmpeg writes its own diagnostics to stderr; the widget reports failures in one line of its own.
void quietLibraries()
{
    static std::once_flag once;
    std::call_once(once, [] { av_log_set_level(AV_LOG_QUIET); });
}

struct CodecDeleter {
    void operator()(AVCodecContext* c) const { avcodec_free_context(&c); }
};
using CodecPtr = std::unique_ptr<AVCodecContext, CodecDeleter>;

CodecPtr openCodec(const AVStream* stream)
{
    const AVCodec* codec = avcodec_find_decoder(stream->codecpar->codec_id);
    if (!codec)
        return nullptr;
    CodecPtr ctx(avcodec_alloc_context3(codec));
    if (!ctx || avcodec_parameters_to_context(ctx.get(), stream->codecpar) < 0)
        return nullptr;
    // Small pictures decode on the worker alone; large ones share the work with a few more threads.
    ctx->thread_count = stream->codecpar->width * stream->codecpar->height > 640 * 480 ? 3 : 1;
    // The stream's header may understate its pictures: the codec refuses any larger than allowed.
    ctx->max_pixels = kMaxCodecPixels;
    if (avcodec_open2(ctx.get(), codec, nullptr) < 0)
        return nullptr;
    return ctx;
}

} // namespace

struct VideoReader::Context {
    AVFormatContext* format = nullptr;
    CodecPtr video;
    CodecPtr audio;
    SwsContext* scaler = nullptr;
    SwrContext* resampler = nullptr;
    AVFrame* frame = nullptr;
    AVFrame* rgba = nullptr;  // the converter's output: its rows padded as FFmpeg's vector code writes them
    AVPacket* packet = nullptr;
    double videoBase = 0, audioBase = 0;    // seconds per time-base tick
    double videoStart = 0, audioStart = 0;  // stream start times in seconds

    ~Context()
    {
        av_packet_free(&packet);
        av_frame_free(&frame);
        av_frame_free(&rgba);
        swr_free(&resampler);
        sws_freeContext(scaler);
        avformat_close_input(&format);
    }
};

VideoReader::VideoReader() : ctx_(std::make_unique<Context>()) {}

VideoReader::~VideoReader()
{
    {
        std::lock_guard<std::mutex> lock(mutex_);
        quit_ = true;
    }
    changed_.notify_all();
    {
        // Taken so that a worker about to wait for room in the sound sees quit_ or is woken.
        std::lock_guard<std::mutex> lock(audioMutex_);
    }
    audioRoom_.notify_all();
    if (worker_.joinable())
        worker_.join();
}

std::unique_ptr<VideoReader> VideoReader::open(const std::string& path, const AudioFormat& audio, std::string& error)
{
    quietLibraries();
    std::unique_ptr<VideoReader> d(new VideoReader());
    Context& c = *d->ctx_;
    int rc = avformat_open_input(&c.format, path.c_str(), nullptr, nullptr);
    if (rc < 0) {
        error = averror(rc);
        return nullptr;
    }
    // Probing decodes a picture or two of each stream: it too refuses pictures larger than allowed.
    std::vector<AVDictionary*> probeOptions(c.format->nb_streams, nullptr);
    for (AVDictionary*& options : probeOptions)
        av_dict_set_int(&options, "max_pixels", kMaxCodecPixels, 0);
    rc = avformat_find_stream_info(c.format, probeOptions.empty() ? nullptr : probeOptions.data());
    for (AVDictionary*& options : probeOptions)
        av_dict_free(&options);
    if (rc < 0) {
        error = averror(rc);
        return nullptr;
    }
    d->videoStream_ = av_find_best_stream(c.format, AVMEDIA_TYPE_VIDEO, -1, -1, nullptr, 0);
    if (d->videoStream_ < 0) {
        error = "no video stream";
        return nullptr;
    }
    const AVStream* vs = c.format->streams[d->videoStream_];
    if (!pictureSizeAllowed(vs->codecpar->width, vs->codecpar->height)) {
        error = "its pictures (" + std::to_string(vs->codecpar->width) + " x " + std::to_string(vs->codecpar->height) +
                ") are larger than " + std::to_string(kMaxLongSide) + " x " + std::to_string(kMaxShortSide);
        return nullptr;
    }
    c.video = openCodec(vs);
    if (!c.video || c.video->width <= 0 || c.video->height <= 0 || c.video->pix_fmt == AV_PIX_FMT_NONE) {
        error = "no decoder for its video";
        return nullptr;
    }
    d->width_ = c.video->width;
    d->height_ = c.video->height;
    c.scaler = sws_getContext(d->width_, d->height_, c.video->pix_fmt, d->width_, d->height_, AV_PIX_FMT_RGBA,
                              SWS_BILINEAR, nullptr, nullptr, nullptr);
    if (!c.scaler) {
        error = "cannot convert its pictures";
        return nullptr;
    }
    c.videoBase = av_q2d(vs->time_base);
    c.videoStart = vs->start_time == AV_NOPTS_VALUE ? 0 : vs->start_time * c.videoBase;

    d->audio_ = audio;
    const int as = av_find_best_stream(c.format, AVMEDIA_TYPE_AUDIO, -1, d->videoStream_, nullptr, 0);
    if (as >= 0 && audio.rate > 0 && audio.channels > 0) {
        // A file whose sound cannot be decoded still plays its pictures.
        const AVStream* stream = c.format->streams[as];
        const int rate = stream->codecpar->sample_rate, channels = stream->codecpar->ch_layout.nb_channels;
        if (rate >= kMinSampleRate && rate <= kMaxSampleRate && channels <= kMaxChannels)
            c.audio = openCodec(stream);
        if (c.audio && c.audio->sample_rate >= kMinSampleRate && c.audio->sample_rate <= kMaxSampleRate &&
            c.audio->ch_layout.nb_channels <= kMaxChannels) {
            AVChannelLayout in{}, out{};
            if (c.audio->ch_layout.order == AV_CHANNEL_ORDER_UNSPEC || c.audio->ch_layout.nb_channels == 0)
                av_channel_layout_default(&in, std::max(1, c.audio->ch_layout.nb_channels));
            else
                av_channel_layout_copy(&in, &c.audio->ch_layout);
            av_channel_layout_default(&out, audio.channels);
            if (swr_alloc_set_opts2(&c.resampler, &out, AV_SAMPLE_FMT_S16, audio.rate, &in, c.audio->sample_fmt,
                                    c.audio->sample_rate, 0, nullptr) == 0 &&
                swr_init(c.resampler) == 0) {
                d->audioStream_ = as;
                c.audioBase = av_q2d(stream->time_base);
                c.audioStart = stream->start_time == AV_NOPTS_VALUE ? 0 : stream->start_time * c.audioBase;
            }
            av_channel_layout_uninit(&in);
            av_channel_layout_uninit(&out);
        }
        if (d->audioStream_ < 0)
            c.audio.reset();
    }
    for (unsigned i = 0; i < c.format->nb_streams; ++i)
        if (int(i) != d->videoStream_ && int(i) != d->audioStream_)
            c.format->streams[i]->discard = AVDISCARD_ALL;

    if (c.format->duration > 0)
        d->duration_ = double(c.format->duration) / AV_TIME_BASE;
    else if (vs->duration > 0)
        d->duration_ = vs->duration * c.videoBase;
    c.frame = av_frame_alloc();
    c.packet = av_packet_alloc();
    c.rgba = av_frame_alloc();
    if (c.rgba) {
        c.rgba->format = AV_PIX_FMT_RGBA;
        c.rgba->width = d->width_;
        c.rgba->height = d->height_;
    }
    if (!c.frame || !c.packet || !c.rgba || av_frame_get_buffer(c.rgba, 0) < 0) {
        error = "out of memory";
        return nullptr;
    }
    return d;
}

void VideoReader::start(double seconds)
{
    if (worker_.joinable())
        return;
    startAt_ = std::max(0.0, seconds);
    worker_ = std::thread([this] { run(startAt_); });
}

void VideoReader::run(double seconds)
{
    Context& c = *ctx_;
    if (seconds > 0) {
        const int64_t target = int64_t(seconds * AV_TIME_BASE);
        if (avformat_seek_file(c.format, -1, INT64_MIN, target, target, AVSEEK_FLAG_BACKWARD) >= 0) {
            avcodec_flush_buffers(c.video.get());
            if (c.audio)
                avcodec_flush_buffers(c.audio.get());
        }
    }
    // Receives every frame `codec` has ready; false when the game asked the worker to quit.
    const auto drain = [&](AVCodecContext* codec, bool video) {
        for (;;) {
            const int rc = avcodec_receive_frame(codec, c.frame);
            if (rc < 0)
                return true;  // needs more input, or ended
            const int64_t ts = c.frame->best_effort_timestamp;
            bool keep = true;
            if (video)
                keep = pushPicture(ts == AV_NOPTS_VALUE ? 0 : ts * c.videoBase - c.videoStart);
            else
                keep = pushAudio(ts == AV_NOPTS_VALUE ? 0 : ts * c.audioBase - c.audioStart);
            av_frame_unref(c.frame);
            if (!keep)
                return false;
        }
    };
    std::string error;
    for (;;) {
        const int rc = av_read_frame(c.format, c.packet);
        if (rc < 0) {
            if (rc != AVERROR_EOF)
                error = averror(rc);
            break;
        }
        bool keep = true;
        if (c.packet->stream_index == videoStream_) {
            if (avcodec_send_packet(c.video.get(), c.packet) >= 0)
                keep = drain(c.video.get(), true);
        } else if (c.packet->stream_index == audioStream_) {
            if (avcodec_send_packet(c.audio.get(), c.packet) >= 0)
                keep = drain(c.audio.get(), false);
        }
        av_packet_unref(c.packet);
        if (!keep)
            return;
    }
    // The decoders hold the last frames back until they are told the input has ended.
    avcodec_send_packet(c.video.get(), nullptr);
    if (!drain(c.video.get(), true))
        return;
    if (c.audio) {
        avcodec_send_packet(c.audio.get(), nullptr);
        if (!drain(c.audio.get(), false))
            return;
    }
    finish(error);
}

bool VideoReader::pushPicture(double time)
{
    Context& c = *ctx_;
    Frame picture;
    picture.time = time;
    {
        // A picture the game is done with lends its buffer: a fresh one costs page faults at 720p.
        std::lock_guard<std::mutex> lock(mutex_);
        if (!spare_.empty()) {
            picture.rgba = std::move(spare_.back());
            spare_.pop_back();
        }
    }
    if (c.frame->width != width_ || c.frame->height != height_ ||
        sws_scale(c.scaler, c.frame->data, c.frame->linesize, 0, height_, c.rgba->data, c.rgba->linesize) != height_)
        return true;  // a picture of another size mid-stream is skipped rather than drawn wrong
    // The converter writes whole blocks of pixels, past the end of a row whose width is not a multiple of
    // them: it converts into its own padded rows, copied here into tight ones.
    const size_t row = size_t(width_) * 4;
    picture.rgba.resize(row * height_);
    for (int y = 0; y < height_; ++y)
        std::memcpy(picture.rgba.data() + row * y, c.rgba->data[0] + ptrdiff_t(c.rgba->linesize[0]) * y, row);
    std::unique_lock<std::mutex> lock(mutex_);
    changed_.wait(lock, [&] { return quit_ || queue_.size() < kQueuedPictures; });
    if (quit_)
        return false;
    queue_.push_back(std::move(picture));
    ++pictures_;
    lock.unlock();
    changed_.notify_all();
    return true;
}

bool VideoReader::pushAudio(double time)
{
    Context& c = *ctx_;
    const int capacity = swr_get_out_samples(c.resampler, c.frame->nb_samples);
    if (capacity <= 0)
        return true;
    std::vector<int16_t> samples(size_t(capacity) * audio_.channels);
    uint8_t* out[1] = {reinterpret_cast<uint8_t*>(samples.data())};
    const int made = swr_convert(c.resampler, out, capacity, const_cast<const uint8_t**>(c.frame->extended_data),
                                 c.frame->nb_samples);
    if (made <= 0)
        return true;
    // After a seek, the sound before the start point is dropped so that it lines up with the pictures.
    size_t skip = 0;
    if (time < startAt_)
        skip = std::min(size_t(made), size_t(std::llround((startAt_ - time) * audio_.rate)));
    std::unique_lock<std::mutex> lock(audioMutex_);
    if (audioBuffer_.size() / size_t(audio_.channels) >= audioCapacity()) {
        // Nothing more is decoded until the sound is read, so a game waiting for a picture must not wait for
        // it. readAudio clears the flag as it makes room, before the worker wakes: the next frameAt waits again.
        {
            std::lock_guard<std::mutex> state(mutex_);
            audioStalled_ = true;
        }
        changed_.notify_all();
        audioRoom_.wait(lock, [&] {
            return quit_ || audioBuffer_.size() / size_t(audio_.channels) < audioCapacity();
        });
    }
    if (quit_)
        return false;
    audioBuffer_.insert(audioBuffer_.end(), samples.begin() + ptrdiff_t(skip * audio_.channels),
                        samples.begin() + ptrdiff_t(size_t(made) * audio_.channels));
    return true;
}

size_t VideoReader::audioCapacity() const
{
    return size_t(std::llround(kAudioAheadSeconds * audio_.rate));
}

void VideoReader::finish(const std::string& error)
{
    {
        std::lock_guard<std::mutex> lock(mutex_);
        finished_ = true;
        if (pictures_ == 0)
            failure_ = error.empty() ? "no picture could be decoded" : error;
    }
    changed_.notify_all();
}

const VideoReader::Frame* VideoReader::frameAt(double seconds, std::chrono::milliseconds maxWait)
{
    std::unique_lock<std::mutex> lock(mutex_);
    const auto deadline = std::chrono::steady_clock::now() + maxWait;
    bool moved = false;
    for (;;) {
        while (!queue_.empty() && (queue_.front().time <= seconds || current_.time < 0)) {
            // The first picture shows from the start even when its time is a little after it.
            if (spare_.size() < kQueuedPictures && !current_.rgba.empty())
                spare_.push_back(std::move(current_.rgba));
            current_ = std::move(queue_.front());
            queue_.pop_front();
            moved = true;
        }
        // A worker waiting for its sound to be played decodes no picture until then.
        if (!queue_.empty() || finished_ || audioStalled_)
            break;
        if (moved)
            changed_.notify_all();
        if (changed_.wait_until(lock, deadline) == std::cv_status::timeout)
            break;
    }
    lock.unlock();
    if (moved)
        changed_.notify_all();
    return moved ? &current_ : nullptr;
}

size_t VideoReader::readAudio(int16_t* out, size_t frames)
{
    size_t n = 0;
    {
        std::lock_guard<std::mutex> lock(audioMutex_);
        const size_t channels = size_t(audio_.channels);
        n = std::min(frames, audioBuffer_.size() / channels);
        std::copy_n(audioBuffer_.begin(), n * channels, out);
        audioBuffer_.erase(audioBuffer_.begin(), audioBuffer_.begin() + ptrdiff_t(n * channels));
        if (n > 0 && audioStalled_ && audioBuffer_.size() / channels < audioCapacity()) {
            std::lock_guard<std::mutex> state(mutex_);
            audioStalled_ = false;
        }
    }
    if (n > 0)
        audioRoom_.notify_all();
    return n;
}

size_t VideoReader::audioAvailable() const
{
    std::lock_guard<std::mutex> lock(audioMutex_);
    return audioBuffer_.size() / size_t(audio_.channels);
}

bool VideoReader::finished() const
{
    std::lock_guard<std::mutex> lock(mutex_);
    return finished_;
}

std::string VideoReader::failure() const
{
    std::lock_guard<std::mutex> lock(mutex_);
    return failure_;
}

} // namespace eng
