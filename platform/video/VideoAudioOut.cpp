#include "platform/video/VideoAudioOut.h"

#include "platform/video/VideoDecoder.h"

#include <SDL2/SDL_mixer.h>

#include <algorithm>
#include <chrono>
#include <vector>

namespace eng {
namespace {

// How long the sound goes on without a beat: a few frames, so a hitch does not cut it.
constexpr int64_t kBeatMillis = 250;

struct Output {
    VideoDecoder* decoder = nullptr;  // written only while the hook is off
    int channels = 2;
    std::atomic<uint64_t> played{0};
    std::atomic<float> volume{1.0f};
    std::atomic<int64_t> lastBeat{0};
    std::vector<int16_t> scratch;     // the device thread's
};

Output& output()
{
    static Output o;
    return o;
}

int64_t nowMillis()
{
    using namespace std::chrono;
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

// Runs on the device's thread after the mixer has mixed the game's sounds into `stream`.
void mixIn(void*, Uint8* stream, int bytes)
{
    Output& o = output();
    if (!o.decoder || nowMillis() - o.lastBeat.load() > kBeatMillis)
        return;
    auto* out = reinterpret_cast<int16_t*>(stream);
    const size_t frames = size_t(bytes) / sizeof(int16_t) / size_t(o.channels);
    o.scratch.resize(frames * size_t(o.channels));
    const size_t got = o.decoder->readAudio(o.scratch.data(), frames);
    const float gain = o.volume.load();
    for (size_t i = 0; i < got * size_t(o.channels); ++i) {
        const int mixed = out[i] + int(o.scratch[i] * gain);
        out[i] = int16_t(std::clamp(mixed, -32768, 32767));
    }
    o.played += got;
}

} // namespace

bool VideoAudioOut::deviceFormat(int& rate, int& channels)
{
    int freq = 0, ch = 0;
    Uint16 format = 0;
    if (Mix_QuerySpec(&freq, &format, &ch) == 0 || format != AUDIO_S16SYS || freq <= 0 || ch <= 0)
        return false;
    rate = freq;
    channels = ch;
    return true;
}

void VideoAudioOut::attach(VideoDecoder* decoder)
{
    int rate = 0, channels = 0;
    if (!decoder || !deviceFormat(rate, channels))
        return;
    // Setting the hook takes the device's lock: once it returns, the device thread is outside mixIn.
    Mix_SetPostMix(nullptr, nullptr);
    Output& o = output();
    o.decoder = decoder;
    o.channels = channels;
    o.played = 0;
    beat();
    Mix_SetPostMix(mixIn, nullptr);
}

void VideoAudioOut::detach(VideoDecoder* decoder)
{
    Output& o = output();
    if (!decoder || o.decoder != decoder)
        return;
    Mix_SetPostMix(nullptr, nullptr);
    o.decoder = nullptr;
}

uint64_t VideoAudioOut::framesPlayed()
{
    return output().played.load();
}

void VideoAudioOut::setVolume(float volume)
{
    output().volume = std::clamp(volume, 0.0f, 1.0f);
}

void VideoAudioOut::beat()
{
    output().lastBeat = nowMillis();
}

void VideoAudioOut::hush()
{
    output().lastBeat = nowMillis() - 2 * kBeatMillis;
}

} // namespace eng
