// When the store's changes reach the disk: one commit a frame, at once from other threads and on the way to
// the background, a write-ahead log that stays small, and failed saves that keep the values for a later one.
#include "files/MediaTestSupport.h"

#include "platform/store/UserDefault.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <algorithm>
#include <filesystem>
#include <thread>


namespace {

using media_test::FileSizeLimit;
using media_test::LogCapture;
using media_test::ScratchDir;

// A second connection to the store file, as another process would see it.
class Observer {
public:
    explicit Observer(const std::string& path) { sqlite3_open_v2(path.c_str(), &db_, SQLITE_OPEN_READONLY, nullptr); }
    ~Observer() { sqlite3_close(db_); }

    // Changes each time another connection commits.
    long long dataVersion() { return single("PRAGMA data_version"); }
    // The committed float of `key`, or -1 when the file has no such row.
    double committed(const std::string& key)
    {
        sqlite3_stmt* stmt = nullptr;
        double out = -1;
        if (sqlite3_prepare_v2(db_, "SELECT value FROM store WHERE key = ?1", -1, &stmt, nullptr) == SQLITE_OK) {
            sqlite3_bind_text(stmt, 1, key.c_str(), -1, SQLITE_TRANSIENT);
            if (sqlite3_step(stmt) == SQLITE_ROW)
                out = sqlite3_column_double(stmt, 0);
        }
        sqlite3_finalize(stmt);
        return out;
    }

private:
    long long single(const char* sql)
    {
        sqlite3_stmt* stmt = nullptr;
        long long out = -1;
        if (sqlite3_prepare_v2(db_, sql, -1, &stmt, nullptr) == SQLITE_OK && sqlite3_step(stmt) == SQLITE_ROW)
            out = sqlite3_column_int64(stmt, 0);
        sqlite3_finalize(stmt);
        return out;
    }

    sqlite3* db_ = nullptr;
};

class UserDefaultCommitTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(store_->open(path_));
        store_->setFloatForKey("seed", 1.0f);   // the file holds the table before the observer looks
        ASSERT_TRUE(store_->flush());
    }
    void TearDown() override { store_->close(); }

    std::uintmax_t walSize()
    {
        std::error_code ec;
        const auto size = std::filesystem::file_size(path_ + "-wal", ec);
        return ec ? 0 : size;
    }

    // The hub's frame: eleven meters set and flushed one by one.
    void hubFrame(float first)
    {
        store_->beginFrame();
        for (int tag = 0; tag < 11; ++tag) {
            store_->setFloatForKey("View" + std::to_string(tag), tag == 0 ? first : 60.0f);
            EXPECT_TRUE(store_->flush());
        }
    }

    eng::UserDefault* store_ = eng::UserDefault::getInstance();
    ScratchDir scratch_;
    std::string path_ = scratch_.dir() + "UserDefault.sqlite";
};

TEST_F(UserDefaultCommitTest, AFrameCommitsOnceAtItsEndAndNotAtAllWhenNothingChanged)
{
    Observer disk(path_);
    const long long before = disk.dataVersion();

    hubFrame(59.5f);
    EXPECT_EQ(store_->getFloatForKey("View0"), 59.5f) << "reads see a set at once";
    EXPECT_EQ(disk.committed("View0"), -1) << "the frame's flushes wait for its end";
    EXPECT_EQ(disk.dataVersion(), before);
    store_->endFrame();
    EXPECT_EQ(disk.committed("View0"), 59.5);
    const long long afterOne = disk.dataVersion();
    EXPECT_NE(afterOne, before);

    // The same values again: a frame that changes nothing writes nothing.
    hubFrame(59.5f);
    store_->endFrame();
    EXPECT_EQ(disk.dataVersion(), afterOne);

    // Sets without a flush stay unwritten at the frame's end, as outside a frame.
    store_->beginFrame();
    store_->setFloatForKey("View0", 10.0f);
    store_->endFrame();
    EXPECT_EQ(disk.committed("View0"), 59.5);
    EXPECT_TRUE(store_->flush());
    EXPECT_EQ(disk.committed("View0"), 10.0);
}

TEST_F(UserDefaultCommitTest, FlushesFromAnotherThreadAndCheckpointsCommitAtOnceInsideAFrame)
{
    Observer disk(path_);
    hubFrame(40.0f);
    // A host entry point on its own thread, while the game thread is inside its frame.
    std::thread host([this] {
        store_->setFloatForKey("host", 1.5f);
        EXPECT_TRUE(store_->flush());
    });
    host.join();
    EXPECT_EQ(disk.committed("host"), 1.5);
    EXPECT_EQ(disk.committed("View0"), 40.0) << "one commit carries every pending change";

    store_->setFloatForKey("View0", 41.0f);
    EXPECT_TRUE(store_->flush());
    EXPECT_TRUE(store_->checkpoint());
    EXPECT_EQ(disk.committed("View0"), 41.0);
    EXPECT_EQ(walSize(), 0u) << "the background leaves the whole store in its main file";
    store_->endFrame();

    // The same thread outside a frame commits at once as well.
    store_->setFloatForKey("View0", 42.0f);
    EXPECT_TRUE(store_->flush());
    EXPECT_EQ(disk.committed("View0"), 42.0);
}

TEST_F(UserDefaultCommitTest, TheWriteAheadLogStaysSmall)
{
    // ~12 KB of meters and texts rewritten every frame for a few hundred frames, faster than any game: left to
    // SQLite's default the log would grow to 1,000 pages (4 MB) before it is folded.
    std::uintmax_t largest = 0;
    for (int frame = 0; frame < 400; ++frame) {
        store_->beginFrame();
        for (int slot = 0; slot < 12; ++slot) {
            store_->setStringForKey("slot" + std::to_string(slot), std::string(1000, char('a' + (frame + slot) % 26)));
            store_->flush();
        }
        store_->endFrame();
        largest = std::max(largest, walSize());
    }
    EXPECT_LT(largest, 512u * 1024) << "the log grew to " << largest << " bytes";
}

TEST_F(UserDefaultCommitTest, FailedSavesAreLoggedSparinglyAndALaterSaveWritesTheKeptValues)
{
    ASSERT_TRUE(store_->checkpoint());
    const std::string big(64 * 1024, 'x');
    LogCapture log;
    {
        FileSizeLimit full(16 * 1024);
        for (int i = 0; i < 50; ++i) {
            store_->setStringForKey("big", big + std::to_string(i));
            store_->setIntegerForKey("LastMinute", i);
            EXPECT_FALSE(store_->flush()) << "save " << i;
        }
        EXPECT_EQ(store_->getIntegerForKey("LastMinute"), 49) << "reads keep the values that could not be saved";
    }
    EXPECT_EQ(log.count("store not saved"), 1) << "fifty failures in a row make one line";
    EXPECT_EQ(log.count("kept in memory"), 1);

    // Space is back: the next flush writes what the failed ones could not.
    ASSERT_TRUE(store_->flush());
    EXPECT_EQ(log.count("again after 50 failed saves"), 1);
    store_->close();
    ASSERT_TRUE(store_->open(path_));
    EXPECT_EQ(store_->getIntegerForKey("LastMinute"), 49);
    EXPECT_EQ(store_->getStringForKey("big"), big + "49");
}

TEST_F(UserDefaultCommitTest, ChangesThatCannotBeSavedAtCloseAreLoggedAsLost)
{
    ASSERT_TRUE(store_->checkpoint());
    LogCapture log;
    {
        FileSizeLimit full(16 * 1024);
        store_->setStringForKey("big", std::string(64 * 1024, 'x'));
        EXPECT_FALSE(store_->flush());
        store_->setIntegerForKey("LastMinute", 5);
        store_->close();   // seconds after the failure just logged: no sparing here
    }
    EXPECT_EQ(log.count("store not saved to " + path_ + " at close: 2 unsaved changes are lost"), 1);
}

} // namespace
