// `tobble store dump`: every key with its type and value, sorted, with awkward characters escaped.
#include "desktop/StoreDump.h"
#include "platform/store/UserDefault.h"

#include <gtest/gtest.h>

#include <filesystem>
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

} // namespace
