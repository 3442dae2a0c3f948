// `tobble store dump`: every key with its type and value, sorted, with awkward characters escaped.
#include "desktop/StoreDump.h"
#include "files/MediaTestSupport.h"
#include "platform/store/UserDefault.h"

#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/wait.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

namespace {

// The expected texts are themselves C++ literals: "a\\tb" is the four characters a, backslash, t,
// b. Doubling a real backslash keeps a tab and a typed backslash followed by t apart in the
// output.
TEST(StoreDump, EscapesTabsNewlinesAndBackslashes)
{
    struct Case {
        const char* in;
        const char* out;
    };
    const Case kCases[] = {
        {"plain", "plain"}, {"a\tb", "a\\tb"}, {"two\nlines", "two\\nlines"}, {"cr\r", "cr\\r"},
        {"back\\slash", "back\\\\slash"}, {"", ""},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.in);
        EXPECT_EQ(escapeStoreText(c.in), c.out);
    }
}

// Every file of `dir` with its bytes.
std::map<std::string, std::string> snapshot(const std::string& dir)
{
    // Paths are the keys and contents the values, so comparing two snapshots shows a file that was
    // added, removed or changed.
    std::map<std::string, std::string> files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(dir)) {
        std::ifstream in(entry.path(), std::ios::binary);
        files[entry.path().string()] = std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    return files;
}

TEST(StoreDump, PrintsEveryKeySortedWithItsTypeAndValue)
{
    // mkdtemp writes the name it chose over the six X characters, so this has to be a writable
    // array and not a pointer to a literal.
    char pattern[] = "/tmp/tobble-dump-test-XXXXXX";
    ASSERT_NE(::mkdtemp(pattern), nullptr);
    const std::string dir = pattern;
    eng::UserDefault* store = eng::UserDefault::getInstance();
    ASSERT_TRUE(store->open(dir + "/UserDefault.sqlite"));
    store->setFloatForKey("View112", 57.5f);
    store->setBoolForKey("isAppLaunchOnce", true);
    store->setIntegerForKey("LastHour", 9);
    store->setStringForKey("name\twith tab", "line\nbreak");
    store->setDoubleForKey("Z", 0.1);
    store->flush();
    // The store is closed before the snapshot, so that none of its own writes can show up as a
    // change made by the dump.
    store->close();
    const auto before = snapshot(dir);

    std::ostringstream out, err;
    EXPECT_EQ(dumpStore(dir, out, err), 0) << err.str();
    EXPECT_EQ(snapshot(dir), before) << "a dump creates no file beside the store";
    // Sorting goes by character code, which puts capitals before small letters: "Z" comes ahead of
    // "isAppLaunchOnce". The tab inside the last key is printed as backslash and t, so real tabs
    // stand only between key, type and value.
    EXPECT_EQ(out.str(), "LastHour\tint\t9\n"
                         "View112\tfloat\t57.5\n"
                         "Z\tdouble\t0.1\n"
                         "isAppLaunchOnce\tbool\ttrue\n"
                         "name\\twith tab\tstring\tline\\nbreak\n");
    EXPECT_TRUE(err.str().empty());
    std::filesystem::remove_all(dir);
}

TEST(StoreDump, AStoreARunningGameHoldsOpenShowsWhatItCommitted)
{
    media_test::ScratchDir scratch;
    const std::string path = scratch.dir() + "UserDefault.sqlite";
    eng::UserDefault* store = eng::UserDefault::getInstance();
    ASSERT_TRUE(store->open(path));
    store->setIntegerForKey("LastHour", 9);
    store->close();   // the main file holds LastHour = 9

    // A writer whose commits are only in its log, with one more change under way.
    sqlite3* writer = nullptr;
    ASSERT_EQ(sqlite3_open(path.c_str(), &writer), SQLITE_OK);
    // In WAL mode commits go to a log file beside the database, and with automatic checkpoints off
    // they stay there. The UPDATE and the first INSERT each commit on their own, while the row
    // after BEGIN stays pending. Reading the main file alone would still give LastHour as 9.
    EXPECT_EQ(sqlite3_exec(writer,
                           "PRAGMA journal_mode=WAL; PRAGMA wal_autocheckpoint=0;"
                           "UPDATE store SET value = 10 WHERE key = 'LastHour';"
                           "INSERT INTO store VALUES('isAppLaunchOnce', 'bool', 1);"
                           "BEGIN; INSERT INTO store VALUES('uncommitted', 'int', 1);",
                           nullptr, nullptr, nullptr),
              SQLITE_OK);
    std::ostringstream out, err;
    EXPECT_EQ(dumpStore(scratch.dir(), out, err), 0) << err.str();
    // The 10 comes from the log, and "uncommitted" is missing because its transaction never
    // committed. A bool is stored as 1 and printed as "true".
    EXPECT_EQ(out.str(), "LastHour\tint\t10\nisAppLaunchOnce\tbool\ttrue\n");
    // The writer stays open until the dump is done, because closing the last connection would move
    // the log into the main file and the test would no longer cover a live log.
    sqlite3_close(writer);
}

TEST(StoreDump, AStoreInAReadOnlyDirectoryIsReadAndLeftAsItIs)
{
    media_test::ScratchDir scratch;
    const std::string dir = scratch.dir() + "data/";
    eng::UserDefault* store = eng::UserDefault::getInstance();
    ASSERT_TRUE(store->open(dir + "UserDefault.sqlite"));
    store->setIntegerForKey("LastHour", 9);
    store->close();
    namespace fs = std::filesystem;
    // Another user needs execute permission on the parent folder to reach "data/" at all.
    fs::permissions(scratch.dir(), fs::perms::others_exec, fs::perm_options::add);
    fs::permissions(dir, fs::perms::owner_read | fs::perms::owner_exec | fs::perms::group_read |
                             fs::perms::group_exec | fs::perms::others_read | fs::perms::others_exec);
    const auto before = snapshot(dir);

    // Root writes whatever the mode says: the dump runs as a player would, without it.
    const int status = media_test::runAsNobody([&] {
        std::ostringstream out, err;
        // Exit code and text are folded into one number: 0 if both are as expected, 1 if either is
        // not.
        return dumpStore(dir, out, err) == 0 && out.str() == "LastHour\tint\t9\n" ? 0 : 1;
    });
    EXPECT_EQ(status, 0);
    EXPECT_EQ(snapshot(dir), before);
    // Write permission comes back at the end, since the store file cannot be deleted from a folder
    // without it.
    fs::permissions(dir, fs::perms::owner_all);
}

TEST(StoreDump, ADirectoryWithoutAStoreIsAnErrorAndStaysEmpty)
{
    char pattern[] = "/tmp/tobble-dump-test-XXXXXX";
    ASSERT_NE(::mkdtemp(pattern), nullptr);
    const std::string dir = pattern;
    std::ostringstream out, err;
    // A failed dump returns 2, against 0 for success, and puts its reason on the error stream so
    // that the output stays empty.
    EXPECT_EQ(dumpStore(dir, out, err), 2);
    EXPECT_TRUE(out.str().empty());
    EXPECT_NE(err.str().find("no store in " + dir), std::string::npos);
    // SQLite by default creates a database that is missing, which would show here as a new file.
    EXPECT_TRUE(std::filesystem::is_empty(dir));
    std::filesystem::remove_all(dir);
}

TEST(StoreDump, AStoreThatCannotBeReadIsAnErrorAndNoFileChanges)
{
    struct Case {
        const char* what;
        const char* sql;       // run on a new database; nullptr: `bytes` are the file
        std::string bytes;
        const char* reason;
    };
    // The 8192 bytes of 'Z' lack SQLite's file header. A file of zero bytes is a valid empty
    // database to SQLite, so the dump has to tell that case apart by itself. The third is a sound
    // database with some other table.
    const Case kCases[] = {
        {"not a database", nullptr, std::string(8192, 'Z'), "not a database"},
        {"an empty file", nullptr, "", "empty database"},
        {"another program's database", "CREATE TABLE settings(name TEXT, value TEXT);", "", "without the store's table"},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.what);
        char pattern[] = "/tmp/tobble-dump-test-XXXXXX";
        ASSERT_NE(::mkdtemp(pattern), nullptr);
        const std::string dir = pattern;
        const std::string path = dir + "/UserDefault.sqlite";
        if (c.sql) {
            sqlite3* db = nullptr;
            ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
            EXPECT_EQ(sqlite3_exec(db, c.sql, nullptr, nullptr, nullptr), SQLITE_OK);
            sqlite3_close(db);
        } else {
            // The unnamed stream closes at the end of this statement, so the bytes are in the file
            // before the snapshot is taken.
            std::ofstream(path, std::ios::binary) << c.bytes;
        }
        const auto before = snapshot(dir);

        std::ostringstream out, err;
        EXPECT_EQ(dumpStore(dir, out, err), 2);
        EXPECT_TRUE(out.str().empty());
        EXPECT_NE(err.str().find("cannot read the store " + path), std::string::npos) << err.str();
        EXPECT_NE(err.str().find(c.reason), std::string::npos) << err.str();
        const std::string message = err.str();
        // Exactly one newline means that each failure is reported as a single line.
        EXPECT_EQ(std::count(message.begin(), message.end(), '\n'), 1) << message;
        EXPECT_EQ(snapshot(dir), before) << "a dump only reads";
        std::filesystem::remove_all(dir);
    }
}

TEST(StoreDump, TheProgramWithoutADataDirectoryCreatesNothing)
{
    char pattern[] = "/tmp/tobble-dump-test-XXXXXX";
    ASSERT_NE(::mkdtemp(pattern), nullptr);
    const std::string home = pattern;
    // Both variables are set for this one command and point into the empty folder. "xdg" does not
    // exist beforehand, so even creating that folder would make the last check fail.
    const std::string cmd = "HOME='" + home + "' XDG_DATA_HOME='" + home + "/xdg' '" TOBBLE_BINARY_DIR
                            "/tobble' store dump >/dev/null 2>&1";
    const int status = std::system(cmd.c_str());
    // std::system returns a wait status, not the exit code, and WEXITSTATUS has a meaning only
    // when the process ended by itself.
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 2);
    EXPECT_TRUE(std::filesystem::is_empty(home));
    std::filesystem::remove_all(home);
}

} // namespace
