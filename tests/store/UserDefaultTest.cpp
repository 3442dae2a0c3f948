/*
 * Checks the key-value store against a real SQLite file in a scratch directory, through one
 * process-wide store object that the tests share. The fixture opens a fresh file before a test and
 * closes the store afterwards. A typical test sets values, flushes, relaunches and reads again,
 * which separates what is held in memory from what reached the disk. The damage tests close the
 * store first, change the file behind its back, then open it again and check both the values read
 * and the number of lines logged.
 */
#include "files/MediaTestSupport.h"

#include "platform/files/FileUtils.h"
#include "platform/store/UserDefault.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <bit>
#include <cfloat>
#include <climits>
#include <cmath>
#include <fstream>
#include <functional>
#include <limits>
#include <thread>


namespace {

using media_test::LogCapture;
using media_test::ScratchDir;

// A test that closes the store has to pass path_ when it opens it again. Using a closed store
// opens UserDefault.sqlite in the writable directory instead, so later reads would come from a
// different file.
class UserDefaultTest : public ::testing::Test {
protected:
    // A fatal failure here makes gtest skip the test body, so no test runs against a store that
    // did not open.
    void SetUp() override { ASSERT_TRUE(store_->open(path_)); }
    void TearDown() override { store_->close(); }

    // Closes the store and opens it again from disk, as a new launch would.
    void relaunch()
    {
        // Closing writes pending sets too, so values survive a relaunch without a flush. Tests
        // that are about flush() therefore assert its result before they come here.
        store_->close();
        ASSERT_TRUE(store_->open(path_));
    }

    // Runs SQL on the file directly, with the store closed, to set up what a damaged file could hold.
    void rawSql(const std::string& sql)
    {
        // The store lets go of the file before a second connection changes it, and it is still
        // closed on return: the caller opens path_ again. sqlite3_open creates a missing file,
        // which lets a test build a foreign database from nothing.
        store_->close();
        sqlite3* db = nullptr;
        ASSERT_EQ(sqlite3_open(path_.c_str(), &db), SQLITE_OK);
        // The error text belongs to the connection, so it has to be read before sqlite3_close.
        EXPECT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
        sqlite3_close(db);
    }

    eng::UserDefault* store_ = eng::UserDefault::getInstance();
    // Must stay above path_: members are initialised in declaration order, and path_ calls
    // scratch_.dir().
    ScratchDir scratch_;
    std::string path_ = scratch_.dir() + "UserDefault.sqlite";
};

TEST_F(UserDefaultTest, AbsentKeysReadAsTheDefault)
{
    EXPECT_FALSE(store_->getBoolForKey("isAppLaunchOnce"));
    EXPECT_TRUE(store_->getBoolForKey("isAppLaunchOnce", true));
    EXPECT_EQ(store_->getIntegerForKey("LastDate"), 0);
    EXPECT_EQ(store_->getIntegerForKey("LastDate", -4), -4);
    EXPECT_EQ(store_->getFloatForKey("View112"), 0.0f);
    EXPECT_EQ(store_->getFloatForKey("View112", 60.0f), 60.0f);
    EXPECT_EQ(store_->getDoubleForKey("d", 2.5), 2.5);
    EXPECT_EQ(store_->getStringForKey("s"), "");
    EXPECT_EQ(store_->getStringForKey("s", "fallback"), "fallback");
    // Reading an absent key with a default must not create an entry for it, so the store is still
    // empty after all these reads.
    EXPECT_TRUE(store_->dump().empty());
}

TEST_F(UserDefaultTest, FloatsAndDoublesKeepEveryBitAcrossALaunch)
{
    // The values are picked where a detour through decimal text or a wider type tends to lose
    // something: signed zero, the smallest denormal, infinities and NaN. SQLite turns a NaN bound
    // as a double into NULL, so a plain REAL column value could not pass the NaN cases.
    const float floats[] = {0.1f, 1e-30f, -0.0f, 60.0f, 57.0f, 0.9f, 1.01f, FLT_MIN, FLT_MAX,
                            std::numeric_limits<float>::denorm_min(), std::numeric_limits<float>::infinity(),
                            -std::numeric_limits<float>::infinity(), std::numeric_limits<float>::quiet_NaN()};
    const double doubles[] = {0.1, 1e-300, -0.0, std::numeric_limits<double>::denorm_min(), DBL_MAX,
                              std::numeric_limits<double>::quiet_NaN(), 1.0 / 3.0};
    for (size_t i = 0; i < std::size(floats); ++i)
        store_->setFloatForKey("f" + std::to_string(i), floats[i]);
    for (size_t i = 0; i < std::size(doubles); ++i)
        store_->setDoubleForKey("d" + std::to_string(i), doubles[i]);
    ASSERT_TRUE(store_->flush());
    relaunch();
    for (size_t i = 0; i < std::size(floats); ++i) {
        SCOPED_TRACE(floats[i]);
        // Bits are compared because == would hide errors both ways: NaN differs from itself, and
        // -0.0 equals 0.0.
        EXPECT_EQ(std::bit_cast<uint32_t>(store_->getFloatForKey("f" + std::to_string(i))),
                  std::bit_cast<uint32_t>(floats[i]));
    }
    for (size_t i = 0; i < std::size(doubles); ++i) {
        SCOPED_TRACE(doubles[i]);
        EXPECT_EQ(std::bit_cast<uint64_t>(store_->getDoubleForKey("d" + std::to_string(i))),
                  std::bit_cast<uint64_t>(doubles[i]));
    }
}

TEST_F(UserDefaultTest, AnyKeyTextAndValueTextRoundTrips)
{
    // The text with an embedded NUL needs its length spelled out, 3 + 1 + 6 = 10; built from the
    // bare literal it would stop at "nul". Quotes, SQL and printf directives are there to show
    // that a key is treated as data, not as part of a statement or a format.
    const std::string keys[] = {
        "TalkingEventStartTalking",
        "BaBaBlackSheep.3gp",
        "Ünïcødé ключ 鍵 🐾",
        "it's \"quoted\"",
        "'); DROP TABLE store; --",
        "",
        std::string("nul\0inside", 10),
        "%s %d %n",
        std::string(3000, 'k'),
    };
    for (size_t i = 0; i < std::size(keys); ++i)
        store_->setStringForKey(keys[i], "value of " + keys[i]);
    store_->setStringForKey("text with nul", std::string("a\0b", 3));
    ASSERT_TRUE(store_->flush());
    relaunch();
    for (const auto& key : keys) {
        SCOPED_TRACE(key.substr(0, 40));
        EXPECT_EQ(store_->getStringForKey(key), "value of " + key);
    }
    EXPECT_EQ(store_->getStringForKey("text with nul"), std::string("a\0b", 3));
    // One row per key in the array plus "text with nul": no key was merged with another and
    // nothing extra was written.
    EXPECT_EQ(store_->dump().size(), std::size(keys) + 1);
}

TEST_F(UserDefaultTest, EachTypeRoundTripsAndExtremesHold)
{
    store_->setBoolForKey("t", true);
    store_->setBoolForKey("f", false);
    store_->setIntegerForKey("min", INT_MIN);
    store_->setIntegerForKey("max", INT_MAX);
    store_->setIntegerForKey("zero", 0);
    store_->setStringForKey("empty", "");
    ASSERT_TRUE(store_->flush());
    relaunch();
    EXPECT_TRUE(store_->getBoolForKey("t"));
    // The default is the opposite of the stored value, so a lost row cannot pass as a stored
    // false. The zero below uses the default 7 for the same reason.
    EXPECT_FALSE(store_->getBoolForKey("f", true));
    EXPECT_EQ(store_->getIntegerForKey("min"), INT_MIN);
    EXPECT_EQ(store_->getIntegerForKey("max"), INT_MAX);
    EXPECT_EQ(store_->getIntegerForKey("zero", 7), 0);
    EXPECT_EQ(store_->getStringForKey("empty", "x"), "");
}

TEST_F(UserDefaultTest, ReadsUnderAnotherTypeConvert)
{
    using Set = std::function<void(eng::UserDefault*)>;
    // One value written by set, and what the getters of the other types must make of it.
    struct Case {
        const char* what;
        Set set;
        bool asBool;
        int asInt;
        float asFloat;
        std::string asString;
    };
    // The rules these cases fix: a number is true when it is not zero, so 0.1f is true although it
    // truncates to the int 0. Text is true only when it is exactly "true", so "  42abc" reads as
    // false yet as the number 42, taken from its leading part. A bool reads as the text "true" or
    // "false", not as 1 or 0, and a float beyond the int range clamps to INT_MAX.
    const Case cases[] = {
        {"int", [](auto* s) { s->setIntegerForKey("k", 7); }, true, 7, 7.0f, "7"},
        {"negative int", [](auto* s) { s->setIntegerForKey("k", -3); }, true, -3, -3.0f, "-3"},
        {"zero int", [](auto* s) { s->setIntegerForKey("k", 0); }, false, 0, 0.0f, "0"},
        {"bool true", [](auto* s) { s->setBoolForKey("k", true); }, true, 1, 1.0f, "true"},
        {"bool false", [](auto* s) { s->setBoolForKey("k", false); }, false, 0, 0.0f, "false"},
        {"float truncates toward zero", [](auto* s) { s->setFloatForKey("k", -2.75f); }, true, -2, -2.75f, "-2.75"},
        {"float reads as shortest text", [](auto* s) { s->setFloatForKey("k", 0.1f); }, true, 0, 0.1f, "0.1"},
        {"huge float clamps", [](auto* s) { s->setFloatForKey("k", 1e20f); }, true, INT_MAX, 1e20f, "1e+20"},
        {"double", [](auto* s) { s->setDoubleForKey("k", 2.5); }, true, 2, 2.5f, "2.5"},
        {"text true", [](auto* s) { s->setStringForKey("k", "true"); }, true, 0, 0.0f, "true"},
        {"text TRUE is not true", [](auto* s) { s->setStringForKey("k", "TRUE"); }, false, 0, 0.0f, "TRUE"},
        {"text number", [](auto* s) { s->setStringForKey("k", "  42abc"); }, false, 42, 42.0f, "  42abc"},
        {"text decimal", [](auto* s) { s->setStringForKey("k", "2.500000"); }, false, 2, 2.5f, "2.500000"},
        {"text not a number", [](auto* s) { s->setStringForKey("k", "abc"); }, false, 0, 0.0f, "abc"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        c.set(store_);
        // The first pass reads the value as just set, the second reads it back from disk, so both
        // paths must convert alike. All cases reuse the key "k", so each set also replaces a value
        // that may have another type.
        for (int launch = 0; launch < 2; ++launch) {
            // The defaults differ from the expected results (the opposite bool, 99, "default"), so
            // a getter that falls back is caught.
            EXPECT_EQ(store_->getBoolForKey("k", !c.asBool), c.asBool);
            EXPECT_EQ(store_->getIntegerForKey("k", 99), c.asInt);
            EXPECT_EQ(store_->getFloatForKey("k", 99), c.asFloat);
            // The expected double is the widened float: 0.1f must give double(0.1f), about
            // 0.1000000015, and not 0.1. A new double or text case therefore needs a value that
            // float holds exactly, such as 2.5.
            EXPECT_EQ(store_->getDoubleForKey("k", 99), double(c.asFloat)) << "double follows float here";
            EXPECT_EQ(store_->getStringForKey("k", "default"), c.asString);
            relaunch();
        }
    }
}

TEST_F(UserDefaultTest, SetsAreSeenAtOnceAndAnotherSetChangesTheType)
{
    store_->setIntegerForKey("MyMultiLanguageID", 13);
    EXPECT_EQ(store_->getIntegerForKey("MyMultiLanguageID"), 13);
    store_->setStringForKey("MyMultiLanguageID", "fr");
    EXPECT_EQ(store_->getStringForKey("MyMultiLanguageID"), "fr");
    ASSERT_TRUE(store_->flush());
    relaunch();
    // Exactly one row may remain. A leftover int row beside the string would mean that type and
    // value are not replaced together.
    EXPECT_EQ(store_->dump(), (std::vector<eng::StoreEntry>{{"MyMultiLanguageID", "string", "fr"}}));
}

TEST_F(UserDefaultTest, DeleteRemovesTheKeyOnDiskToo)
{
    store_->setBoolForKey("VideoCompleteCallBack", true);
    store_->setBoolForKey("keep", true);
    ASSERT_TRUE(store_->flush());
    // The key is already on disk here, so the delete has to remove a stored row and not merely
    // drop a pending set. Deleting a key that does not exist is allowed and leaves the flush
    // successful.
    store_->deleteValueForKey("VideoCompleteCallBack");
    store_->deleteValueForKey("never written");
    EXPECT_TRUE(store_->getBoolForKey("VideoCompleteCallBack", true)) << "an absent key gives the default";
    ASSERT_TRUE(store_->flush());
    relaunch();
    // The row held true, so the default false can come back only if the row is gone from the file.
    EXPECT_FALSE(store_->getBoolForKey("VideoCompleteCallBack"));
    EXPECT_TRUE(store_->getBoolForKey("keep"));

    // Set and delete within one flush leaves nothing behind either.
    store_->setIntegerForKey("brief", 1);
    store_->deleteValueForKey("brief");
    ASSERT_TRUE(store_->flush());
    relaunch();
    EXPECT_EQ(store_->dump().size(), 1u);
}

TEST_F(UserDefaultTest, CloseKeepsUnflushedSetsAndTheNextUseReopensFromTheWritableDirectory)
{
    eng::FileUtils::getInstance()->setWritablePath(scratch_.dir() + "data");
    // Lets go of path_, which SetUp opened; otherwise the next set would go there. The writable
    // path is set first because the store looks it up when it reopens by itself.
    store_->close();
    store_->setFloatForKey("Scale_Ratio", 0.9f);   // opens <writable>/UserDefault.sqlite
    EXPECT_EQ(store_->getFilePath(), scratch_.dir() + "data/UserDefault.sqlite");
    store_->close();                                // not flushed before: close flushes
    EXPECT_TRUE(std::filesystem::exists(scratch_.dir() + "data/UserDefault.sqlite"));
    // The store is closed again at this point, so this read reopens the file by itself, just as
    // the set did.
    EXPECT_EQ(store_->getFloatForKey("Scale_Ratio"), 0.9f);
}

TEST_F(UserDefaultTest, DumpIsSortedByKeyWithTypeAndValueText)
{
    store_->setFloatForKey("View112", 57.0f);
    store_->setBoolForKey("isAppLaunchOnce", true);
    store_->setIntegerForKey("LastHour", 9);
    store_->setDoubleForKey("B", 1e-30);
    store_->setStringForKey("a", "x\ty");
    store_->setFloatForKey("Scale_Ratio", 0.9f);
    // Order is by character code, so capitals come before small letters: "B" and "View112" precede
    // "a". Floats appear as their shortest text, 57.0f as "57", and the tab in a value is listed
    // unescaped.
    const std::vector<eng::StoreEntry> expected = {
        {"B", "double", "1e-30"},
        {"LastHour", "int", "9"},
        {"Scale_Ratio", "float", "0.9"},
        {"View112", "float", "57"},
        {"a", "string", "x\ty"},
        {"isAppLaunchOnce", "bool", "true"},
    };
    EXPECT_EQ(store_->dump(), expected) << "pending sets are listed";
    ASSERT_TRUE(store_->flush());
    relaunch();
    EXPECT_EQ(store_->dump(), expected);
}

TEST_F(UserDefaultTest, UnreadableStoredValuesGiveTheDefaultAndOneLineNamingTheKey)
{
    store_->setIntegerForKey("good", 5);
    store_->close();
    // Each row breaks one rule: an unknown type name, or a value whose storage does not suit its
    // type. 9999999999 is above INT_MAX (2147483647); a stored int out of range counts as
    // unreadable, unlike a float read as an int, which clamps.
    rawSql("INSERT INTO store VALUES('weird type', 'quaternion', 1);"
           "INSERT INTO store VALUES('int as text', 'int', 'seven');"
           "INSERT INTO store VALUES('int too big', 'int', 9999999999);"
           "INSERT INTO store VALUES('bool as blob', 'bool', x'01');"
           "INSERT INTO store VALUES('float null', 'float', NULL);"
           "INSERT INTO store VALUES('string as int', 'string', 12);");
    ASSERT_TRUE(store_->open(path_));
    const char* bad[] = {"weird type", "int as text", "int too big", "bool as blob", "float null", "string as int"};
    for (const char* key : bad) {
        SCOPED_TRACE(key);
        // A new capture per key, so the count below covers the four reads of this key alone: the
        // first may log, the other three must stay quiet.
        LogCapture log;
        EXPECT_EQ(store_->getIntegerForKey(key, 31), 31);
        EXPECT_EQ(store_->getStringForKey(key, "def"), "def");
        EXPECT_TRUE(store_->getBoolForKey(key, true));
        EXPECT_EQ(store_->getFloatForKey(key, 2.0f), 2.0f);
        EXPECT_EQ(log.lines().size(), 1u);
        EXPECT_EQ(log.count(std::string("\"") + key + "\""), 1);
    }
    EXPECT_EQ(store_->getIntegerForKey("good"), 5);
    const auto rows = store_->dump();
    // The good row and the six bad ones are still listed: an unreadable value is kept in the file,
    // not dropped. "weird type" sorts last, hence index 6.
    ASSERT_EQ(rows.size(), 7u);
    EXPECT_EQ(rows[6], (eng::StoreEntry{"weird type", "quaternion", "1"}));

    // Writing the key again repairs it.
    store_->setIntegerForKey("int as text", 7);
    ASSERT_TRUE(store_->flush());
    relaunch();
    EXPECT_EQ(store_->getIntegerForKey("int as text"), 7);
}

// Reads a whole file in binary mode. A missing file gives an empty string, so comparing with a
// non-empty original also proves that the file exists.
std::string fileBytes(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

TEST_F(UserDefaultTest, AFileThatIsNotAStoreIsMovedAsideAndANewOneStarts)
{
    struct Case {
        const char* what;
        const char* sql;   // run on a fresh database; nullptr: the file is plain bytes
    };
    const Case kCases[] = {
        {"not a database", nullptr},
        {"another program's database", "CREATE TABLE settings(name TEXT, value TEXT); INSERT INTO settings VALUES('a', 'b');"},
        {"a table named store with other columns", "CREATE TABLE store(id INTEGER PRIMARY KEY, data BLOB);"},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.what);
        // The previous case left the store open on this path, so it has to be closed before the
        // file is removed and rebuilt.
        store_->close();
        std::filesystem::remove(path_);
        if (c.sql)
            rawSql(c.sql);
        else
            std::ofstream(path_, std::ios::binary | std::ios::trunc) << std::string(8192, 'Z');
        const std::string original = fileBytes(path_);
        // Frees the name ".broken" for this case. With the previous case's file still there, the
        // new one would be moved to ".broken.1" and the checks below would look at the wrong file.
        for (const auto& entry : std::filesystem::directory_iterator(scratch_.dir()))
            if (entry.path().string().find(".broken") != std::string::npos)
                std::filesystem::remove(entry.path());

        LogCapture log;
        ASSERT_TRUE(store_->open(path_));
        EXPECT_EQ(store_->getFilePath(), path_);
        EXPECT_EQ(log.count("moved it to " + path_ + ".broken and started a new one"), 1);
        EXPECT_EQ(fileBytes(path_ + ".broken"), original) << "the moved file keeps its bytes";
        store_->setBoolForKey("isAppLaunchOnce", true);
        ASSERT_TRUE(store_->flush());
        // The new file has to be recognised as a store on the next open, not only work while it is
        // first in use.
        relaunch();
        EXPECT_TRUE(store_->getBoolForKey("isAppLaunchOnce"));
    }
}

TEST_F(UserDefaultTest, EachBrokenStoreGetsItsOwnNameAndNoneIsOverwritten)
{
    std::vector<std::string> originals;
    for (int i = 0; i < 3; ++i) {
        store_->close();
        // A different letter per round (A, B, C) shows which original ended up under which name.
        // Writing with trunc also destroys the valid store that the previous round's open created.
        originals.push_back(std::string(4096, char('A' + i)));
        std::ofstream(path_, std::ios::binary | std::ios::trunc) << originals.back();
        LogCapture log;
        ASSERT_TRUE(store_->open(path_));
        EXPECT_EQ(log.count("moved it to"), 1);
    }
    EXPECT_EQ(fileBytes(path_ + ".broken"), originals[0]);
    EXPECT_EQ(fileBytes(path_ + ".broken.1"), originals[1]);
    EXPECT_EQ(fileBytes(path_ + ".broken.2"), originals[2]);
}

TEST_F(UserDefaultTest, ABrokenStoreThatCannotBeMovedIsLeftAloneAndSaidSo)
{
    // A read-only directory; root ignores the mode, so the check runs in a child that gives up root.
    store_->close();
    const std::string dir = scratch_.dir() + "readonly/";
    std::filesystem::create_directory(dir);
    // The unprivileged child has to pass through the scratch directory to reach the file; execute
    // permission for others is enough for that.
    std::filesystem::permissions(scratch_.dir(), std::filesystem::perms::others_exec, std::filesystem::perm_options::add);
    const std::string path = dir + "UserDefault.sqlite";
    std::ofstream(path, std::ios::binary) << std::string(4096, 'Z');
    // Renaming needs write permission on the directory, not on the file. The directory loses its
    // write bits while the file itself stays fully accessible, so the move is the only step that
    // can be refused.
    std::filesystem::permissions(dir, std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec |
                                          std::filesystem::perms::group_read | std::filesystem::perms::group_exec |
                                          std::filesystem::perms::others_read | std::filesystem::perms::others_exec);
    std::filesystem::permissions(path, std::filesystem::perms::all);
    // The checks run in another process, whose gtest failures would not reach this one. The
    // callback returns a number instead, and the first check that fails decides it.
    const int status = media_test::runAsNobody([&] {
        LogCapture log;
        const bool opened = store_->open(path);
        const bool honest = log.count("cannot be moved to " + path + ".broken") == 1 && log.count("moved it to") == 0 &&
                            log.count("kept in memory only") == 1;
        store_->setIntegerForKey("LastHour", 3);
        const bool inMemory = store_->getIntegerForKey("LastHour") == 3 && store_->getFilePath().empty();
        return opened ? 11 : !honest ? 12 : !inMemory ? 13 : 0;
    });
    EXPECT_EQ(status, 0) << "11: opened, 12: the log was wrong, 13: not in memory";
    EXPECT_EQ(fileBytes(path), std::string(4096, 'Z'));
    EXPECT_FALSE(std::filesystem::exists(path + ".broken"));
    // Deleting the file inside needs write permission on the directory, so it is given back before
    // the scratch directory goes away.
    std::filesystem::permissions(dir, std::filesystem::perms::owner_all);
}

TEST_F(UserDefaultTest, WithoutAFileTheStoreWorksInMemory)
{
    std::ofstream(scratch_.dir() + "plainfile") << "x";
    LogCapture log;
    // A regular file stands where a directory is needed, so the open fails whatever the user's
    // rights are.
    EXPECT_FALSE(store_->open(scratch_.dir() + "plainfile/UserDefault.sqlite"));
    EXPECT_EQ(log.count("plainfile/UserDefault.sqlite"), 1);
    // A failed open is not the same as a closed store: the set below stays in memory and does not
    // open a file in the writable directory.
    EXPECT_EQ(store_->getFilePath(), "");
    store_->setIntegerForKey("LastMinute", 5);
    EXPECT_EQ(store_->getIntegerForKey("LastMinute"), 5);
    EXPECT_FALSE(store_->flush());
    EXPECT_FALSE(store_->flush());
    EXPECT_EQ(log.lines().size(), 2u) << "one line for the open, one for the first failed flush";
}

TEST_F(UserDefaultTest, ThreadsWriteAndReadTogether)
{
    // The host's entry points write from their own threads while the game thread reads every frame.
    constexpr int kThreads = 4, kRounds = 200;
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t) {
        threads.emplace_back([this, t] {
            for (int i = 0; i < kRounds; ++i) {
                // Each thread has its own key, which is why it can expect to read back exactly
                // what it just wrote. "shared" is written by all of them, so its value is left
                // unchecked.
                const std::string key = "T" + std::to_string(t);
                store_->setIntegerForKey(key, i);
                EXPECT_EQ(store_->getIntegerForKey(key), i);
                store_->setBoolForKey("shared", i % 2 == 0);
                // Flushes 20 times per thread, while other threads have sets pending, so a flush
                // may also write what another thread has just set.
                if (i % 10 == 0) {
                    EXPECT_TRUE(store_->flush());
                }
                store_->getBoolForKey("shared");
            }
        });
    }
    for (auto& th : threads)
        th.join();
    ASSERT_TRUE(store_->flush());
    relaunch();
    for (int t = 0; t < kThreads; ++t)
        EXPECT_EQ(store_->getIntegerForKey("T" + std::to_string(t)), kRounds - 1);
}

} // namespace
