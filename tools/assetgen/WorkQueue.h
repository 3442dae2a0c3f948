#pragma once
#include <functional>
#include <string>
#include <vector>

namespace assetgen {

// A job of the pack: does its work and returns false with a message in `error` on failure.
using Job = std::function<bool(std::string& error)>;

// Runs every job on `threads` worker threads (at least one). Returns the messages of the failed jobs (all jobs
// run even when some fail, so one run reports every problem).
std::vector<std::string> runJobs(const std::vector<Job>& jobs, unsigned threads);

} // namespace assetgen
