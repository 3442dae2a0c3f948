/*
 * Runs one worker thread that sleeps on a condition variable and checkpoints a SQLite database
 * when asked. request() and stop() set flags under one mutex and wake it; stop() then joins.
 */
#include "platform/store/WalCheckpointer.h"

#include <sqlite3.h>

namespace eng {

WalCheckpointer::~WalCheckpointer() { stop(); }

void WalCheckpointer::start(const std::string& path)
{
    stop();
    {
        std::lock_guard<std::mutex> lock(mutex_);
        // A previous stop() leaves stopping_ true; without this reset a restarted worker would
        // quit at once.
        due_ = false;
        stopping_ = false;
    }
    thread_ = std::thread(&WalCheckpointer::run, this, path);
}

void WalCheckpointer::request()
{
    std::lock_guard<std::mutex> lock(mutex_);
    due_ = true;
    wake_.notify_one();
}

void WalCheckpointer::stop()
{
    if (!thread_.joinable())
        return;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        stopping_ = true;
        wake_.notify_one();
    }
    thread_.join();
}

void WalCheckpointer::run(std::string path)
{
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX, nullptr) == SQLITE_OK)
        sqlite3_busy_timeout(db, 1000);
    std::unique_lock<std::mutex> lock(mutex_);
    for (;;) {
        wake_.wait(lock, [this] { return due_ || stopping_; });
        if (stopping_)
            break;
        // Cleared before the fold, so a request arriving during it causes another pass.
        due_ = false;
        lock.unlock();
        sqlite3_wal_checkpoint_v2(db, nullptr, SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr);
        lock.lock();
    }
    sqlite3_close_v2(db);
}

} // namespace eng
