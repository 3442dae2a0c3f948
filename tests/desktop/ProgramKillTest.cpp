// A running `tobble` killed at random moments while the hub writes its meters every frame: each time the
// store opens, passes SQLite's integrity check and holds finite meters, and the next launch starts.
#include <gtest/gtest.h>

#include <sqlite3.h>

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <signal.h>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

// Starts `binary` with `args` (stdout and stderr to /dev/null); returns its pid.
pid_t start(const std::string& binary, const std::vector<std::string>& args)
{
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::setenv("SDL_VIDEODRIVER", "dummy", 1);
        ::setenv("SDL_AUDIODRIVER", "dummy", 1);
        std::freopen("/dev/null", "w", stdout);
        std::freopen("/dev/null", "w", stderr);
        std::vector<char*> argv{const_cast<char*>(binary.c_str())};
        for (const std::string& a : args)
            argv.push_back(const_cast<char*>(a.c_str()));
        argv.push_back(nullptr);
        ::execv(binary.c_str(), argv.data());
        ::_exit(127);
    }
    return pid;
}

int waitFor(pid_t pid)
{
    int status = 0;
    ::waitpid(pid, &status, 0);
    return status;
}

// Whether `file` holds `line` within `limit`, looking every few milliseconds.
bool waitForLine(const std::string& file, const std::string& line, std::chrono::seconds limit)
{
    const auto end = std::chrono::steady_clock::now() + limit;
    while (std::chrono::steady_clock::now() < end) {
        std::ifstream in(file);
        for (std::string text; std::getline(in, text);)
            if (text == line)
                return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return false;
}

struct StoreCheck {
    bool opened = false;
    std::string integrity;
    int meters = 0;
    bool metersFinite = true;
    double bad = 0;
};

StoreCheck checkStore(const std::string& file)
{
    StoreCheck check;
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
        sqlite3_close(db);
        return check;
    }
    check.opened = true;
    sqlite3_stmt* stmt = nullptr;
    if (sqlite3_prepare_v2(db, "PRAGMA integrity_check", -1, &stmt, nullptr) == SQLITE_OK &&
        sqlite3_step(stmt) == SQLITE_ROW)
        check.integrity = reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0));
    sqlite3_finalize(stmt);
    if (sqlite3_prepare_v2(db, "SELECT value FROM store WHERE key GLOB 'View11[2-7]'", -1, &stmt, nullptr) ==
        SQLITE_OK) {
        while (sqlite3_step(stmt) == SQLITE_ROW) {
            const double v = sqlite3_column_double(stmt, 0);
            ++check.meters;
            // Finite, not clamped: the decay at start-up may leave a meter below 0 until a hub loads it.
            if (!std::isfinite(v) || v > 100) {
                check.metersFinite = false;
                check.bad = v;
            }
        }
    }
    sqlite3_finalize(stmt);
    sqlite3_close(db);
    return check;
}

TEST(ProgramKill, AStoreKilledMidWriteAlwaysOpensWholeAndTheNextLaunchStarts)
{
    char pattern[] = "/tmp/tobble-kill-test-XXXXXX";
    ASSERT_NE(::mkdtemp(pattern), nullptr);
    const std::string dir = pattern;
    const std::string binary = std::string(TOBBLE_BINARY_DIR) + "/tobble";
    ASSERT_TRUE(fs::exists(binary)) << binary;
    // Into the living room, where the hub sets and flushes its meters every frame, then on for a long while.
    std::ofstream(dir + "/play.txt") << "wait 3\ntap 268 263.2\nwait 86400\n";
    const std::string log = dir + "/run.log";
    const std::vector<std::string> run{"--headless", "--data-dir", dir + "/data", "--script", dir + "/play.txt",
                                       "--clock", "2027-01-05 09:05", "--log", log};

    // The kill comes at a random moment after the living room is on stage, however slow the machine is.
    std::mt19937 random(20270101);
    std::uniform_int_distribution<int> delayMs(0, 150);
    for (int kill = 0; kill < 24; ++kill) {
        SCOPED_TRACE("kill " + std::to_string(kill));
        fs::remove(log);
        const pid_t pid = start(binary, run);
        ASSERT_TRUE(waitForLine(log, "scene: CareView", std::chrono::seconds(60))) << "the run never reached the room";
        std::this_thread::sleep_for(std::chrono::milliseconds(delayMs(random)));
        ::kill(pid, SIGKILL);
        const int status = waitFor(pid);
        ASSERT_TRUE(WIFSIGNALED(status)) << "the run ended before the kill";

        const StoreCheck check = checkStore(dir + "/data/UserDefault.sqlite");
        ASSERT_TRUE(check.opened);
        EXPECT_EQ(check.integrity, "ok");
        EXPECT_TRUE(check.metersFinite) << check.bad;
        EXPECT_EQ(check.meters, 6);
    }

    const pid_t next = start(binary, {"--headless", "--frames", "60", "--data-dir", dir + "/data"});
    const int status = waitFor(next);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the next launch starts and ends cleanly";
    fs::remove_all(dir);
}

} // namespace
