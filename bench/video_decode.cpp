// One video picture decoded, converted and uploaded to its GL texture, at the rhyme clips' 320×240 and at
// 1280×720, against the baseline of the upload alone of a picture that size. The decoder runs on its own
// thread, so a steady stream of pictures is paced by whichever is slower, the decoding or the upload.
#include "platform/base/RefPtr.h"
#include "platform/render/Renderer.h"
#include "platform/render/Texture2D.h"
#include "platform/testing/TestClip.h"
#include "platform/video/VideoDecoder.h"

#include <benchmark/benchmark.h>

#include <GLES2/gl2.h>

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <unistd.h>

namespace {

using namespace eng;

// A 4 s clip of the size, made once per run.
std::string clip(int width, int height)
{
    static std::map<int, std::string> made;
    auto& path = made[width];
    if (path.empty()) {
        const auto dir = std::filesystem::temp_directory_path() / ("tobble-bench-video-" + std::to_string(::getpid()));
        std::filesystem::create_directories(dir);
        path = (dir / ("clip" + std::to_string(width) + ".3gp")).string();
        if (!writeTestClip(path, 4.0, width, height, 15))
            path = "-";
    }
    return path;
}

RefPtr<Texture2D> blankTexture(int width, int height)
{
    RefPtr<Texture2D> t(new Texture2D());
    t->release();
    std::vector<uint8_t> px(size_t(width) * height * 4, 0);
    t->initWithData(px.data(), width, height);
    return t;
}

void BM_DecodeAndUpload(benchmark::State& state)
{
    const int width = int(state.range(0)), height = int(state.range(1));
    const std::string path = clip(width, height);
    if (path == "-" || !Renderer::getInstance()->ensureContext()) {
        state.SkipWithError("no ffmpeg or no GL context");
        return;
    }
    RefPtr<Texture2D> texture = blankTexture(width, height);
    // No sound is asked for: the benchmark is the pictures' road.
    std::unique_ptr<VideoDecoder> decoder;
    double t = 0;
    const auto reopen = [&] {
        std::string error;
        decoder = VideoDecoder::open(path, VideoDecoder::AudioFormat{0, 0}, error);
        decoder->start(0);
        t = 0;
    };
    reopen();
    for (auto _ : state) {
        const VideoDecoder::Frame* picture = decoder->frameAt(t, std::chrono::milliseconds(1000));
        if (!picture) {
            state.PauseTiming();
            reopen();
            picture = decoder->frameAt(t, std::chrono::milliseconds(1000));
            state.ResumeTiming();
        }
        texture->updateWithData(picture->rgba.data(), 0, 0, width, height);
        benchmark::DoNotOptimize(texture->getGLName());
        glFinish();
        t += 1.0 / 15;
    }
}
BENCHMARK(BM_DecodeAndUpload)->Args({320, 240})->Args({1280, 720})->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_UploadAloneBaseline(benchmark::State& state)
{
    const int width = int(state.range(0)), height = int(state.range(1));
    if (!Renderer::getInstance()->ensureContext()) {
        state.SkipWithError("no GL context");
        return;
    }
    RefPtr<Texture2D> texture = blankTexture(width, height);
    std::vector<uint8_t> px(size_t(width) * height * 4, 90);
    for (auto _ : state) {
        px[0] = uint8_t(px[0] + 1);
        texture->updateWithData(px.data(), 0, 0, width, height);
        benchmark::DoNotOptimize(texture->getGLName());
        glFinish();
    }
}
BENCHMARK(BM_UploadAloneBaseline)->Args({320, 240})->Args({1280, 720})->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
