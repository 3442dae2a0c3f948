#pragma once
// Shared pieces of the files, store, host and audio tests: a scratch directory and a log capture.
#include "platform/base/Log.h"

#include <filesystem>
#include <functional>
#include <mutex>
#include <string>
#include <vector>

#include <csignal>

#include <grp.h>
#include <stdlib.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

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

// A tmpfs of `size` (mount's notation, e.g. "200k") on a fresh directory, unmounted at the end of the scope:
// a small disk. mounted() is false where this process may not mount.
class SmallDisk {
public:
    explicit SmallDisk(const std::string& size)
    {
        mounted_ = ::mount("tmpfs", scratch_.dir().c_str(), "tmpfs", 0, ("size=" + size).c_str()) == 0;
    }
    ~SmallDisk()
    {
        if (mounted_)
            ::umount2(scratch_.dir().c_str(), MNT_DETACH);
    }
    SmallDisk(const SmallDisk&) = delete;
    SmallDisk& operator=(const SmallDisk&) = delete;
    bool mounted() const { return mounted_; }
    // The disk's directory, with a trailing '/'.
    std::string dir() const { return scratch_.dir(); }

private:
    ScratchDir scratch_;
    bool mounted_ = false;
};

// Runs `body` in a child process that has given up root (user and group 65534), so permission bits hold as
// they do for a player; returns the child's exit status (what `body` returned), or -1 when it did not exit
// normally. `body` runs only in the child.
inline int runAsNobody(const std::function<int()>& body)
{
    const pid_t pid = fork();
    if (pid < 0)
        return -1;
    if (pid == 0) {
        if (geteuid() == 0 && (setgroups(0, nullptr) != 0 || setgid(65534) != 0 || setuid(65534) != 0))
            _exit(125);
        _exit(body());
    }
    int status = 0;
    if (waitpid(pid, &status, 0) != pid || !WIFEXITED(status))
        return -1;
    return WEXITSTATUS(status);
}

} // namespace media_test
