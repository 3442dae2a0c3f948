#pragma once
// Folds a database's write-ahead log into its main file on a thread and connection of its own, so a writer's
// commit never waits for the disk's sync. Passive: a fold never blocks a writer, and what one cannot fold a
// later one does.
#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>

namespace eng {

class WalCheckpointer {
public:
    WalCheckpointer() = default;
    WalCheckpointer(const WalCheckpointer&) = delete;
    WalCheckpointer& operator=(const WalCheckpointer&) = delete;
    // Stops the thread.
    ~WalCheckpointer();

    // Starts the thread for the database at `path` (stopping one started before). Any thread.
    void start(const std::string& path);
    // Asks for one fold soon; requests made while one runs make one more. Any thread, cheap.
    void request();
    // Stops and joins the thread; a fold under way finishes first. Nothing happens when not started.
    void stop();

private:
    void run(std::string path);

    std::thread thread_;
    std::mutex mutex_;
    std::condition_variable wake_;
    bool due_ = false;
    bool stopping_ = false;
};

} // namespace eng
