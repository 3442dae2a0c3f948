#pragma once

namespace eng {

// Sets glibc's allocator up for the game once per process: a kept heap top for Mesa's per-draw churn,
// pictures in mappings of their own, and one arena shared by every thread. Call it before the first worker
// thread starts (a thread that allocated earlier keeps the arena it had). Any thread.
class HeapSettings {
public:
    static void apply();
};

} // namespace eng
