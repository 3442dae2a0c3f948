// Runs of identical lines shrink to their first line and one note; every other line passes as it came.
#include "desktop/RepeatFolder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Lines = std::vector<std::string>;

// Every line written for `in`, the run still open at the end finished.
Lines fold(const Lines& in)
{
    RepeatFolder folder;
    Lines out;
    for (const std::string& line : in)
        for (std::string& written : folder.add(line))
            out.push_back(std::move(written));
    // A note is written only once its run has ended, by a different line or by finish(). Without
    // this loop {"b", "a", "a", "a"} would come out as "b", "a" and lose its "(repeated 2 times)".
    for (std::string& written : folder.finish())
        out.push_back(std::move(written));
    return out;
}

TEST(RepeatFolder, FoldsRunsOfIdenticalConsecutiveLines)
{
    struct Case {
        const char* what;
        Lines in, out;
    };
    // The first of the 1565 lines is written as itself, so the note counts the 1564 that follow
    // it.
    const Lines kMinute(1565, "host: AppActivity.stopListnening()");
    const Case kCases[] = {
        {"nothing", {}, {}},
        {"different lines pass", {"a", "b", "a"}, {"a", "b", "a"}},
        {"a pair", {"a", "a"}, {"a", "(repeated 1 times)"}},
        {"a run ended by another line", {"a", "a", "a", "b"}, {"a", "(repeated 2 times)", "b"}},
        {"a run open at the end", {"b", "a", "a", "a"}, {"b", "a", "(repeated 2 times)"}},
        {"two runs", {"x", "x", "y", "y", "y", "x"}, {"x", "(repeated 1 times)", "y", "(repeated 2 times)", "x"}},
        {"alternating lines are not runs", {"on", "off", "on", "off"}, {"on", "off", "on", "off"}},
        {"empty lines fold too", {"", "", ""}, {"", "(repeated 2 times)"}},
        {"a frame's line for a minute", kMinute,
         {"host: AppActivity.stopListnening()", "(repeated 1564 times)"}},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(fold(c.in), c.out);
    }
}

TEST(RepeatFolder, AFinishedRunStartsAfresh)
{
    RepeatFolder folder;
    folder.add("a");
    folder.add("a");
    // Two adds give a count of 1, because the line written at the first add is not a repeat.
    EXPECT_EQ(folder.finish(), Lines{"(repeated 1 times)"});
    // The first finish() has already given the note and closed the run, so a second one has
    // nothing left to write. It must also forget the line "a" itself, or the next add would count
    // as a repeat and return nothing.
    EXPECT_EQ(folder.finish(), Lines{});
    EXPECT_EQ(folder.add("a"), Lines{"a"}) << "the same line after a finish is written again";
}

} // namespace
