#include "platform/base/HeapSettings.h"

#include <malloc.h>

#include <mutex>

namespace eng {

void HeapSettings::apply()
{
    static std::once_flag once;
    std::call_once(once, [] {
        // Mesa's draw path allocates and frees per draw call; with glibc's default trim threshold the heap top
        // is handed back and taken again around every batch (brk and page faults), which tripled the frame
        // time of the 300-sprite benchmark. Keeping up to 32 MB of free heap avoids that churn (16 MB still
        // churns: 10 ms of CPU a frame against 2 ms).
        mallopt(M_TRIM_THRESHOLD, 32 << 20);
        // Blocks of 128 KB and more (pictures, decoded or uploaded) stay mapped on their own and go back to
        // the system when freed: left to glibc, the mapping threshold rises to the largest block freed so far,
        // and from then on freed pictures stay resident in the heap (40 MB over a tour).
        mallopt(M_MMAP_THRESHOLD, 128 << 10);
        // Each thread arena keeps the same 32 MB of free top: the picture decoders' arenas held 10-20 MB of
        // freed small pictures and zlib buffers that no other thread could reuse. In the one main arena that
        // space serves the next draw's allocations; the decoders take its lock a few times per picture, which
        // costs the game thread no measurable frame time.
        mallopt(M_ARENA_MAX, 1);
    });
}

} // namespace eng
