/*
 * Shares a job list among threads that draw indices from one atomic counter, so each job runs once
 * and a slow one holds up only its own thread.
 */
#include "tools/assetgen/WorkQueue.h"

#include <atomic>
#include <mutex>
#include <thread>

namespace assetgen {

std::vector<std::string> runJobs(const std::vector<Job>& jobs, unsigned threads) {
    std::atomic<size_t> next{0};
    std::mutex lock;
    std::vector<std::string> errors;
    auto work = [&] {
        for (size_t i = next++; i < jobs.size(); i = next++) {
            std::string error;
            if (!jobs[i](error)) {
                std::lock_guard guard(lock);
                errors.push_back(error.empty() ? "a job failed without a message" : error);
            }
        }
    };
    std::vector<std::thread> workers;
    // Counting starts at 1 because the caller works too: 4 starts three threads, 0 or 1 none.
    for (unsigned t = 1; t < std::max(1u, threads); ++t) workers.emplace_back(work);
    work();
    for (std::thread& w : workers) w.join();
    return errors;
}

} // namespace assetgen
