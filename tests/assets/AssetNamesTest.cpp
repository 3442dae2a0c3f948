// Every asset name the game code loads, and every file the asset checklist names, must be in the generated pack.
#include "assets/PackFiles.h"
#include "assets/SourceLiterals.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <set>

namespace {

namespace fs = std::filesystem;
using packtest::Literal;

// Names in game code that are not assets of the pack, and why.
struct NotAnAsset {
    // Compared whole and with case against the text of a literal, so an entry excuses that one
    // spelling and no pattern or path that contains it.
    const char* name;
    const char* why;
};
const NotAnAsset kNotAssets[] = {
    {"Image_Save.png", "the title screen writes this screenshot into the writable directory"},
};

bool isNotAnAsset(const std::string& name) {
    for (const NotAnAsset& n : kNotAssets)
        if (name == n.name) return true;
    return false;
}

// Gives an empty map after recording the failure, because ADD_FAILURE does not leave the function;
// FAIL would, but it can't be used where a value is returned. Callers must return on an empty map,
// or each name would be reported missing as well.
std::map<std::string, packtest::ManifestEntry> manifestOrFail() {
    auto manifest = packtest::readManifest();
    if (manifest.empty())
        ADD_FAILURE() << "no manifest at " << packtest::assetDir() << "/manifest.tsv: build the \"assets\" target";
    return manifest;
}

struct LexCase {
    const char* what;
    const char* source;
    // The expected texts in source order, with escapes resolved: a source holding \" yields a
    // plain quote here.
    std::vector<std::string> literals;
};

// Many sources are raw strings, so their quotes and backslashes reach the scanner as they would
// stand in a file. In the digit separator row, taking the apostrophe in 1'000 for the start of a
// character literal would swallow everything up to the one in 2'0, "a.png" included.
TEST(SourceLiterals, FindsTheLiteralsCodeUses) {
    const LexCase cases[] = {
        {"a plain literal", R"(auto s = Sprite::create("BathView_Bg.png");)", {"BathView_Bg.png"}},
        {"blanks and apostrophes stay", R"(play("HELLO KIDS LET'S PLAY AN INETERESTING MEMORY GAME .mp3");)",
         {"HELLO KIDS LET'S PLAY AN INETERESTING MEMORY GAME .mp3"}},
        {"escaped quotes do not end it", R"(x = "say \"hi\".png"; y = "b.mp3";)", {"say \"hi\".png", "b.mp3"}},
        {"line comments are skipped", "// \"Old.png\"\nx = \"New.png\";", {"New.png"}},
        {"block comments are skipped", "/* \"Old.png\"\n \"Older.png\" */ x = \"New.png\";", {"New.png"}},
        {"a quote in a character literal starts nothing", R"(c = '"'; s = "a.png";)", {"a.png"}},
        {"digit separators are not character literals", R"(n = 1'000; s = "a.png"; m = 2'0;)", {"a.png"}},
        {"raw strings keep their text", "s = R\"x(Raw \"Name\".png)x\"; t = u8\"t.png\";", {"Raw \"Name\".png", "t.png"}},
        {"an identifier ending in R is no raw string", R"(FOR"x.png")", {"x.png"}},
    };
    for (const LexCase& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<std::string> got;
        for (const Literal& l : packtest::stringLiterals(c.source)) got.push_back(l.text);
        EXPECT_EQ(got, c.literals);
    }
}

TEST(SourceLiterals, CountsLinesAcrossCommentsAndRawStrings) {
    const std::string source = "/* one\ntwo */\nR\"(a\nb)\"\n\"x.png\"";
    const std::vector<Literal> found = packtest::stringLiterals(source);
    // Stops the test here on a wrong count, since the next lines index both entries.
    ASSERT_EQ(found.size(), 2u);
    EXPECT_EQ(found[0].line, 3);
    EXPECT_EQ(found[1].line, 5);
}

// %d needs at least one digit: "PaintView_Color_.png" fails for having none, and
// "Puzzle_1_Part_1.png" fails because an underscore follows "Puzzle". %s also spans blanks and
// brackets, and %% stands for one percent sign. The rest of the pattern is compared character by
// character, and the whole name has to match.
TEST(SourceLiterals, MatchesNamesAgainstPrintfPatterns) {
    struct Case {
        const char* pattern;
        const char* name;
        bool matches;
    };
    const Case cases[] = {
        {"PaintView_Color_%d.png", "PaintView_Color_12.png", true},
        {"PaintView_Color_%d.png", "PaintView_Color_.png", false},
        {"Shape Layer 1 Comp 1_000%d.png", "Shape Layer 1 Comp 1_00010.png", true},
        {"Puzzle%d_%d.png", "Puzzle10_20.png", true},
        {"Puzzle%d_%d.png", "Puzzle_1_Part_1.png", false},
        {"%s.mp3", "Idle_EB.mp3", true},
        {"tv%02d.png", "tv01.png", true},
        {"Card_Type_%d_No_%d.png", "Card_TypeX1_No_1.png", false},  // '_' stands for itself
        {"a%d.png", "a1xpng", false},                                // so does '.'
        {"100%%.png", "100%.png", true},
        {"%s.mp3", "Level fail  (1).mp3", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.pattern) + " vs " + c.name);
        EXPECT_EQ(packtest::matchesPrintfPattern(c.pattern, c.name), c.matches);
    }
}

// A literal counts as an asset name when it has a known extension with some text before it. Case
// matters, so "photo.PNG" does not count.
TEST(SourceLiterals, KnowsWhichLiteralsNameAssets) {
    EXPECT_TRUE(packtest::namesAsset("a.png"));
    EXPECT_TRUE(packtest::namesAsset("Back Tobble_1.atlas"));
    EXPECT_FALSE(packtest::namesAsset(".mp3"));  // an extension added to a built name
    EXPECT_FALSE(packtest::namesAsset("UserDefault.sqlite"));
    EXPECT_FALSE(packtest::namesAsset("photo.PNG"));
}

// Scans Classes/ (which may still be empty while the game is written) for loaded names and checks the pack.
TEST(AssetNames, EveryNameTheGameLoadsIsInThePack) {
    const auto manifest = manifestOrFail();
    // The failure is already recorded; going on would bury it under a list of every name in the
    // code.
    if (manifest.empty()) return;
    std::vector<std::string> names;
    for (const auto& [name, entry] : manifest) names.push_back(name);

    const fs::path classes = fs::path(TOBBLE_SOURCE_DIR) / "Classes";
    std::vector<std::string> missing;
    int checked = 0;
    // Iterating over a directory that does not exist would throw, so without the folder the test
    // passes with nothing checked.
    if (fs::exists(classes)) {
        for (const auto& file : fs::recursive_directory_iterator(classes)) {
            const std::string ext = file.path().extension().string();
            // Directories come up in the walk too and are passed over here. Extensions are
            // compared with case, so names loaded from other kinds of source file are not looked
            // at.
            if (!file.is_regular_file() || (ext != ".cpp" && ext != ".h")) continue;
            const std::string where = fs::relative(file.path(), TOBBLE_SOURCE_DIR).string();
            for (const Literal& lit : packtest::stringLiterals(packtest::readFile(file.path().string()))) {
                if (!packtest::namesAsset(lit.text) || isNotAnAsset(lit.text)) continue;
                // Counts uses, not distinct names: a file loaded in three places adds three. It
                // serves the message at the end.
                ++checked;
                // A percent sign makes the literal a printf pattern, which can't be looked up as a
                // key; any other name must be in the manifest exactly, including case and blanks.
                if (lit.text.find('%') == std::string::npos) {
                    if (!manifest.count(lit.text))
                        missing.push_back(where + ":" + std::to_string(lit.line) + ": \"" + lit.text + "\"");
                    continue;
                }
                // One matching file is enough, because the numbers the game will put in are not
                // known here. A pattern such as "Puzzle%d_%d.png" passes once any numbered piece
                // exists, even if others of the series are absent.
                const bool any = std::any_of(names.begin(), names.end(), [&](const std::string& n) {
                    return packtest::matchesPrintfPattern(lit.text, n);
                });
                if (!any)
                    missing.push_back(where + ":" + std::to_string(lit.line) + ": pattern \"" + lit.text +
                                      "\" matches no file");
            }
        }
    }
    // Misses are gathered over the whole walk and reported in one failure, so a single run shows
    // the full list.
    std::string list;
    for (const std::string& m : missing) list += "\n  " + m;
    EXPECT_TRUE(missing.empty()) << missing.size() << " of " << checked
                                 << " asset names in Classes/ are not in the pack (add them to tools/assetgen):"
                                 << list;
}

// Checklist kinds that name no file of the pack, and why they are skipped.
const std::map<std::string, std::string> kSkippedKinds = {
    {"font", "labels use a system font at run time"},
    {"output", "written by the game at run time"},
    {"output-image", "written by the game at run time"},
    {"store-file", "the persisted store, made by the engine"},
    {"text-data", "names the keys inside MultiLanguage.plist (checked by its own kind, data-plist)"},
    {"text-keys", "names the keys inside MultiLanguage.plist"},
    {"skeleton-names", "names inside a skeleton file (checked by AssetPackTest)"},
    {"shader", "built in code"},
};

TEST(AssetNames, ThePackHoldsEveryFileOfTheChecklist) {
    const auto manifest = manifestOrFail();
    if (manifest.empty()) return;
    const auto rows = packtest::readTable(std::string(TOBBLE_SOURCE_DIR) + "/tests/assets/asset-checklist.tsv");
    // An empty or cut-off table would leave little or nothing to miss, and the test would pass
    // without having checked the pack.
    ASSERT_GT(rows.size(), 500u) << "the checklist copy is missing or truncated";
    // A set, so a file that several rows name with the same kind is listed once, and the report
    // comes out sorted.
    std::set<std::string> missing;
    for (const auto& row : rows) {
        // The kind is read from the second column and the name from the third, so a shorter row
        // would be read out of bounds.
        ASSERT_GE(row.size(), 3u);
        const std::string& kind = row[1];
        std::string name = row[2];
        if (kSkippedKinds.count(kind)) continue;
        std::vector<std::string> files;
        if (kind == "skeleton") {  // "X.json + X.atlas"
            // For "BlackSheep.json + BlackSheep.atlas" the separator is at 15, so the parts are
            // the first 15 characters and everything from 18 on, past the three characters of " +
            // ".
            const size_t plus = name.find(" + ");
            // Without the separator, adding 3 to npos would wrap round to 2 and cut a wrong name
            // out of the row. This ends the whole test, not just the row.
            ASSERT_NE(plus, std::string::npos) << name;
            files = {name.substr(0, plus), name.substr(plus + 3)};
        } else if (kind == "video") {  // the clips live in videos/; the note after the name is dropped
            // A name without a note is kept whole, as find() then gives npos and substr() runs to
            // the end. "a.mp4 (intro)" becomes "videos/a.mp4", the folder being part of the
            // manifest key.
            files = {"videos/" + name.substr(0, name.find(" ("))};
        } else if (kind == "image" || kind == "sound" || kind == "music" || kind == "particle" ||
                   kind == "particle-plist" || kind == "skeleton-json" || kind == "skeleton-atlas" ||
                   kind == "data-plist") {
            files = {name};
        } else {
            // A new kind has to be added either to the branches above or to kSkippedKinds. Failing
            // here keeps its rows from dropping out of the check unnoticed, and the remaining rows
            // are still examined.
            ADD_FAILURE() << "the checklist has a kind this test does not know: \"" << kind << "\" (" << name << ")";
            continue;
        }
        for (const std::string& f : files)
            if (!manifest.count(f)) missing.insert(f + " (" + kind + ")");
    }
    std::string list;
    for (const std::string& m : missing) list += "\n  " + m;
    EXPECT_TRUE(missing.empty()) << missing.size() << " checklist files are not in the pack:" << list;
}

} // namespace
