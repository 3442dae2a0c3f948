// Cost of the store's commonest write: the hub sets a meter and flushes, eleven times a frame.
// BM_HubFrameInsideAFrame against BM_HubFrameCommitEachFlush is the gain of one commit a frame.
#include "platform/store/UserDefault.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <vector>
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

// The hub's frame as the game writes it: eleven meters set and flushed one by one, each of them changed.
// `framed` runs it between the director's frame calls (one commit), else each flush commits on its own.
void hubFrame(benchmark::State& state, bool framed)
{
    StoreFile file;
    auto* store = eng::UserDefault::getInstance();
    std::vector<std::string> keys;
    for (int tag = 111; tag < 122; ++tag)
        keys.push_back("View" + std::to_string(tag));
    int frame = 0;
    for (auto _ : state) {
        if (framed)
            store->beginFrame();
        for (std::size_t k = 0; k < keys.size(); ++k) {
            store->setFloatForKey(keys[k], 60.0f - float(frame % 6000) * 0.01f - float(k));
            store->flush();
        }
        if (framed)
            store->endFrame();
        ++frame;
    }
}

// Baseline: every flush its own transaction (a frame's flushes as outside a frame).
void BM_HubFrameCommitEachFlush(benchmark::State& state) { hubFrame(state, false); }
BENCHMARK(BM_HubFrameCommitEachFlush);

// The same writes inside a frame: at most one transaction, at the frame's end.
void BM_HubFrameInsideAFrame(benchmark::State& state) { hubFrame(state, true); }
BENCHMARK(BM_HubFrameInsideAFrame);

// Both ways in turn, each timed on the wall clock: the counter is the frame's cost inside a frame as a share of
// its cost with every flush committing (the target: well under 1).
void BM_HubFrameRatio(benchmark::State& state)
{
    StoreFile file;
    auto* store = eng::UserDefault::getInstance();
    double each = 0, inside = 0;
    int frame = 0;
    for (auto _ : state) {
        for (bool framed : {false, true}) {
            const auto start = std::chrono::steady_clock::now();
            if (framed)
                store->beginFrame();
            for (int tag = 111; tag < 122; ++tag) {
                store->setFloatForKey("View" + std::to_string(tag), 60.0f - float(frame % 6000) * 0.01f - float(tag));
                store->flush();
            }
            if (framed)
                store->endFrame();
            ++frame;
            (framed ? inside : each) += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        }
    }
    state.counters["inside_frame_vs_each_flush"] = each > 0 ? inside / each : 0;
}
BENCHMARK(BM_HubFrameRatio);

// A frame that changes nothing: no transaction at all.
void BM_HubFrameUnchanged(benchmark::State& state)
{
    StoreFile file;
    auto* store = eng::UserDefault::getInstance();
    for (auto _ : state) {
        store->beginFrame();
        for (int tag = 111; tag < 122; ++tag) {
            store->setFloatForKey("View" + std::to_string(tag), 60.0f);
            store->flush();
        }
        store->endFrame();
    }
}
BENCHMARK(BM_HubFrameUnchanged);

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
