#pragma once
// The fuzzed entry points: each takes one input as bytes and must return without crashing, hanging or
// touching memory it does not own, whatever the bytes. libFuzzer drives one of them (FuzzMain.cpp, built
// by scripts/fuzz.sh with clang); CorpusReplayTest.cpp feeds each the inputs kept under corpus/<name>/.
#include <cstddef>
#include <cstdint>
#include <span>

namespace fuzz {

struct Target {
    const char* name;   // also the corpus folder: tests/fuzz/corpus/<name>/
    void (*run)(const std::uint8_t* data, std::size_t size);
};

// Every target, in a fixed order.
std::span<const Target> targets();
// The target called `name`, or nullptr.
const Target* findTarget(const char* name);

} // namespace fuzz
