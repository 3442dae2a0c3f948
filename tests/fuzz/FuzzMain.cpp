// The libFuzzer entry of one target, chosen when built: -DTOBBLE_FUZZ_TARGET="<name>".
#include "fuzz/FuzzTargets.h"

#include <cstdio>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    // Static, so the lookup runs only for the first input. An unknown name aborts there, before
    // the call below could go through a null pointer.
    static const fuzz::Target* target = [] {
        const fuzz::Target* found = fuzz::findTarget(TOBBLE_FUZZ_TARGET);
        if (!found) {
            std::fprintf(stderr, "no fuzz target called %s\n", TOBBLE_FUZZ_TARGET);
            std::abort();
        }
        return found;
    }();
    target->run(data, size);
    return 0;
}
