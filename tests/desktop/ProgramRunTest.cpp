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
#include <csignal>
#include <sys/wait.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

// What one run left behind. The exit code stays -1 until a normal exit replaces it, so it cannot
// pass for one of the codes 0, 1 or 2 the tests expect.
struct RunResult {
    int exitCode = -1;
    std::string out, err;
};

// Gives each test its own temporary directory, which holds its scripts, stores, screenshots and
// captured output. The program runs as a separate process through a shell, so the tests see it as
// a user does: by exit code, output and files.
class ProgramRun : public ::testing::Test {
protected:
    void SetUp() override
    {
        // mkdtemp replaces the X's in place, so the pattern has to be a writable array rather than
        // a string literal.
        char pattern[] = "/tmp/tobble-run-test-XXXXXX";
        ASSERT_NE(::mkdtemp(pattern), nullptr);
        dir_ = pattern;
        binary_ = std::string(TOBBLE_BINARY_DIR) + "/tobble";
        // A fatal failure in SetUp skips the test body, so a missing binary is reported once here
        // instead of as a string of failed runs.
        ASSERT_TRUE(fs::exists(binary_)) << binary_;
    }
    void TearDown() override { fs::remove_all(dir_); }

    // The result is not quoted; callers put single quotes around it when it goes into a command
    // line.
    std::string path(const std::string& name) const { return dir_ + "/" + name; }

    // The temporary stream closes at the end of the statement, so the text is on file before the
    // program is started.
    void write(const std::string& name, const std::string& text) const { std::ofstream(path(name)) << text; }

    // A file that cannot be opened gives an empty string rather than an error.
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
        return runWith("SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy", args);
    }

    // Runs tobble with `env` (a shell prefix such as "A=1 env -u B") and `args`.
    RunResult runWith(const std::string& env, const std::string& args) const
    {
        // `env` and `args` go in unquoted so that the shell splits them and reads the assignments
        // in front of the binary. Output goes to two fixed files that the next run overwrites.
        const std::string cmd = env + " '" + binary_ + "' " + args + " >'" + path("stdout") + "' 2>'" +
                                path("stderr") + "'";
        // std::system returns a wait status, not the exit code, so it has to be unpacked first.
        const int status = std::system(cmd.c_str());
        RunResult r;
        r.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        // The output is copied into the result, so an earlier RunResult stays valid after the next
        // run has replaced the files.
        r.out = read(path("stdout"));
        r.err = read(path("stderr"));
        return r;
    }

    std::string dir_;
    std::string binary_;
};

// Counts line breaks, not pieces of text: "a\n" is 1 and "a" without its break is 0. A message
// checked for one line must therefore end in a newline.
int countLines(const std::string& text)
{
    int n = 0;
    for (char c : text)
        n += c == '\n';
    return n;
}

// The smallest full run: 60 frames on a set clock, with a screenshot and a store. No --log is
// given, so the run's lines are looked for on stderr.
TEST_F(ProgramRun, HeadlessFramesWriteANonBlankScreenshotAndLogTheRun)
{
    const RunResult r = run("--headless --frames 60 --screenshots '" + path("shots") + "' --data-dir '" + path("data") +
                      "' --clock '2024-05-06 07:08'");
    ASSERT_EQ(r.exitCode, 0) << r.err;
    EXPECT_NE(r.err.find("scene: MainScreen"), std::string::npos) << r.err;
    EXPECT_NE(r.err.find("host: AppActivity.stopListnening()"), std::string::npos) << r.err;
    EXPECT_NE(r.err.find("Log 1"), std::string::npos);

    eng::Image image;
    // final.png is written at the end of the run without a script asking for it.
    ASSERT_TRUE(image.initWithImageFile(path("shots/final.png")));
    EXPECT_EQ(image.getWidth(), 768);
    EXPECT_EQ(image.getHeight(), 1024);
    // Looking at every eighth pixel both ways gives 96 * 128 = 12288 samples of the 768 by 1024
    // picture, and two different colours among them are enough.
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

    // A second process reads the store after the first has ended, so what it prints must have
    // reached the disk.
    const RunResult dump = run("store dump --data-dir '" + path("data") + "'");
    ASSERT_EQ(dump.exitCode, 0) << dump.err;
    // The leading newline pins the key to the start of a line, so a longer key with the same
    // ending cannot match. A line is key, type and value with a tab between them.
    EXPECT_NE(dump.out.find("\nTalkingEventStartTalking\tbool\ttrue\n"), std::string::npos) << dump.out;
    EXPECT_NE(dump.out.find("isAppLaunchOnce\tbool\ttrue\n"), std::string::npos) << dump.out;
    // Sorted by key, one key a line.
    std::istringstream lines(dump.out);
    std::string line, previous;
    // `previous` starts empty, so the first key must not be empty; the strict comparison then
    // rules out duplicates as well as a wrong order.
    while (std::getline(lines, line)) {
        const std::string key = line.substr(0, line.find('\t'));
        EXPECT_LT(previous, key);
        // Exactly two tabs also means that no key or value brings in a tab of its own.
        EXPECT_EQ(std::count(line.begin(), line.end(), '\t'), 2) << line;
        previous = key;
    }
}

TEST_F(ProgramRun, FrameLimitCutsALongerScript)
{
    write("long.txt", "wait 0.5\nshot early\nwait 10\nshot late\n");
    const RunResult r = run("--headless --seconds 1 --script '" + path("long.txt") + "' --screenshots '" + path("shots") +
                      "'");
    // Reaching the limit is a normal end with exit code 0; the message names the first line that
    // was not run.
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
        // 2 is the code for input the program refuses; a log that fails during the run ends with 1
        // instead.
        EXPECT_EQ(r.exitCode, 2) << r.err;
        EXPECT_EQ(countLines(r.err), 1) << r.err;
        EXPECT_NE(r.err.find(c.says), std::string::npos) << r.err;
    }
}

// Both go to stdout with exit code 0, since the user asked for them and nothing went wrong.
TEST_F(ProgramRun, HelpPrintsTheUsageAndVersionTheVersion)
{
    RunResult r = run("--help");
    EXPECT_EQ(r.exitCode, 0);
    EXPECT_NE(r.out.find("usage: tobble"), std::string::npos);
    r = run("--version");
    EXPECT_EQ(r.exitCode, 0);
    EXPECT_EQ(r.out.rfind("tobble ", 0), 0u) << r.out;
}

// Paths that exist but are the wrong kind of thing, along with a log that cannot be created and a
// clock out of range. Each has to end with code 2 and a single line before a run starts.
TEST_F(ProgramRun, BadScriptFilesAndAssetDirectoriesAreRefused)
{
    fs::create_directories(path("a-dir"));
    fs::create_directories(path("no-pack"));
    // The directory exists and holds a file, so the refusal has to come from the missing
    // manifest.tsv.
    write("no-pack/images.txt", "not a pack");
    write("huge.txt", "wait 1\n");
    // 16 << 20 is 16777216 bytes, so this file is one byte over the limit. Growing it fills the
    // rest with zero bytes, and its first line stays a valid command, so the size has to be what
    // is reported.
    fs::resize_file(path("huge.txt"), (16u << 20) + 1);
    {
        std::ofstream nul(path("nul.txt"), std::ios::binary);
        // The NUL is streamed as a single char because a string literal streamed whole would end
        // at it. The bad word is thus "1", NUL, "x", which the message must show as 1\x00x to stay
        // printable.
        nul << "wait 1\ntap 1" << '\0' << "x 2\n";
    }
    struct Case {
        const char* what;
        std::string args;
        std::string says;
    };
    const Case kCases[] = {
        {"a directory", "--script '" + path("a-dir") + "'", "is not a regular file"},
        {"a device", "--script /dev/zero", "is not a regular file"},
        {"too large", "--script '" + path("huge.txt") + "'", "larger than 16 MB"},
        {"a NUL in the bad word", "--script '" + path("nul.txt") + "'", "x \"1\\x00x\" is not a number"},
        {"no manifest", "--assets '" + path("no-pack") + "'", "holds no asset pack (no manifest.tsv)"},
        {"unwritable log", "--log '" + path("no-dir/run.log") + "'", "cannot write the log"},
        {"clock past 2262", "--clock '2263-01-01 00:00'", "lies outside the times"},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.what);
        const RunResult r = run("--headless " + c.args);
        EXPECT_EQ(r.exitCode, 2) << r.err;
        EXPECT_EQ(countLines(r.err), 1) << r.err;
        EXPECT_NE(r.err.find(c.says), std::string::npos) << r.err;
    }
}

TEST_F(ProgramRun, ARelativeAssetDirectoryGivesTheSamePictureAsTheAbsoluteOne)
{
    const fs::path assets = fs::path(TOBBLE_BINARY_DIR) / "assets";
    // Relative to the directory the second run changes into, so that both spellings lead to the
    // same pack.
    const std::string relative = fs::relative(assets, dir_).string();
    const RunResult a = run("--headless --frames 30 --screenshots '" + path("abs") + "' --assets '" + assets.string() +
                            "'");
    ASSERT_EQ(a.exitCode, 0) << a.err;
    // The cd takes effect in the shell started for this run, not in the test process. The
    // screenshot directory `rel` is relative too and so lands in the test's directory, where
    // path("rel/...") finds it.
    const RunResult r = runWith("cd '" + dir_ + "' && SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy",
                                "--headless --frames 30 --screenshots rel --assets '" + relative + "'");
    ASSERT_EQ(r.exitCode, 0) << r.err;
    // Compares the PNG files byte for byte, not just their pixels.
    EXPECT_EQ(read(path("abs/final.png")), read(path("rel/final.png")));
}

TEST_F(ProgramRun, WithoutADisplayTheWindowIsRefused)
{
    // No display and no driver asked for: SDL would fall back to its invisible offscreen driver.
    // No session either: nothing but our own line, no library's complaint about XDG_RUNTIME_DIR.
    const RunResult r = runWith("env -u DISPLAY -u WAYLAND_DISPLAY -u WAYLAND_SOCKET -u XDG_RUNTIME_DIR "
                                "-u SDL_VIDEODRIVER SDL_AUDIODRIVER=dummy",
                                "--frames 5 --data-dir '" + path("data") + "'");
    EXPECT_EQ(r.exitCode, 2) << r.err;
    // The message must open stderr, so a library's line printed before it would fail the check.
    EXPECT_EQ(r.err.rfind("tobble: cannot open a window", 0), 0u) << r.err;
    EXPECT_NE(r.err.find("; try --headless\n"), std::string::npos) << r.err;
    EXPECT_EQ(countLines(r.err), 1) << r.err;
}

TEST_F(ProgramRun, AWindowRunWithoutASoundDeviceSaysSoInOneLineAndEndsWithItsSummary)
{
    // alsa-lib with a configuration that names no device, as on a machine without a sound card. Under the
    // sanitizers no leak check: the window's GL driver is unloaded at exit, leaving allocations of its own
    // that the checker can no longer trace to it.
    write("alsa.conf", "");
    // Inside double quotes the shell still expands ASAN_OPTIONS, so options already set are kept
    // and the leak setting is added after them. The offscreen driver is asked for by name here,
    // which is what lets the window open without a display.
    const RunResult r = runWith("env -u XDG_RUNTIME_DIR ALSA_CONFIG_PATH='" + path("alsa.conf") +
                                    "' ASAN_OPTIONS=\"${ASAN_OPTIONS:-}:detect_leaks=0\" SDL_VIDEODRIVER=offscreen "
                                    "SDL_AUDIODRIVER=alsa",
                                "--frames 5 --data-dir '" + path("data") + "' --log '" + path("run.log") + "'");
    ASSERT_EQ(r.exitCode, 0) << r.err;
    EXPECT_EQ(r.err, "") << "no alsa-lib lines";
    const std::string log = read(path("run.log"));
    const auto line = log.find("audio: cannot open the audio device: ");
    EXPECT_NE(line, std::string::npos) << log;
    // Searching again from just past the first hit shows that the log has one audio line, not one
    // for each failed sound.
    EXPECT_EQ(log.find("audio:", line + 1), std::string::npos) << log;
    // Starting two characters before the end steps over the log's final newline and finds the one
    // before the last line. In "a\nb\n" the search starts at index 2 and stops at 1, so the last
    // line begins at 2.
    const auto last = log.rfind('\n', log.size() - 2);
    EXPECT_EQ(log.compare(last + 1, 8, "window: "), 0) << "after the closing sound lines: " << log.substr(last + 1);
}

TEST_F(ProgramRun, TheLogFileTakesTheRunsLinesAndStderrOnlyTheProgramsOwn)
{
    // A shot is scripted although no --screenshots directory is given: the run skips it, says so
    // and still ends with code 0.
    write("script.txt", "wait 2\ntap 384 512\nshot x\nwait 0.2\n");
    const RunResult r = run("--headless --script '" + path("script.txt") + "' --log '" + path("run.log") + "'");
    ASSERT_EQ(r.exitCode, 0) << r.err;
    // An exact comparison, so a scene, host or sound line that leaked to stderr beside the log
    // would fail it.
    EXPECT_EQ(r.err, "tobble: line 3: shot x skipped (no --screenshots DIR)\n");
    const std::string log = read(path("run.log"));
    // The leading newlines pin an entry to the start of its line. The last one leaves the effect's
    // file name open and asks only that some effect was played.
    for (const char* line : {"\nscene: MainScreen\n", "\nhost: AppActivity.stopListnening()\n", "Log 1\n",
                             "\nsound: playMusic main screen.mp3 loop=1\n", "\nsound: playEffect "})
        EXPECT_NE(log.find(line), std::string::npos) << line;
}

TEST_F(ProgramRun, ALogThatCannotBeWrittenIsReportedOnceAndFailsTheRun)
{
    // /dev/full opens normally and then fails each write for lack of space, so the error appears
    // once the run is under way. That is why the code is 1, unlike the 2 for a log that cannot be
    // opened at all.
    const RunResult r = run("--headless --frames 120 --log /dev/full");
    EXPECT_EQ(r.exitCode, 1) << r.err;
    // The exact text shows that the message is not repeated, though 120 frames give the log more
    // than one chance to fail.
    EXPECT_EQ(r.err, "tobble: cannot write the log /dev/full: No space left on device\n");
}

TEST_F(ProgramRun, TheFrameLimitCutsALongDrag)
{
    // The drag alone would last 86400 seconds against a limit of 30 frames, or half a second, so
    // the limit has to act inside a command and not just between two.
    write("drag.txt", "drag 1 1 2 2 86400\nshot never\n");
    const RunResult r = run("--headless --frames 30 --script '" + path("drag.txt") + "' --screenshots '" +
                            path("shots") + "'");
    ASSERT_EQ(r.exitCode, 0) << r.err;
    EXPECT_NE(r.err.find("frame limit reached before line 2"), std::string::npos) << r.err;
    EXPECT_FALSE(fs::exists(path("shots/never.png")));
}

TEST_F(ProgramRun, InTheBackgroundAnEntryPointActsAtOnce)
{
    // The script never returns to the foreground, so the scale line in the output can come only
    // from the entry point acting while the game is paused.
    write("script.txt", "wait 0.2\nbackground\nhost ScaleMyView 50\nwait 0.1\nshot paused\n");
    const RunResult r = run("--headless --script '" + path("script.txt") + "' --data-dir '" + path("data") + "'");
    ASSERT_EQ(r.exitCode, 0) << r.err;
    EXPECT_NE(r.err.find("50 View Scale"), std::string::npos) << r.err;
}

TEST_F(ProgramRun, AScriptsDownloadReportFirstPutsThePacksVideoInTheDataDirectory)
{
    // One name that the pack holds and one that it lacks, each followed by a wait so that the game
    // runs on after the report.
    write("script.txt", "wait 0.5\nhost downloadVideoSuccess Twinkal.3gp\nwait 0.1\n"
                        "host downloadVideoSuccess Unknown.3gp\nwait 0.1\n");
    const RunResult r = run("--headless --script '" + path("script.txt") + "' --data-dir '" + path("data") + "'");
    ASSERT_EQ(r.exitCode, 0) << r.err;
    ASSERT_TRUE(fs::exists(path("data/Twinkal.3gp")));
    EXPECT_EQ(read(path("data/Twinkal.3gp")), read(std::string(TOBBLE_BINARY_DIR) + "/assets/videos/Twinkal.3gp"));
    EXPECT_FALSE(fs::exists(path("data/Unknown.3gp")));
    const std::string says = "no video \"Unknown.3gp\" in the asset pack's videos/; nothing copied";
    const auto first = r.err.find(says);
    EXPECT_NE(first, std::string::npos) << r.err;
    // The same text must not occur a second time after the first hit.
    EXPECT_EQ(r.err.find(says, first + 1), std::string::npos) << "one line";

    const RunResult dump = run("store dump --data-dir '" + path("data") + "'");
    ASSERT_EQ(dump.exitCode, 0) << dump.err;
    EXPECT_NE(dump.out.find("\nTwinkal.3gp\tbool\ttrue\n"), std::string::npos) << dump.out;
    // The unknown video is marked true as well: the flag records that the report arrived, not that
    // a file was copied.
    EXPECT_NE(dump.out.find("\nUnknown.3gp\tbool\ttrue\n"), std::string::npos) << dump.out;
}

// Starts the program directly rather than through run(), since the signal has to reach the program
// itself while it is still running, and its wait status is needed unchanged.
TEST_F(ProgramRun, ASignalEndsAHeadlessRunAndRemovesItsTemporaryDataDirectory)
{
    for (const int signal : {SIGINT, SIGTERM}) {
        SCOPED_TRACE(signal);
        const std::string tmp = path("tmp" + std::to_string(signal));
        // Each signal gets a directory of its own, so the emptiness check at the end sees just
        // what this run left.
        fs::create_directories(tmp);
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            ::setenv("TMPDIR", tmp.c_str(), 1);
            ::setenv("SDL_VIDEODRIVER", "dummy", 1);
            ::setenv("SDL_AUDIODRIVER", "dummy", 1);
            // The log lies beside the temporary directory, not in it; inside, it would make the
            // final emptiness check fail.
            const std::string log = tmp + ".log";
            ::execl(binary_.c_str(), binary_.c_str(), "--headless", "--seconds", "3600", "--log", log.c_str(),
                    static_cast<char*>(nullptr));
            ::_exit(127);
        }
        // Wait until the run has made its store, then stop it.
        bool running = false;
        // Up to 500 rounds with a 10 ms pause, about five seconds, and the loop ends as soon as
        // the store is seen.
        for (int i = 0; i < 500 && !running; ++i) {
            // The program picks the name of its data directory under TMPDIR, so each entry there
            // is searched for the store.
            for (const auto& entry : fs::directory_iterator(tmp))
                running = running || fs::exists(entry.path() / "UserDefault.sqlite");
            if (!running)
                ::usleep(10000);
        }
        ASSERT_TRUE(running);
        ::usleep(100000);
        ::kill(child, signal);
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        // The process must end by the signal itself, not by an ordinary exit with some code, so
        // that whoever started it can tell it was interrupted. The directory still has to be gone,
        // which means the cleanup comes before that end.
        EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == signal) << status;
        EXPECT_TRUE(fs::is_empty(tmp)) << "the temporary data directory is left";
    }
}

TEST_F(ProgramRun, TwoToursGiveIdenticalScreenshots)
{
    // The tour script is read from the source tree, so a change to it changes what this test
    // covers.
    const std::string tour = std::string(TOBBLE_SOURCE_DIR) + "/desktop/tour.txt";
    for (const char* shots : {"tour1", "tour2"}) {
        // The clock and the seed are fixed to the same values in both runs, and neither names a
        // --data-dir, so the second does not start from a store the first has left.
        const RunResult r = run("--headless --script '" + tour + "' --clock '2024-01-15 09:00' --seed 1 --screenshots '" +
                                path(shots) + "' --log '" + path(std::string(shots) + ".log") + "'");
        ASSERT_EQ(r.exitCode, 0) << r.err;
    }
    int compared = 0;
    for (const auto& entry : fs::directory_iterator(path("tour1"))) {
        SCOPED_TRACE(entry.path().filename().string());
        const fs::path other = fs::path(path("tour2")) / entry.path().filename();
        ASSERT_TRUE(fs::exists(other));
        // The comparison sits inside EXPECT_TRUE so that a mismatch does not print two whole PNG
        // files into the test output.
        EXPECT_TRUE(read(entry.path().string()) == read(other.string()));
        ++compared;
    }
    // Keeps the loop from passing on an empty or nearly empty directory: at least 11 pictures must
    // have been compared.
    EXPECT_GT(compared, 10);
    // The logs have to match as well, so a log line must not contain anything that differs between
    // runs, such as the screenshot directory or the real time.
    EXPECT_EQ(read(path("tour1.log")), read(path("tour2.log")));
}

} // namespace
