#pragma once
// Shared pieces of the files, store, host and audio tests: a scratch directory and a log capture.
#include "platform/base/Log.h"

#include <filesystem>
#include <mutex>
#include <string>
#include <vector>

#include <csignal>

#include <stdlib.h>
#include <sys/resource.h>

namespace media_test {

// A fresh directory under /tmp, removed with everything in it at the end of the scope.
class ScratchDir {
public:
    ScratchDir()
    {
        char pattern[] = "/tmp/tobble-media-XXXXXX";
        path_ = ::mkdtemp(pattern) ? pattern : "";
    }
    ~ScratchDir()
    {
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
    }
    // The directory, with a trailing '/'.
    std::string dir() const { return path_ + "/"; }

private:
    std::string path_;
};

// Collects the log lines written while it lives.
class LogCapture {
public:
    LogCapture()
    {
        previous_ = eng::setLogSink([this](eng::LogPriority, const std::string&, const std::string& line) {
            std::lock_guard<std::mutex> lock(mutex_);
            lines_.push_back(line);
        });
    }
    ~LogCapture() { eng::setLogSink(previous_); }
    std::vector<std::string> lines() const
    {
        std::lock_guard<std::mutex> lock(mutex_);
        return lines_;
    }
    // How many lines contain `text`.
    int count(const std::string& text) const
    {
        int n = 0;
        for (const auto& l : lines())
            n += l.find(text) != std::string::npos;
        return n;
    }

private:
    mutable std::mutex mutex_;
    std::vector<std::string> lines_;
    eng::LogSink previous_;
};

// Limits the size of every file this process writes while it lives; a write past the limit fails as it
// would on a full disk.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes)
    {
        previousHandler_ = std::signal(SIGXFSZ, SIG_IGN);
        getrlimit(RLIMIT_FSIZE, &previous_);
        rlimit limit = previous_;
        limit.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit()
    {
        setrlimit(RLIMIT_FSIZE, &previous_);
        std::signal(SIGXFSZ, previousHandler_);
    }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

private:
    rlimit previous_{};
    void (*previousHandler_)(int) = nullptr;
};

} // namespace media_test
