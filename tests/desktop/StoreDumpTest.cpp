// `tobble store dump`: every key with its type and value, sorted, with awkward characters escaped.
#include "desktop/StoreDump.h"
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

TEST(StoreDump, PrintsEveryKeySortedWithItsTypeAndValue)
{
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
    store->close();

    std::ostringstream out, err;
    EXPECT_EQ(dumpStore(dir, out, err), 0) << err.str();
    EXPECT_EQ(out.str(), "LastHour\tint\t9\n"
                         "View112\tfloat\t57.5\n"
                         "Z\tdouble\t0.1\n"
                         "isAppLaunchOnce\tbool\ttrue\n"
                         "name\\twith tab\tstring\tline\\nbreak\n");
    EXPECT_TRUE(err.str().empty());
    std::filesystem::remove_all(dir);
}

TEST(StoreDump, ADirectoryWithoutAStoreIsAnErrorAndStaysEmpty)
{
    char pattern[] = "/tmp/tobble-dump-test-XXXXXX";
    ASSERT_NE(::mkdtemp(pattern), nullptr);
    const std::string dir = pattern;
    std::ostringstream out, err;
    EXPECT_EQ(dumpStore(dir, out, err), 2);
    EXPECT_TRUE(out.str().empty());
    EXPECT_NE(err.str().find("no store in " + dir), std::string::npos);
    EXPECT_TRUE(std::filesystem::is_empty(dir));
    std::filesystem::remove_all(dir);
}

// Every file of `dir` with its bytes.
std::map<std::string, std::string> snapshot(const std::string& dir)
{
    std::map<std::string, std::string> files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(dir)) {
        std::ifstream in(entry.path(), std::ios::binary);
        files[entry.path().string()] = std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    return files;
}

TEST(StoreDump, AStoreThatCannotBeReadIsAnErrorAndNoFileChanges)
{
    struct Case {
        const char* what;
        const char* sql;       // run on a new database; nullptr: `bytes` are the file
        std::string bytes;
        const char* reason;
    };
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
            std::ofstream(path, std::ios::binary) << c.bytes;
        }
        const auto before = snapshot(dir);

        std::ostringstream out, err;
        EXPECT_EQ(dumpStore(dir, out, err), 2);
        EXPECT_TRUE(out.str().empty());
        EXPECT_NE(err.str().find("cannot read the store " + path), std::string::npos) << err.str();
        EXPECT_NE(err.str().find(c.reason), std::string::npos) << err.str();
        const std::string message = err.str();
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
    const std::string cmd = "HOME='" + home + "' XDG_DATA_HOME='" + home + "/xdg' '" TOBBLE_BINARY_DIR
                            "/tobble' store dump >/dev/null 2>&1";
    const int status = std::system(cmd.c_str());
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 2);
    EXPECT_TRUE(std::filesystem::is_empty(home));
    std::filesystem::remove_all(home);
}

} // namespace
