/*
 * Registers an observer for the object's lifetime and appends a copy of each reported call to a
 * list. Its own mutex guards that list, because observers run on whichever thread made the call.
 */
#include "platform/host/RecordingHost.h"

#include "platform/host/HostCalls.h"

namespace eng {

RecordingHost::RecordingHost()
{
    // The lambda holds this object's address, so the object must stay in place until the
    // destructor removes the observer. Recording can start before the id is stored, as the list
    // and mutex are already built.
    observerId_ = HostCalls::getInstance()->addObserver([this](const HostCall& call, bool handled) {
        std::lock_guard<std::mutex> lock(mutex_);
        records_.push_back({call, handled});
    });
}

RecordingHost::~RecordingHost() { HostCalls::getInstance()->removeObserver(observerId_); }

std::vector<RecordingHost::Record> RecordingHost::records() const
{
    std::lock_guard<std::mutex> lock(mutex_);
    return records_;
}

std::vector<std::string> RecordingHost::lines() const
{
    std::lock_guard<std::mutex> lock(mutex_);
    std::vector<std::string> out;
    out.reserve(records_.size());
    for (const auto& r : records_)
        out.push_back(r.call.toString());
    return out;
}

int RecordingHost::count(const std::string& method, const std::string& cls) const
{
    std::lock_guard<std::mutex> lock(mutex_);
    int n = 0;
    for (const auto& r : records_) {
        if (r.call.method != method)
            continue;
        // A call on "org/example/host/AppActivity" counts for that path and for "AppActivity", but
        // not for another package's path.
        if (cls.empty() || cls == r.call.className || cls == r.call.shortClassName())
            ++n;
    }
    return n;
}

void RecordingHost::clear()
{
    std::lock_guard<std::mutex> lock(mutex_);
    records_.clear();
}

} // namespace eng
