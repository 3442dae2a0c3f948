// Cost of the store's commonest write: the hub sets a meter and flushes, every frame.
#include "platform/store/UserDefault.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <stdlib.h>

namespace {

class StoreFile {
public:
    StoreFile()
    {
        char pattern[] = "/tmp/tobble-bench-store-XXXXXX";
        dir_ = ::mkdtemp(pattern) ? pattern : "/tmp";
        eng::UserDefault::getInstance()->open(dir_ + "/UserDefault.sqlite");
    }
    ~StoreFile()
    {
        eng::UserDefault::getInstance()->close();
        std::error_code ec;
        std::filesystem::remove_all(dir_, ec);
    }

private:
    std::string dir_;
};

// A changed float and a flush: one transaction on disk per iteration.
void BM_SetFloatAndFlush(benchmark::State& state)
{
    StoreFile file;
    auto* store = eng::UserDefault::getInstance();
    float v = 0;
    for (auto _ : state) {
        v += 0.5f;
        store->setFloatForKey("View112", v);
        benchmark::DoNotOptimize(store->flush());
    }
}
BENCHMARK(BM_SetFloatAndFlush);

// The hub's frame: five meters written and flushed, most of them unchanged.
void BM_FiveMetersPerFrame(benchmark::State& state)
{
    StoreFile file;
    auto* store = eng::UserDefault::getInstance();
    const char* keys[] = {"View112", "View114", "View115", "View116", "View117"};
    float v = 60;
    for (auto _ : state) {
        v -= 0.01f;
        for (const char* key : keys) {
            store->setFloatForKey(key, key == keys[0] ? v : 60.0f);
            store->flush();
        }
    }
}
BENCHMARK(BM_FiveMetersPerFrame);

// A read of a stored key, which the pet and the hub do many times per frame.
void BM_GetBool(benchmark::State& state)
{
    StoreFile file;
    auto* store = eng::UserDefault::getInstance();
    store->setBoolForKey("TalkingEventStartTalking", false);
    for (auto _ : state)
        benchmark::DoNotOptimize(store->getBoolForKey("TalkingEventStartTalking"));
}
BENCHMARK(BM_GetBool);

} // namespace
