// The file under the store: a small or full disk, a read-only directory, another file put in its place while
// the game runs. Whatever happens to it, the game's values reach the file at the store's path once they can.
#include "files/MediaTestSupport.h"

#include "platform/store/UserDefault.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>

namespace {

using media_test::LogCapture;
using media_test::ScratchDir;
using media_test::SmallDisk;

namespace fs = std::filesystem;

// Every file of `dir` with its bytes.
std::map<std::string, std::string> snapshot(const std::string& dir)
{
    // Keyed by name, so two snapshots compare equal whatever order the directory is read in, and a
    // stray journal or log file shows up as an extra key.
    std::map<std::string, std::string> files;
    for (const auto& entry : fs::directory_iterator(dir)) {
        std::ifstream in(entry.path(), std::ios::binary);
        files[entry.path().filename().string()] =
            std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    return files;
}

// Fills the disk holding `dir` with one file until a write fails.
void fillDisk(const std::string& dir)
{
    // The filler is left in place, so the disk stays full until the caller deletes it. A failed
    // assert here leaves only this helper; the calling test goes on.
    std::FILE* f = std::fopen((dir + "filler").c_str(), "wb");
    ASSERT_NE(f, nullptr);
    const std::string block(4096, 'f');
    // fwrite may only fill the stream's buffer and still report success, so each block is flushed
    // to make a full disk show.
    while (std::fwrite(block.data(), 1, block.size(), f) == block.size() && std::fflush(f) == 0) {
    }
    std::fclose(f);
}

// The store is one shared instance, so each test opens its own path and the teardown closes it for
// the next.
class UserDefaultDiskTest : public ::testing::Test {
protected:
    void TearDown() override { store_->close(); }

    eng::UserDefault* store_ = eng::UserDefault::getInstance();
};

TEST_F(UserDefaultDiskTest, AFirstLaunchOnANearlyFullDiskLeavesRoomForEveryLaterSave)
{
    SmallDisk disk("200k");
    if (!disk.mounted())
        GTEST_SKIP() << "this process may not mount a tmpfs";
    const std::string path = disk.dir() + "UserDefault.sqlite";
    LogCapture log;

    // The first launch: start-up's burst of commits outside any frame, then frames of meters.
    ASSERT_TRUE(store_->open(path));
    // No frame is open, so each flush commits at once: thirty commits whose log must not use up
    // the room that later saves need.
    for (int i = 0; i < 30; ++i) {
        store_->setIntegerForKey("launch" + std::to_string(i), i);
        EXPECT_TRUE(store_->flush()) << "start-up commit " << i;
    }
    for (int frame = 0; frame < 20; ++frame) {
        store_->beginFrame();
        for (int tag = 112; tag <= 117; ++tag) {
            store_->setFloatForKey("View" + std::to_string(tag), 60.0f - float(frame));
            store_->flush();
        }
        store_->endFrame();
    }
    store_->close();
    std::error_code ec;
    const std::uintmax_t wal = fs::file_size(path + "-wal", ec);
    EXPECT_TRUE(ec || wal == 0) << "a clean exit leaves a log of " << wal << " bytes";

    // Later launches save 300 keys, one commit each.
    for (int launch = 0; launch < 3; ++launch) {
        ASSERT_TRUE(store_->open(path));
        for (int i = 0; i < 100; ++i) {
            // Keys do not repeat across launches: launch 2 with i = 99 gives key299, so the store
            // keeps growing while each save must still fit.
            store_->setStringForKey("key" + std::to_string(launch * 100 + i), "value " + std::to_string(i));
            EXPECT_TRUE(store_->flush()) << "launch " << launch << ", key " << i;
        }
        store_->close();
    }
    ASSERT_TRUE(store_->open(path));
    // Thirty launch keys, six meters overwritten frame after frame and 300 later keys make 336
    // rows; fewer would mean a lost save.
    EXPECT_EQ(store_->dump().size(), 30u + 6u + 300u);
    EXPECT_EQ(log.count("store not saved"), 0);
}

TEST_F(UserDefaultDiskTest, AStoreThatCannotBeOpenedAtLaunchIsSavedOnceTheDiskHasRoom)
{
    SmallDisk disk("200k");
    if (!disk.mounted())
        GTEST_SKIP() << "this process may not mount a tmpfs";
    const std::string path = disk.dir() + "UserDefault.sqlite";
    ASSERT_TRUE(store_->open(path));
    // These rows reach the file before the disk fills. Later one is left alone, one overwritten
    // and one deleted, to show how the file and the values in memory are merged.
    store_->setIntegerForKey("untouched", 7);
    store_->setFloatForKey("View114", 40.0f);
    store_->setBoolForKey("removed", true);
    ASSERT_TRUE(store_->flush());
    store_->close();

    fillDisk(disk.dir());
    LogCapture log;
    // The open fails, yet the sets and deletes below are taken and kept in memory until a flush
    // can write them.
    EXPECT_FALSE(store_->open(path));
    EXPECT_EQ(log.count("cannot open store " + path), 1) << "the disk is full";
    store_->setFloatForKey("View114", 50.0f);
    store_->setIntegerForKey("new", 5);
    // The last change to a key counts: deleted, set and deleted again must end as deleted, and the
    // row already in the file must go too.
    store_->deleteValueForKey("removed");
    store_->setBoolForKey("removed", true);
    store_->deleteValueForKey("removed");
    for (int i = 0; i < 20; ++i)
        EXPECT_FALSE(store_->flush());
    EXPECT_LE(log.count("store not saved"), 1) << "a store that stays closed is said once";

    fs::remove(disk.dir() + "filler");
    // There is no second open call: flush itself must reach the store again and write the kept
    // changes.
    EXPECT_TRUE(store_->flush());
    EXPECT_EQ(log.count("store saved to " + path + " again after"), 1);
    store_->close();
    ASSERT_TRUE(store_->open(path));
    // View114 takes the 50 from memory over the file's 40, and `untouched` comes from the file.
    // The keys are in byte order, which puts capitals first.
    EXPECT_EQ(store_->dump(), (std::vector<eng::StoreEntry>{
                                  {"View114", "float", "50"}, {"new", "int", "5"}, {"untouched", "int", "7"}}))
        << "the game's sets and deletes win; a key it never touched stays";
}

TEST_F(UserDefaultDiskTest, AStoreFileReplacedOrRemovedWhileOpenIsSavedToItsPath)
{
    struct Case {
        const char* what;
        bool replace;   // false: the file is removed
    };
    // Either way the store's open handle still refers to the old file, which has lost its name, so
    // writes going through it would succeed and yet be missing at the next launch.
    const Case kCases[] = {{"another store renamed over it", true}, {"the file removed", false}};
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.what);
        ScratchDir scratch;
        const std::string path = scratch.dir() + "UserDefault.sqlite";
        ASSERT_TRUE(store_->open(path));
        store_->setIntegerForKey("before", 1);
        ASSERT_TRUE(store_->flush());

        if (c.replace) {
            // A copy of the store as a restore would bring it, with a key of its own.
            const std::string copy = scratch.dir() + "restored.sqlite";
            sqlite3* db = nullptr;
            ASSERT_EQ(sqlite3_open(copy.c_str(), &db), SQLITE_OK);
            EXPECT_EQ(sqlite3_exec(db,
                                   "CREATE TABLE store(key TEXT PRIMARY KEY NOT NULL, type TEXT NOT NULL, value);"
                                   "INSERT INTO store VALUES('theirs', 'int', 3);",
                                   nullptr, nullptr, nullptr),
                      SQLITE_OK);
            sqlite3_close(db);
            fs::rename(copy, path);
        } else {
            fs::remove(path);
        }

        LogCapture log;
        // Each flush must succeed, and the change of file is logged once in 600 saves, not once
        // per save.
        for (int i = 0; i < 600; ++i) {
            store_->setIntegerForKey("after" + std::to_string(i), i);
            EXPECT_TRUE(store_->flush());
        }
        EXPECT_EQ(log.count("store " + path + " is no longer the file that was open"), 1);
        EXPECT_EQ(log.lines().size(), 1u);
        store_->close();

        LogCapture relaunch;
        ASSERT_TRUE(store_->open(path));
        EXPECT_EQ(relaunch.lines().size(), 0u) << "the file at the path is a sound store";
        // `before` was committed only to the old file, so it can be here only if the whole state
        // was written again, not just the newest changes.
        EXPECT_EQ(store_->getIntegerForKey("before"), 1) << "the game's whole state reaches the path";
        EXPECT_EQ(store_->getIntegerForKey("after599"), 599);
        // `before` and the 600 `after` keys make 601; after a replacement `theirs` adds one.
        EXPECT_EQ(store_->dump().size(), 601u + (c.replace ? 1 : 0)) << "the other file's own key stays";
        store_->close();
    }
}

TEST_F(UserDefaultDiskTest, AStoreInAReadOnlyDirectoryIsReadAndNothingIsWritten)
{
    struct Case {
        const char* what;
        fs::perms file;
    };
    const Case kCases[] = {
        {"a writable file", fs::perms::all},
        {"a read-only file", fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.what);
        ScratchDir scratch;
        const std::string dir = scratch.dir() + "data/";
        const std::string path = dir + "UserDefault.sqlite";
        ASSERT_TRUE(store_->open(path));
        store_->setIntegerForKey("LastHour", 9);
        store_->setFloatForKey("View112", 33.5f);
        ASSERT_TRUE(store_->flush());
        store_->close();
        // Another user needs the execute bit on the outer directory to reach `data/` at all.
        fs::permissions(scratch.dir(), fs::perms::others_exec, fs::perm_options::add);
        fs::permissions(path, c.file);
        // Without write permission on the directory SQLite cannot create its journal or log files
        // beside the store, so the case with a writable file must fail to save as well.
        fs::permissions(dir, fs::perms::owner_read | fs::perms::owner_exec | fs::perms::group_read |
                                 fs::perms::group_exec | fs::perms::others_read | fs::perms::others_exec);
        const auto before = snapshot(dir);

        // Root writes whatever the mode says: the game runs as a player would, without it.
        const int status = media_test::runAsNobody([&] {
            LogCapture log;
            // Returning false means only that the store cannot be written; the file's values must
            // still have been loaded, as the next check demands.
            if (store_->open(path))
                return 11;
            if (store_->getIntegerForKey("LastHour") != 9 || store_->getFloatForKey("View112") != 33.5f)
                return 12;
            store_->setIntegerForKey("LastHour", 10);
            if (store_->flush() || store_->flush())
                return 13;
            if (store_->getIntegerForKey("LastHour") != 10)
                return 14;
            store_->close();
            // One line has to cover the open, both failed flushes and the close with its unsaved
            // change.
            return log.lines().size() == 1 && log.count("cannot open store " + path + " for writing") == 1 ? 0 : 15;
        });
        EXPECT_EQ(status, 0) << "11: opened for writing, 12: the file's values not read, 13: a save claimed, "
                                "14: a set not kept, 15: not said once";
        EXPECT_EQ(snapshot(dir), before) << "no file is created or changed";
        // Gives the owner write permission back, so that the directory's files can be deleted
        // again.
        fs::permissions(dir, fs::perms::owner_all);
    }
}

} // namespace
