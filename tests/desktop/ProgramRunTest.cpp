// The built `tobble` binary end to end: a headless run writes a non-blank screenshot and logs host calls and
// scene changes; a script's host line reaches the store that `store dump` prints; bad input exits with 2 and
// one line naming what was wrong.
#include "platform/render/Image.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <sys/wait.h>

namespace {

namespace fs = std::filesystem;

struct RunResult {
    int exitCode = -1;
    std::string out, err;
};

class ProgramRun : public ::testing::Test {
protected:
    void SetUp() override
    {
        char pattern[] = "/tmp/tobble-run-test-XXXXXX";
        ASSERT_NE(::mkdtemp(pattern), nullptr);
        dir_ = pattern;
        binary_ = std::string(TOBBLE_BINARY_DIR) + "/tobble";
        ASSERT_TRUE(fs::exists(binary_)) << binary_;
    }
    void TearDown() override { fs::remove_all(dir_); }

    std::string path(const std::string& name) const { return dir_ + "/" + name; }

    void write(const std::string& name, const std::string& text) const { std::ofstream(path(name)) << text; }

    static std::string read(const std::string& file)
    {
        std::ifstream in(file);
        std::ostringstream s;
        s << in.rdbuf();
        return s.str();
    }

    // Runs tobble with `args` (already quoted as the shell needs).
    RunResult run(const std::string& args) const
    {
        const std::string cmd = "SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy '" + binary_ + "' " + args + " >'" +
                                path("stdout") + "' 2>'" + path("stderr") + "'";
        const int status = std::system(cmd.c_str());
        RunResult r;
        r.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        r.out = read(path("stdout"));
        r.err = read(path("stderr"));
        return r;
    }

    std::string dir_;
    std::string binary_;
};

int countLines(const std::string& text)
{
    int n = 0;
    for (char c : text)
        n += c == '\n';
    return n;
}

TEST_F(ProgramRun, HeadlessFramesWriteANonBlankScreenshotAndLogTheRun)
{
    const RunResult r = run("--headless --frames 60 --screenshots '" + path("shots") + "' --data-dir '" + path("data") +
                      "' --clock '2024-05-06 07:08'");
    ASSERT_EQ(r.exitCode, 0) << r.err;
    EXPECT_NE(r.err.find("scene: MainScreen"), std::string::npos) << r.err;
    EXPECT_NE(r.err.find("host: AppActivity.stopListnening()"), std::string::npos) << r.err;
    EXPECT_NE(r.err.find("Log 1"), std::string::npos);

    eng::Image image;
    ASSERT_TRUE(image.initWithImageFile(path("shots/final.png")));
    EXPECT_EQ(image.getWidth(), 768);
    EXPECT_EQ(image.getHeight(), 1024);
    std::set<uint32_t> colours;
    for (int y = 0; y < image.getHeight(); y += 8)
        for (int x = 0; x < image.getWidth(); x += 8)
            colours.insert(image.pixelRGBA(x, y));
    EXPECT_GT(colours.size(), 1u) << "the screenshot is one flat colour";
    EXPECT_TRUE(fs::exists(path("data/UserDefault.sqlite")));
}

TEST_F(ProgramRun, ScriptDrivesTheGameAndStoreDumpPrintsWhatItLeft)
{
    write("script.txt", "# start talking, then look\n"
                        "wait 0.5\n"
                        "host TalkingEventStartTalking\n"
                        "tap 384 512\n"
                        "shot after-tap\n"
                        "background\n"
                        "foreground\n"
                        "wait 0.1\n");
    const RunResult r = run("--headless --script '" + path("script.txt") + "' --screenshots '" + path("shots") +
                      "' --data-dir '" + path("data") + "'");
    ASSERT_EQ(r.exitCode, 0) << r.err;
    EXPECT_NE(r.err.find("TalkingEventStartTalking"), std::string::npos);
    EXPECT_TRUE(fs::exists(path("shots/after-tap.png")));
    EXPECT_TRUE(fs::exists(path("shots/final.png")));

    const RunResult dump = run("store dump --data-dir '" + path("data") + "'");
    ASSERT_EQ(dump.exitCode, 0) << dump.err;
    EXPECT_NE(dump.out.find("\nTalkingEventStartTalking\tbool\ttrue\n"), std::string::npos) << dump.out;
    EXPECT_NE(dump.out.find("isAppLaunchOnce\tbool\ttrue\n"), std::string::npos) << dump.out;
    // Sorted by key, one key a line.
    std::istringstream lines(dump.out);
    std::string line, previous;
    while (std::getline(lines, line)) {
        const std::string key = line.substr(0, line.find('\t'));
        EXPECT_LT(previous, key);
        EXPECT_EQ(std::count(line.begin(), line.end(), '\t'), 2) << line;
        previous = key;
    }
}

TEST_F(ProgramRun, FrameLimitCutsALongerScript)
{
    write("long.txt", "wait 0.5\nshot early\nwait 10\nshot late\n");
    const RunResult r = run("--headless --seconds 1 --script '" + path("long.txt") + "' --screenshots '" + path("shots") +
                      "'");
    ASSERT_EQ(r.exitCode, 0) << r.err;
    EXPECT_TRUE(fs::exists(path("shots/early.png")));
    EXPECT_FALSE(fs::exists(path("shots/late.png")));
    EXPECT_NE(r.err.find("frame limit reached before line 4"), std::string::npos) << r.err;
}

TEST_F(ProgramRun, BadInputExitsWithTwoAndOneLineNamingIt)
{
    write("bad.txt", "wait 1\ntap 10 10\ntap 10\n");
    struct Case {
        const char* what;
        std::string args;
        std::string says;
    };
    const Case kCases[] = {
        {"unknown option", "--headless --turbo", "unknown option --turbo"},
        {"bad value", "--headless --frames many", "--frames needs a whole number"},
        {"bad script line", "--headless --script '" + path("bad.txt") + "'", "line 3: tap needs X and Y"},
        {"missing script", "--headless --script '" + path("none.txt") + "'", "cannot read the script"},
        {"missing assets", "--headless --assets '" + path("no-assets") + "'", "asset directory"},
        {"store dump without a store", "store dump --data-dir '" + path("empty") + "'", "no store in"},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.what);
        const RunResult r = run(c.args);
        EXPECT_EQ(r.exitCode, 2) << r.err;
        EXPECT_EQ(countLines(r.err), 1) << r.err;
        EXPECT_NE(r.err.find(c.says), std::string::npos) << r.err;
    }
}

TEST_F(ProgramRun, HelpPrintsTheUsage)
{
    const RunResult r = run("--help");
    EXPECT_EQ(r.exitCode, 0);
    EXPECT_NE(r.out.find("usage: tobble"), std::string::npos);
}

} // namespace
