/*
 * Pins down file lookup, reading, writing and removal against real files in a scratch directory.
 * Names resolve through an ordered list of search paths, and the reading calls use the same
 * lookup, so most tests first set that list and then ask by relative name. Failures are reported
 * by return value, an empty string, empty data or false, and the tests of failing calls also count
 * the log lines. The last test needs no fixture, as it checks a static function that works on
 * names alone.
 */
#include "files/MediaTestSupport.h"

#include "platform/files/FileUtils.h"

#include <gtest/gtest.h>

#include <fstream>

#include <unistd.h>

namespace {

using media_test::LogCapture;
using media_test::ScratchDir;

// Makes the parent folders first, as an ofstream does not create them. The stream is a temporary,
// so the file is written out and closed by the end of the statement and can be read at once.
void put(const std::string& path, const std::string& text)
{
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    std::ofstream(path, std::ios::binary) << text;
}

// Restores the process-wide search and writable paths after each test.
class FileUtilsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        savedSearch_ = files_->getSearchPaths();
        files_->setWritablePath(scratch_.dir() + "writable");
    }
    // Runs before scratch_ is destroyed, so the shared search list no longer names the scratch
    // directory when that is deleted.
    void TearDown() override { files_->setSearchPaths(savedSearch_); }

    eng::FileUtils* files_ = eng::FileUtils::getInstance();
    ScratchDir scratch_;

private:
    std::vector<std::string> savedSearch_;
};

TEST_F(FileUtilsTest, FullPathIsTheFirstSearchPathHoldingTheFile)
{
    const std::string a = scratch_.dir() + "a/", b = scratch_.dir() + "b/";
    put(a + "both.png", "a");
    put(b + "both.png", "b");
    put(b + "only b.png", "b");
    put(b + "sub/deep.plist", "b");
    put(scratch_.dir() + "abs.txt", "x");
    // The first path is given without a slash and the second with one; the expected results below
    // need both to be joined correctly.
    files_->setSearchPaths({scratch_.dir() + "a", b});

    // Relative names are tried against each path in order, absolute ones are only checked for
    // existence, and an empty string means not found.
    struct Case { const char* what; std::string name, expected; };
    const Case cases[] = {
        {"earlier path wins", "both.png", a + "both.png"},
        {"later path is searched", "only b.png", b + "only b.png"},
        {"names may hold folders", "sub/deep.plist", b + "sub/deep.plist"},
        {"absolute path that exists", scratch_.dir() + "abs.txt", scratch_.dir() + "abs.txt"},
        {"absolute path that does not", scratch_.dir() + "none.txt", ""},
        {"missing everywhere", "missing.png", ""},
        {"empty name", "", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(files_->fullPathForFilename(c.name), c.expected);
    }
}

TEST_F(FileUtilsTest, SearchPathsGetASlashAndAreNotListedTwice)
{
    // "x" and "x/" become the same entry once the slash is added, so the later one is dropped and
    // the first keeps its place.
    files_->setSearchPaths({"x", "y/", "x/"});
    EXPECT_EQ(files_->getSearchPaths(), (std::vector<std::string>{"x/", "y/"}));
    // From x/, y/: "z" goes to the end, "w" to the front because of the true, and "y" is already
    // listed and does not move, giving w/, x/, y/, z/.
    files_->addSearchPath("z");
    files_->addSearchPath("w", true);
    files_->addSearchPath("y");
    EXPECT_EQ(files_->getSearchPaths(), (std::vector<std::string>{"w/", "x/", "y/", "z/"}));

    // Moving a file into a front path changes the answer at once: nothing stale is cached.
    const std::string a = scratch_.dir() + "a/", b = scratch_.dir() + "b/";
    put(b + "f.png", "b");
    files_->setSearchPaths({a, b});
    EXPECT_EQ(files_->fullPathForFilename("f.png"), b + "f.png");
    put(a + "f.png", "a");
    EXPECT_EQ(files_->fullPathForFilename("f.png"), a + "f.png");
}

TEST_F(FileUtilsTest, WritablePathEndsWithSlashAndIsCreated)
{
    const std::string dir = scratch_.dir() + "data/deeper";
    EXPECT_TRUE(files_->setWritablePath(dir));
    EXPECT_EQ(files_->getWritablePath(), dir + "/");
    EXPECT_TRUE(std::filesystem::is_directory(dir));
    // A path that already ends in a slash must not gain a second one, and setting a folder that
    // exists still succeeds.
    EXPECT_TRUE(files_->setWritablePath(dir + "/"));
    EXPECT_EQ(files_->getWritablePath(), dir + "/");

    // A folder cannot be made beneath a regular file, which forces the failure without depending
    // on permissions.
    put(scratch_.dir() + "plainfile", "x");
    LogCapture log;
    EXPECT_FALSE(files_->setWritablePath(scratch_.dir() + "plainfile/sub"));
    EXPECT_EQ(log.count("plainfile/sub"), 1);
}

TEST_F(FileUtilsTest, WriteReadAndRemoveFiles)
{
    const std::string path = scratch_.dir() + "Image_Save.png";
    // The length is passed because the text holds a NUL: without it the string would stop after
    // "a". The NUL, the 0xff byte and the newline show that contents pass through unchanged as 8
    // bytes.
    const std::string bytes("a\0b\xff\nend", 8);
    ASSERT_TRUE(files_->writeStringToFile(bytes, path));
    EXPECT_EQ(files_->getStringFromFile(path), bytes);
    const auto data = files_->getDataFromFile(path);
    EXPECT_EQ(std::string(data.begin(), data.end()), bytes);

    // A second write replaces the whole file, and leaves no temporary file behind.
    ASSERT_TRUE(files_->writeDataToFile({'x'}, path));
    EXPECT_EQ(files_->getStringFromFile(path), "x");
    int entries = 0;
    // Only regular files count, since the fixture's writable folder lies in the same directory. A
    // leftover temporary file would make this 2.
    for (const auto& e : std::filesystem::directory_iterator(scratch_.dir()))
        entries += e.is_regular_file();
    EXPECT_EQ(entries, 1);

    EXPECT_TRUE(files_->isFileExist(path));
    // A directory exists but is not a file, so isFileExist refuses it, and removeFile below does
    // too.
    EXPECT_FALSE(files_->isFileExist(scratch_.dir()));
    EXPECT_TRUE(files_->isDirectoryExist(scratch_.dir()));
    EXPECT_TRUE(files_->removeFile(path));
    EXPECT_FALSE(files_->isFileExist(path));
    // Removing a file that is already gone reports false rather than success.
    EXPECT_FALSE(files_->removeFile(path));
    EXPECT_FALSE(files_->removeFile(scratch_.dir()));
}

TEST_F(FileUtilsTest, AWriteNeverGoesThroughALinkLyingInTheDirectory)
{
    // Links planted at the name and at what a temporary name could be: the write replaces the name's link
    // with the file and leaves every link's target as it was.
    const std::string dir = scratch_.dir() + "data/", outside = scratch_.dir() + "outside/";
    put(outside + "kept.png", "kept");
    std::filesystem::create_directories(dir);
    std::filesystem::create_symlink(outside + "kept.png", dir + "Image_Save.png");
    // This link's target does not exist, so opening the link for writing would create planted.png
    // outside the directory; the last check looks for that.
    std::filesystem::create_symlink(outside + "planted.png", dir + "Image_Save.png.tmp" + std::to_string(::getpid()));
    ASSERT_TRUE(files_->writeStringToFile("new", dir + "Image_Save.png"));
    // is_symlink looks at the entry itself, so this tells a replaced link from one that was
    // written through, which reading the name alone could not.
    EXPECT_FALSE(std::filesystem::is_symlink(dir + "Image_Save.png"));
    EXPECT_EQ(files_->getStringFromFile(dir + "Image_Save.png"), "new");
    EXPECT_EQ(files_->getStringFromFile(outside + "kept.png"), "kept");
    EXPECT_FALSE(std::filesystem::exists(outside + "planted.png"));
}

TEST_F(FileUtilsTest, ReadsResolveThroughTheSearchPaths)
{
    put(scratch_.dir() + "assets/MultiLanguage.txt", "hello");
    files_->setSearchPaths({scratch_.dir() + "assets"});
    EXPECT_TRUE(files_->isFileExist("MultiLanguage.txt"));
    EXPECT_EQ(files_->getStringFromFile("MultiLanguage.txt"), "hello");
    EXPECT_EQ(files_->getDataFromFile("MultiLanguage.txt").size(), 5u);
}

TEST_F(FileUtilsTest, FailuresLogOneLineNamingTheFile)
{
    LogCapture log;
    EXPECT_EQ(files_->getStringFromFile("no such file.txt"), "");
    EXPECT_TRUE(files_->getDataFromFile("no such data.bin").empty());
    // The parent folder is absent, and a write does not create it.
    EXPECT_FALSE(files_->writeStringToFile("x", scratch_.dir() + "missing dir/out.txt"));
    EXPECT_FALSE(files_->writeStringToFile("x", ""));
    EXPECT_EQ(log.count("no such file.txt"), 1);
    EXPECT_EQ(log.count("no such data.bin"), 1);
    EXPECT_EQ(log.count("missing dir/out.txt"), 1);
    // The write to an empty name has no text to search for, so it is covered only by the total:
    // three named lines plus its own make 4.
    EXPECT_EQ(log.lines().size(), 4u);
}

} // namespace

namespace {

TEST(PackNames, NamesFromPackFilesStayInsideTheFolderThatGivesThem)
{
    struct Case {
        const char* name;
        const char* inside; // "" when refused
    };
    // Dots are resolved before judging. "sub/../a.png" stays inside and becomes "a.png", while
    // "a/../../x.png" steps back to the folder and then above it. "sub/.." ends at the folder
    // itself and leaves no file name, so it is refused like the empty name.
    const Case kCases[] = {
        {"a.png", "a.png"},       {"sub/a.png", "sub/a.png"}, {"sub/../a.png", "a.png"}, {"./sub//a.png", "sub/a.png"},
        {"../x.png", ""},         {"/tmp/x.png", ""},         {"a/../../x.png", ""},     {"sub/..", ""},
        {"", ""},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        LogCapture log;
        EXPECT_EQ(eng::FileUtils::nameInsidePack(c.name, "given.atlas"), c.inside);
        // A refusal logs one line quoting the file that gave the name; an accepted name logs none.
        EXPECT_EQ(log.count("\"given.atlas\" names"), *c.inside ? 0 : 1);
    }
}

} // namespace
