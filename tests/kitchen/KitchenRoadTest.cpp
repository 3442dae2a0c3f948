// The kitchen's whole road through the built `tobble` program, from a fresh data directory: into the house,
// the tutorial closed, the kitchen, the stall, three picks of one vegetable, back to the table and one
// portion fed to the pet, then the back key. The store and the program's log show what happened.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <vector>

namespace {

namespace fs = std::filesystem;

// Runs the built program as a separate process on a script of timed touches and judges it from
// outside, by its exit status, its log and its store. The script goes to a temporary directory, a
// first run plays it, and a second run dumps the store that the first left on disk. Points are
// window points: a table point at y = 250 is written 512 - 262 * 0.8 = 302.4, while the unscaled
// stall and picker need no conversion.
const char* const kRoad = R"(# 1.5 s after each screen change; table points (x, y) show at (x, 512 + (y - 512) * 0.8)
wait 3
tap 268 263.2
wait 10
tap 730 226.4
wait 0.2
tap 730 226.4
wait 0.2
tap 730 226.4
wait 0.2
tap 730 226.4
wait 0.2
tap 730 226.4
wait 0.2
tap 730 226.4
wait 0.2
tap 730 226.4
wait 1.5
tap 385 70.4
wait 1.5
tap 362 290.4
wait 1.5
tap 600 504
wait 1.5
tap 413 590
wait 0.8
tap 413 590
wait 0.8
tap 413 590
wait 0.8
tap 719 972
wait 1.5
tap 719 972
wait 1.5
drag 150 302.4 416 486.4 0.5
wait 1.5
back
wait 1.5
)";

// Gives an empty string when the file can't be opened, so a missing log shows up as a failed
// search later.
std::string readFile(const std::string& file)
{
    std::ifstream in(file);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// The dummy drivers let the program run without a display or sound device. args goes to the shell
// as it is, so callers quote their own paths.
int runProgram(const std::string& args, const std::string& out, const std::string& err)
{
    const std::string cmd = "SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy '" + std::string(TOBBLE_BINARY_DIR) +
                            "/tobble' " + args + " >'" + out + "' 2>'" + err + "'";
    const int status = std::system(cmd.c_str());
    // A program ended by a signal has no exit status and yields -1, which can't be mistaken for
    // success.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

} // namespace

TEST(KitchenRoad, PicksThreeVegetablesAndFeedsOneToThePet)
{
    const std::string binary = std::string(TOBBLE_BINARY_DIR) + "/tobble";
    if (!fs::exists(binary))
        GTEST_SKIP() << "the program is not built: " << binary;
    // mkdtemp writes the final name over the X's, so this must be a writable array and not a
    // pointer to a literal.
    char pattern[] = "/tmp/tobble-kitchen-road-XXXXXX";
    ASSERT_NE(::mkdtemp(pattern), nullptr);
    const std::string dir = pattern;
    std::ofstream(dir + "/road.txt") << kRoad;

    ASSERT_EQ(runProgram("--headless --data-dir '" + dir + "/data' --script '" + dir + "/road.txt'", dir + "/out",
                         dir + "/err"),
              0)
        << readFile(dir + "/err");
    const std::string log = readFile(dir + "/err");
    ASSERT_EQ(runProgram("store dump --data-dir '" + dir + "/data'", dir + "/dump", dir + "/dump-err"), 0);
    const std::string dump = readFile(dir + "/dump");
    // All that the checks need is in strings by now, so the directory can go before any of them
    // fails.
    fs::remove_all(dir);

    // Three portions picked less one fed leaves 2. The line breaks on both sides make the whole
    // line match, so a count of 20 would not pass.
    EXPECT_NE(dump.find("\nFood_3_Item_5\tint\t2\n"), std::string::npos) << dump;
    EXPECT_NE(dump.find("\nView114\tfloat\t70\n"), std::string::npos) << dump;

    // The scenes from the kitchen on, in order.
    std::vector<std::string> scenes;
    std::istringstream lines(log);
    for (std::string line; std::getline(lines, line);)
        if (line.rfind("scene: ", 0) == 0)
            scenes.push_back(line.substr(7));
    // Scenes before the kitchen are left out, but from there to the end the list must match
    // exactly, so one extra scene fails.
    const auto kitchen = std::find(scenes.begin(), scenes.end(), "KitchenView");
    ASSERT_NE(kitchen, scenes.end()) << log;
    EXPECT_EQ(std::vector<std::string>(kitchen, scenes.end()),
              (std::vector<std::string>{"KitchenView", "Kitchen_stall_view", "Kitchen_View_Food",
                                        "Kitchen_stall_view", "KitchenView", "MainScreen"}));

    std::size_t at = 0;
    for (const char* line : {"key Food_3_Item_5 val 0", "key Food_3_Item_5 val 2", "counter===1", "Key Food_3_Item_5"}) {
        SCOPED_TRACE(line);
        // Each search starts where the last line was found, which checks the order as well as the
        // presence. After a miss there is no place to go on from, hence the break.
        at = log.find(line, at);
        EXPECT_NE(at, std::string::npos);
        if (at == std::string::npos)
            break;
    }
}
