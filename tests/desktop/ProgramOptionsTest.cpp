// The command line of `tobble`: modes, each option's value, and one-line reasons for bad input.
#include "desktop/ProgramOptions.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Supplies a fixed default asset directory, so a test can tell the fallback from a directory named
// by --assets.
OptionParseResult parse(std::vector<std::string> args)
{
    return parseOptions(args, "/default/assets");
}

// An empty argument list is valid input. The asset directory has to be the one handed to
// parseOptions, and the clock and data directory stay empty until an option names them.
TEST(ProgramOptions, DefaultsAreAWindowWithTheBuildTreeAssets)
{
    const OptionParseResult r = parse({});
    ASSERT_TRUE(r.ok());
    EXPECT_EQ(r.options.mode, ProgramOptions::Mode::Window);
    EXPECT_EQ(r.options.assetDir, "/default/assets");
    EXPECT_EQ(r.options.languageCode, "en");
    EXPECT_FALSE(r.options.frames);
    EXPECT_FALSE(r.options.seed);
    EXPECT_TRUE(r.options.clock.empty());
    EXPECT_TRUE(r.options.dataDir.empty());
}

// Passes the run options together in one command line, each with a value that differs from its
// default, so a value stored in the wrong field shows up.
TEST(ProgramOptions, EveryOptionIsRead)
{
    const OptionParseResult r =
        parse({"--headless", "--frames", "90", "--script", "tour.txt", "--screenshots", "shots", "--data-dir", "d",
               "--assets", "a", "--lang", "pt-BR", "--clock", "2024-03-01 09:05", "--seed", "4294967295",
               "--log", "run.log"});
    ASSERT_TRUE(r.ok()) << r.error;
    const ProgramOptions& o = r.options;
    EXPECT_EQ(o.mode, ProgramOptions::Mode::Headless);
    EXPECT_EQ(o.frames, 90);
    EXPECT_EQ(o.scriptPath, "tour.txt");
    EXPECT_EQ(o.screenshotDir, "shots");
    EXPECT_EQ(o.dataDir, "d");
    EXPECT_EQ(o.assetDir, "a");
    // As given: the game's code matching is case-sensitive.
    EXPECT_EQ(o.languageCode, "pt-BR");
    EXPECT_EQ(o.logPath, "run.log");
    EXPECT_EQ(o.clock, "2024-03-01 09:05");
    // The largest value 32 unsigned bits hold; 4294967296, one more, is refused in the bad-input
    // table below.
    EXPECT_EQ(o.seed, 4294967295u);
}

// Both ways of limiting a run end in the same `frames` field, counted at 60 frames a second.
TEST(ProgramOptions, SecondsBecomeFramesAndValuesMayFollowAnEqualsSign)
{
    struct Case {
        std::vector<std::string> args;
        long long frames;
    };
    // 2 seconds give 2 * 60 = 120 frames, 0.3 give 18 and 1.5 give 90. Zero frames is a valid
    // value and must not be taken for a missing one.
    const Case kCases[] = {
        {{"--seconds", "2"}, 120},
        {{"--seconds", "0.3"}, 18},
        {{"--seconds=1.5"}, 90},
        {{"--frames=0"}, 0},
        {{"--headless", "--frames", "60"}, 60},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.args[0]);
        const OptionParseResult r = parse(c.args);
        ASSERT_TRUE(r.ok()) << r.error;
        EXPECT_EQ(r.options.frames, c.frames);
    }
}

// A signed 64-bit count of nanoseconds from 1970 runs out on 11 April 2262. The last accepted case
// stays two days short of that, which leaves room for the offset between local time and UTC.
TEST(ProgramOptions, ClocksAcrossTheYearsTheGameCanHold)
{
    struct Case {
        const char* clock;
        bool ok;
    };
    const Case kCases[] = {
        {"1970-01-01 00:00", true},
        {"2262-04-09 23:00", true},
        {"2262-04-12 00:00", false},   // past the last nanosecond time point
        {"9999-12-31 23:59", false},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.clock);
        const OptionParseResult r = parse({"--clock", c.clock});
        EXPECT_EQ(r.ok(), c.ok) << r.error;
        // The refusal has to name the range: these clocks are well formed, so the message for a
        // malformed --clock would mislead.
        if (!c.ok) {
            EXPECT_NE(r.error.find("lies outside the times"), std::string::npos) << r.error;
        }
    }
}

TEST(ProgramOptions, StoreDumpAndHelp)
{
    OptionParseResult r = parse({"store", "dump", "--data-dir", "/tmp/x"});
    ASSERT_TRUE(r.ok()) << r.error;
    EXPECT_EQ(r.options.mode, ProgramOptions::Mode::StoreDump);
    EXPECT_EQ(r.options.dataDir, "/tmp/x");

    // The directory is optional at this stage; parsing accepts the command without it.
    r = parse({"store", "dump"});
    ASSERT_TRUE(r.ok());
    EXPECT_EQ(r.options.mode, ProgramOptions::Mode::StoreDump);

    // Help wins over the other arguments: --headless before it does not keep its mode, and the
    // unknown --bogus after it raises no error.
    for (const char* help : {"--help", "-h"}) {
        r = parse({"--headless", help, "--bogus"});
        ASSERT_TRUE(r.ok());
        EXPECT_EQ(r.options.mode, ProgramOptions::Mode::Help);
    }
    // Every script command, and the pack the program falls back on.
    for (const char* named : {"TalkingEventStartTalking", "| shot NAME |", "accel X Y Z [S]", TOBBLE_DEFAULT_ASSET_DIR})
        EXPECT_NE(usageText().find(named), std::string::npos) << named;

    r = parse({"--version"});
    ASSERT_TRUE(r.ok());
    EXPECT_EQ(r.options.mode, ProgramOptions::Mode::Version);
    // With a start position of 0, rfind can match only at the beginning, so this is a starts-with
    // check.
    EXPECT_EQ(versionText().rfind("tobble ", 0), 0u);
}

// Each case breaks one rule and names the part of the message that must identify it, so rewording
// the rest of a message does not break the test.
TEST(ProgramOptions, BadInputGivesAOneLineReason)
{
    struct Case {
        const char* what;
        std::vector<std::string> args;
        const char* says;
    };
    // "-1" after --frames is read as its value and refused as a number, not reported as an unknown
    // option. 2023 is no leap year, so 29 February has to fail although its digits are well
    // formed.
    const Case kCases[] = {
        {"unknown option", {"--fast"}, "unknown option --fast"},
        {"stray word", {"--headless", "tour.txt"}, "unexpected argument \"tour.txt\""},
        {"missing value", {"--frames"}, "--frames needs a value"},
        {"frames not a number", {"--frames", "ten"}, "--frames needs a whole number"},
        {"negative frames", {"--frames", "-1"}, "--frames needs a whole number"},
        {"fractional frames", {"--frames", "1.5"}, "--frames needs a whole number"},
        {"seconds not a number", {"--seconds", "1s"}, "--seconds needs a number"},
        {"negative seconds", {"--seconds=-2"}, "--seconds needs a number"},
        {"seconds and frames", {"--seconds", "1", "--frames", "60"}, "not both"},
        {"seed too big", {"--seed", "4294967296"}, "--seed needs a whole number"},
        {"clock without time", {"--clock", "2024-03-01"}, "--clock needs a local time"},
        {"clock on a day that is not", {"--clock", "2023-02-29 10:00"}, "--clock needs a local time"},
        {"clock hour 24", {"--clock", "2024-03-01 24:00"}, "--clock needs a local time"},
        {"bad language", {"--lang", "e1"}, "--lang needs a language code"},
        {"empty script", {"--script="}, "--script needs a non-empty value"},
        {"store without dump", {"store"}, "store needs the word dump"},
        {"store with headless", {"store", "dump", "--headless"}, "store dump takes only --data-dir"},
        {"store with frames", {"store", "dump", "--frames", "1"}, "store dump takes only --data-dir"},
        {"headless with value", {"--headless=yes"}, "--headless takes no value"},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.what);
        const OptionParseResult r = parse(c.args);
        ASSERT_FALSE(r.ok());
        EXPECT_NE(r.error.find(c.says), std::string::npos) << r.error;
        // The program's own tests count exactly one line on stderr for bad input, which a line
        // break inside the message would spoil.
        EXPECT_EQ(r.error.find('\n'), std::string::npos);
    }
}

} // namespace
