// A process killed at any moment must leave a store that opens and holds every flush that returned.
#include "files/MediaTestSupport.h"

#include "platform/store/UserDefault.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <chrono>
#include <random>
#include <thread>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

using media_test::LogCapture;
using media_test::ScratchDir;

constexpr int kSlots = 40;

// What iteration i of the writer leaves in slot i % kSlots: long enough to span database pages.
std::string slotValue(int i) { return "iteration " + std::to_string(i) + " " + std::string(size_t(100 + (i * 37) % 3000), 'x'); }

// How the writer makes each batch durable.
enum class Batch {
    Flush,   // sets, then one flush
    Frame,   // a game frame: every set flushed at once, as the game does, committed at the frame's end
};

// The child: writes one batch per iteration (a slot, the counter, a float) and makes it durable, then
// reports the iteration on `fd`. Runs until killed; never returns into the test framework.
[[noreturn]] void writer(const std::string& path, int fd, Batch batch)
{
    auto* store = eng::UserDefault::getInstance();
    if (!store->open(path))
        _exit(2);
    for (int i = store->getIntegerForKey("counter", -1) + 1;; ++i) {
        if (batch == Batch::Frame)
            store->beginFrame();
        store->setStringForKey("slot" + std::to_string(i % kSlots), slotValue(i));
        if (batch == Batch::Frame && !store->flush())
            _exit(3);
        store->setIntegerForKey("counter", i);
        if (batch == Batch::Frame && !store->flush())
            _exit(3);
        store->setFloatForKey("tenth", float(i) * 0.1f);
        if (batch == Batch::Frame)
            store->endFrame();
        else if (!store->flush())
            _exit(3);
        if (write(fd, &i, sizeof i) != sizeof i)
            _exit(4);
    }
}

// Reads every iteration number the child reported; returns the last, or -1.
int lastReported(int fd)
{
    int last = -1, i = 0;
    while (read(fd, &i, sizeof i) == sizeof i)
        last = i;
    return last;
}

bool waitReadable(int fd, int ms)
{
    pollfd p{fd, POLLIN, 0};
    return poll(&p, 1, ms) == 1;
}

std::string integrityCheck(const std::string& path)
{
    sqlite3* db = nullptr;
    std::string result = "cannot open";
    if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        sqlite3_stmt* stmt = nullptr;
        if (sqlite3_prepare_v2(db, "PRAGMA integrity_check", -1, &stmt, nullptr) == SQLITE_OK &&
            sqlite3_step(stmt) == SQLITE_ROW)
            result = reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0));
        sqlite3_finalize(stmt);
    }
    sqlite3_close(db);
    return result;
}

// Kills the writer eight times at random moments and checks, after each, that the store holds every batch
// the writer reported as durable and nothing half-written.
void killRounds(Batch batch)
{
    ScratchDir scratch;
    const std::string path = scratch.dir() + "UserDefault.sqlite";
    auto* store = eng::UserDefault::getInstance();
    store->close();   // no connection may cross the fork

    std::mt19937 rng(20240613);
    int flushedBefore = -1;
    constexpr int kRounds = 8;
    for (int round = 0; round < kRounds; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        int fds[2];
        ASSERT_EQ(pipe(fds), 0);
        const pid_t pid = fork();
        ASSERT_GE(pid, 0);
        if (pid == 0) {
            close(fds[0]);
            writer(path, fds[1], batch);
        }
        close(fds[1]);
        // Round 0 kills the writer as it starts; the others once it has flushed, after a random pause.
        if (round > 0) {
            ASSERT_TRUE(waitReadable(fds[0], 10000)) << "the writer never flushed";
        }
        std::this_thread::sleep_for(std::chrono::microseconds(std::uniform_int_distribution<int>(0, 30000)(rng)));
        kill(pid, SIGKILL);
        int status = 0;
        ASSERT_EQ(waitpid(pid, &status, 0), pid);
        ASSERT_TRUE(WIFSIGNALED(status)) << "the writer failed by itself with status " << WEXITSTATUS(status);
        const int reported = lastReported(fds[0]);
        close(fds[0]);
        const int flushed = std::max(reported, flushedBefore);

        LogCapture log;
        ASSERT_TRUE(store->open(path));
        EXPECT_TRUE(log.lines().empty()) << log.lines().front();
        const int counter = store->getIntegerForKey("counter", -1);
        // The kill may land between a flush and its report, so the store may hold one batch more.
        EXPECT_GE(counter, flushed);
        EXPECT_LE(counter, flushed + 1);
        if (counter >= 0) {
            EXPECT_EQ(store->getFloatForKey("tenth"), float(counter) * 0.1f);
            for (int i = std::max(0, counter - kSlots + 1); i <= counter; ++i)
                ASSERT_EQ(store->getStringForKey("slot" + std::to_string(i % kSlots)), slotValue(i)) << "slot of " << i;
        }
        store->close();
        EXPECT_EQ(integrityCheck(path), "ok");
        flushedBefore = counter;
    }
    EXPECT_GT(flushedBefore, 0) << "the writer should have flushed in later rounds";
}

TEST(UserDefaultKill, EveryFlushThatReturnedSurvivesSigkill)
{
    killRounds(Batch::Flush);
}

TEST(UserDefaultKill, EveryFrameThatEndedSurvivesSigkill)
{
    killRounds(Batch::Frame);
}

} // namespace
