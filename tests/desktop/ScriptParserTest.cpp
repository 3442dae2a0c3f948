// The script parser: every command's fields, comments and blank lines, and each kind of bad line reported
// with its line number.
#include "desktop/GameHooks.h"
#include "desktop/ScriptParser.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

namespace {

using Kind = ScriptCommand::Kind;

// The flag says whether the entry point takes an argument, and the parser holds scripts to it both
// ways: "host downloadVideoSuccess" alone is refused, and so is "host TalkingEventStartTalking
// yes". The order matters too, since the error for an unknown name lists the known ones in the
// order given here.
const EntryPointSpec kEntryPoints[] = {
    {"TalkingEventStartTalking", false},
    {"downloadVideoSuccess", true},
};

TEST(ScriptParser, ReadsEveryCommandWithItsLine)
{
    const char* script = "# a tour\n"
                         "wait 1.5\n"
                         "\n"
                         "tap 384 512\n"
                         "   drag 10 20.5 700 1000 0.25   # swipe\n"
                         "back\n"
                         "host TalkingEventStartTalking\n"
                         "host downloadVideoSuccess Baba Black Sheep.3gp  # spaces kept\n"
                         "background\r\n"
                         "foreground\n"
                         "shot living-room_1.v2";
    const ScriptParseResult r = parseScript(script, kEntryPoints);
    // The message is read only when the check fails, which is when `error` holds a value.
    ASSERT_TRUE(r.ok()) << r.error->message;
    // The checks below index c[0] to c[8], so a wrong count has to end the test here.
    ASSERT_EQ(r.commands.size(), 9u);
    const auto& c = r.commands;

    EXPECT_EQ(c[0].kind, Kind::Wait);
    EXPECT_EQ(c[0].line, 2);
    EXPECT_DOUBLE_EQ(c[0].seconds, 1.5);

    EXPECT_EQ(c[1].kind, Kind::Tap);
    EXPECT_EQ(c[1].line, 4);
    EXPECT_DOUBLE_EQ(c[1].x1, 384);
    EXPECT_DOUBLE_EQ(c[1].y1, 512);

    EXPECT_EQ(c[2].kind, Kind::Drag);
    EXPECT_EQ(c[2].line, 5);
    EXPECT_DOUBLE_EQ(c[2].x1, 10);
    EXPECT_DOUBLE_EQ(c[2].y1, 20.5);
    EXPECT_DOUBLE_EQ(c[2].x2, 700);
    EXPECT_DOUBLE_EQ(c[2].y2, 1000);
    // The fifth number of a drag lands in `seconds`, the same field that holds the length of a
    // wait.
    EXPECT_DOUBLE_EQ(c[2].seconds, 0.25);

    EXPECT_EQ(c[3].kind, Kind::Back);
    EXPECT_EQ(c[4].kind, Kind::Host);
    EXPECT_EQ(c[4].name, "TalkingEventStartTalking");
    EXPECT_FALSE(c[4].hasArgument);
    EXPECT_EQ(c[5].kind, Kind::Host);
    // The argument is everything after the name, so its inner spaces stay, while the two spaces
    // before the "#" and the comment itself are cut off.
    EXPECT_EQ(c[5].argument, "Baba Black Sheep.3gp");
    EXPECT_TRUE(c[5].hasArgument);
    EXPECT_EQ(c[6].kind, Kind::Background);
    // The "\r\n" ending counts as one line break and the "\r" does not stick to the word, or
    // "background" would be an unknown command.
    EXPECT_EQ(c[6].line, 9);
    EXPECT_EQ(c[7].kind, Kind::Foreground);
    EXPECT_EQ(c[8].kind, Kind::Shot);
    EXPECT_EQ(c[8].name, "living-room_1.v2");
    EXPECT_EQ(c[8].line, 11);
}

TEST(ScriptParser, EmptyAndCommentOnlyScriptsHaveNoCommands)
{
    // These cover no text at all, bare newlines, indented comments, a line holding just a tab, and
    // a CR LF pair whose "\r" must count as blank.
    for (const char* script : {"", "\n\n", "# only\n   # comments\n\t\n", "\r\n"}) {
        SCOPED_TRACE(script);
        const ScriptParseResult r = parseScript(script);
        EXPECT_TRUE(r.ok());
        EXPECT_TRUE(r.commands.empty());
    }
}

TEST(ScriptParser, NumbersAcceptDecimalsAndTheDesignEdges)
{
    struct Case {
        const char* line;
        double x, y;
    };
    // Both ends of each range belong to it: 0 and 768 across, 0 and 1024 up. A plus sign, a
    // missing digit before the point and a missing digit after it are all fine.
    const Case kCases[] = {
        {"tap 0 0", 0, 0},
        {"tap 768 1024", 768, 1024},
        {"tap 383.5 978.4", 383.5, 978.4},
        {"tap +12 .5", 12, 0.5},
        {"tap 12. 7", 12, 7},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.line);
        const ScriptParseResult r = parseScript(c.line);
        ASSERT_TRUE(r.ok()) << r.error->message;
        EXPECT_DOUBLE_EQ(r.commands[0].x1, c.x);
        EXPECT_DOUBLE_EQ(r.commands[0].y1, c.y);
    }
}

TEST(ScriptParser, LengthsUpToADayAreAccepted)
{
    // A day is 24 × 60 × 60 = 86400 seconds, and the limit itself still passes, while 86400.5 is
    // refused among the bad lines below. In each of the three commands the length is the last
    // number.
    for (const char* line : {"wait 86400", "drag 1 2 3 4 86400", "accel 0 0 -1 86400"}) {
        SCOPED_TRACE(line);
        const ScriptParseResult r = parseScript(line);
        ASSERT_TRUE(r.ok()) << r.error->message;
        EXPECT_DOUBLE_EQ(r.commands[0].seconds, 86400);
    }
}

TEST(ScriptParser, BadLinesAreReportedWithTheirNumberAndWhatIsWrong)
{
    struct Case {
        const char* what;
        const char* script;
        int line;
        const char* says;
    };
    const Case kCases[] = {
        {"unknown command", "wait 1\njump 3", 2, "unknown command \"jump\""},
        {"wait without length", "wait", 1, "wait needs one length"},
        {"wait with two lengths", "\n\nwait 1 2", 3, "wait needs one length"},
        {"negative wait", "wait -1", 1, "negative"},
        {"wait not a number", "wait soon", 1, "\"soon\" is not a number"},
        {"wait infinite", "wait inf", 1, "is not a number"},
        {"wait hexadecimal", "wait 0x10", 1, "is not a number"},
        {"wait with a unit", "wait 2s", 1, "is not a number"},
        {"tap missing y", "# c\ntap 100", 2, "tap needs X and Y"},
        {"tap x off the design area", "tap 769 10", 1, "x 769 lies outside 0..768"},
        {"tap negative y", "tap 10 -0.5", 1, "y -0.5 lies outside 0..1024"},
        {"tap y above the top", "tap 10 1024.01", 1, "lies outside 0..1024"},
        {"tap plus-minus", "tap +-3 10", 1, "is not a number"},
        {"drag short", "drag 1 2 3 4", 1, "drag needs X1 Y1 X2 Y2 S"},
        {"drag bad end", "drag 1 2 3 2000 1", 1, "y 2000 lies outside"},
        {"drag negative length", "drag 1 2 3 4 -1", 1, "negative"},
        {"wait past a frame count's range", "wait 100000000000000000000", 1, "is over a day"},
        {"wait a second over a day", "tap 1 1\nwait 86401", 2, "is over a day (86400 s)"},
        {"drag over a day", "drag 1 2 3 4 1000000", 1, "is over a day"},
        {"accel over a day", "accel 0 0 -1 86400.5", 1, "is over a day"},
        {"back with argument", "back now", 1, "back takes nothing"},
        {"background with argument", "background 1", 1, "background takes nothing"},
        {"host without name", "host", 1, "host needs an entry point name"},
        {"host unknown", "tap 1 1\nhost Nothing", 2, "unknown entry point \"Nothing\""},
        {"host missing argument", "host downloadVideoSuccess", 1, "needs an argument"},
        {"host argument given to one without", "host TalkingEventStartTalking yes", 1, "takes no argument"},
        {"shot without name", "shot", 1, "shot needs one picture name"},
        {"shot with a path", "shot ../escape", 1, "may hold only"},
        {"shot hidden file", "shot .hidden", 1, "may hold only"},
        {"shot two names", "shot a b", 1, "shot needs one picture name"},
        {"bad line after CRLF lines", "wait 1\r\nwait 2\r\nwat 3\r\n", 3, "unknown command \"wat\""},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.what);
        // The rows with bad host lines need the list: without one, any name passes, with or
        // without an argument.
        const ScriptParseResult r = parseScript(c.script, kEntryPoints);
        // An ASSERT leaves the whole test, so the rows after a script that wrongly parses are not
        // run. It has to be one, because `r.error` is read right after it.
        ASSERT_FALSE(r.ok());
        EXPECT_EQ(r.error->line, c.line);
        EXPECT_EQ(r.error->message.rfind("line " + std::to_string(c.line) + ": ", 0), 0u) << r.error->message;
        EXPECT_NE(r.error->message.find(c.says), std::string::npos) << r.error->message;
    }
}

TEST(ScriptParser, TheLinesBeforeAnErrorAreKept)
{
    const ScriptParseResult r = parseScript("wait 1\ntap 1 1\nbogus\nback");
    ASSERT_FALSE(r.ok());
    // "wait 1" and "tap 1 1" are kept. Parsing ends at "bogus", so the valid "back" after it is
    // not in the list.
    EXPECT_EQ(r.commands.size(), 2u);
}

TEST(ScriptParser, WithoutEntryPointListAnyHostNameAndArgumentPass)
{
    const ScriptParseResult r = parseScript("host Anything\nhost Other 1 2");
    ASSERT_TRUE(r.ok());
    EXPECT_FALSE(r.commands[0].hasArgument);
    // Everything after the name is one argument, "1 2", not two.
    EXPECT_EQ(r.commands[1].argument, "1 2");
}

TEST(ScriptParser, UnknownEntryPointErrorListsTheKnownOnes)
{
    const ScriptParseResult r = parseScript("host Nope", kEntryPoints);
    ASSERT_FALSE(r.ok());
    // The names appear joined by a comma and a space, in the order of `kEntryPoints`.
    EXPECT_NE(r.error->message.find("TalkingEventStartTalking, downloadVideoSuccess"), std::string::npos);
}

TEST(ScriptParser, TheTourScriptIsValidAndTakesScreenshots)
{
    // The path starts from the source folder set at build time, so the test does not depend on the
    // folder it is run from.
    std::ifstream in(std::string(TOBBLE_SOURCE_DIR) + "/desktop/tour.txt");
    ASSERT_TRUE(in) << "desktop/tour.txt";
    std::ostringstream text;
    text << in.rdbuf();
    // Parsing against the game's own list makes this fail when the tour names an entry point which
    // that list lacks.
    const ScriptParseResult r = parseScript(text.str(), kGameEntryPoints);
    ASSERT_TRUE(r.ok()) << r.error->message;
    int shots = 0;
    // The comparison adds 1 for a shot and 0 for any other command.
    for (const ScriptCommand& c : r.commands)
        shots += c.kind == Kind::Shot;
    EXPECT_GE(shots, 3) << "title, loading and living room at least";
}

} // namespace
