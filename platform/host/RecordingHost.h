#pragma once
// Records every host call while it lives (an observer of HostCalls), for tests and headless runs.
#include "platform/host/HostCall.h"

#include <mutex>
#include <string>
#include <vector>

namespace eng {

class RecordingHost {
public:
    // Starts recording. Any thread.
    RecordingHost();
    // Stops recording; no call may be in flight on another thread then.
    ~RecordingHost();
    RecordingHost(const RecordingHost&) = delete;
    RecordingHost& operator=(const RecordingHost&) = delete;

    struct Record {
        HostCall call;
        bool handled;
    };

    // Every call seen so far, in order.
    std::vector<Record> records() const;
    // The calls as "Class.method(arg)" texts (see HostCall::toString), in order.
    std::vector<std::string> lines() const;
    // How many calls of `method` were seen (any class; `cls` non-empty also matches the full or short name).
    int count(const std::string& method, const std::string& cls = "") const;
    // Forgets what was recorded.
    void clear();

private:
    mutable std::mutex mutex_;
    std::vector<Record> records_;
    int observerId_ = 0;
};

} // namespace eng
