/*
 * Turns the command line into a set of options or one error message. A single left-to-right pass
 * fills in the result, and the first bad argument ends it; the conflict between the two run
 * lengths is judged after the pass, when both would have been seen. Numbers, language codes and
 * clock times are checked here, while paths are only required not to be empty. The help text
 * repeats the names and limits enforced here, so the two have to change together.
 */
#include "desktop/ProgramOptions.h"

#include "platform/base/LocalTime.h"

#include <charconv>
#include <chrono>
#include <ctime>
#include <cmath>
#include <limits>
#include <string_view>

namespace {

constexpr double kFramesPerSecond = 60;

// The whole text has to be digits: "12x" is refused because parsing stops before its end, " 12"
// and "+12" because from_chars skips neither blanks nor a plus sign. A number too large for long
// long comes back as an error, not wrapped.
std::optional<long long> readCount(std::string_view text)
{
    long long value = 0;
    const auto result = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || result.ec != std::errc() || result.ptr != text.data() + text.size() || value < 0)
        return std::nullopt;
    return value;
}

// The fixed format leaves the exponent of "1e3" unread, so the end check refuses it. from_chars
// does accept "inf" and "nan", hence the finite test. The upper bound, about 35.8 million seconds,
// keeps the frame count within int.
std::optional<double> readSeconds(std::string_view text)
{
    double value = 0;
    const auto result = std::from_chars(text.data(), text.data() + text.size(), value, std::chars_format::fixed);
    if (text.empty() || result.ec != std::errc() || result.ptr != text.data() + text.size() ||
        !std::isfinite(value) || value < 0 || value * kFramesPerSecond > double(std::numeric_limits<int>::max()))
        return std::nullopt;
    return value;
}

// Checks the shape only, not whether the language exists: "en" and "pt-BR" pass, while "e" is too
// short and "es-419" has digits. Plain range comparisons keep the answer independent of the C
// locale.
bool isLanguageCode(std::string_view code)
{
    if (code.size() < 2 || code.size() > 8)
        return false;
    for (char c : code)
        if (!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '-' || c == '_'))
            return false;
    return true;
}

// Whether the game's clock (a std::chrono::system_clock time point) can hold `local`: with nanosecond
// ticks it spans only the years 1677 to 2262.
bool isRepresentable(const std::tm& local)
{
    using namespace std::chrono;
    // mktime normalises the fields of its argument in place, so it works on a copy.
    std::tm copy = local;
    const std::time_t when = std::mktime(&copy);
    // -1 is how mktime reports failure. It is also the last second before 1970 UTC, which is
    // therefore refused too.
    if (when == std::time_t(-1))
        return false;
    constexpr auto kLatest = duration_cast<seconds>(system_clock::time_point::max().time_since_epoch()).count();
    constexpr auto kEarliest = duration_cast<seconds>(system_clock::time_point::min().time_since_epoch()).count();
    // A day's margin on each side: the game adds hours and days to the time it reads.
    constexpr long long kDay = 86400;
    // With nanosecond ticks the latest time is 9223372036 s after 1970; less the margin, the last
    // second accepted is 9223285635, 2262-04-10 23:47:15 UTC.
    return (long long)(when) < kLatest - kDay && (long long)(when) > kEarliest + kDay;
}

// Serves one parse: the result builds up in a member that is not reset between runs. The arguments
// are viewed, not copied, so they must outlive the parser.
class Parser {
public:
    // Set before parsing, so that --assets replaces it.
    Parser(std::span<const std::string> args, const std::string& defaultAssetDir) : args_(args)
    {
        result_.options.assetDir = defaultAssetDir;
    }

    OptionParseResult run()
    {
        ProgramOptions& o = result_.options;
        std::size_t i = 0;
        // The command is recognised only as the first word; a later "store" is reported as an
        // unexpected argument.
        if (!args_.empty() && args_[0] == "store") {
            if (args_.size() < 2 || args_[1] != "dump")
                return fail("store needs the word dump: tobble store dump --data-dir DIR");
            o.mode = ProgramOptions::Mode::StoreDump;
            i = 2;
        }
        bool sawSeconds = false, sawFrames = false;
        for (; i < args_.size(); ++i) {
            std::string name = args_[i];
            std::optional<std::string> inlineValue;
            // Splits at the first equals sign only, so "--log=a=b" yields "--log" and "a=b".
            // "--seed=" yields an empty value, which differs from none: the next word is then not
            // taken as the value.
            if (const auto eq = name.find('='); name.rfind("--", 0) == 0 && eq != std::string::npos) {
                inlineValue = name.substr(eq + 1);
                name = name.substr(0, eq);
            }
            // Help and version end the parse at once: later arguments go unread, but a mistake
            // before them has already been reported.
            if (name == "--help" || name == "-h") {
                o.mode = ProgramOptions::Mode::Help;
                return result_;
            }
            if (name == "--version") {
                o.mode = ProgramOptions::Mode::Version;
                return result_;
            }
            if (name == "--headless") {
                if (inlineValue)
                    return fail("--headless takes no value");
                if (o.mode == ProgramOptions::Mode::StoreDump)
                    return fail("store dump takes only --data-dir");
                o.mode = ProgramOptions::Mode::Headless;
                continue;
            }
            if (name.rfind("-", 0) != 0)
                return fail("unexpected argument \"" + name + "\" (see --help)");
            // Checked before a value is looked for, so a mistyped option is named as unknown
            // rather than as lacking a value.
            if (!isValueOption(name))
                return fail("unknown option " + name + " (see --help)");
            if (o.mode == ProgramOptions::Mode::StoreDump && name != "--data-dir")
                return fail("store dump takes only --data-dir, not " + name);
            std::string value;
            if (inlineValue) {
                value = *inlineValue;
            } else {
                if (i + 1 >= args_.size())
                    return fail(name + " needs a value");
                // Taken whatever it looks like, even with a leading dash: "--log --help" logs to a
                // file called "--help". Advancing i keeps the loop from reading the value again as
                // an argument.
                value = args_[++i];
            }
            if (name == "--seconds") {
                const auto s = readSeconds(value);
                if (!s)
                    return fail("--seconds needs a number of seconds ≥ 0, not \"" + value + "\"");
                // Rounds to the nearest frame: 0.5 s gives 30 frames, 2.01 s gives 121 (from
                // 120.6), 0.001 s gives 0.
                o.frames = std::llround(*s * kFramesPerSecond);
                sawSeconds = true;
            } else if (name == "--frames") {
                const auto n = readCount(value);
                if (!n || *n > std::numeric_limits<int>::max())
                    return fail("--frames needs a whole number ≥ 0, not \"" + value + "\"");
                o.frames = *n;
                sawFrames = true;
            } else if (name == "--seed") {
                const auto n = readCount(value);
                // readCount works in long long, so 4294967296 arrives intact and is refused here;
                // the cast below would have turned it into 0.
                if (!n || *n > std::numeric_limits<uint32_t>::max())
                    return fail("--seed needs a whole number from 0 to 4294967295, not \"" + value + "\"");
                o.seed = uint32_t(*n);
            } else if (name == "--clock") {
                const auto local = eng::parseLocalTime(value);
                if (!local)
                    return fail("--clock needs a local time \"YYYY-MM-DD HH:MM\", not \"" + value + "\"");
                if (!isRepresentable(*local))
                    return fail("--clock " + value +
                                " lies outside the times the game's clock can hold (1970-01-01 00:00 to "
                                "2262-04-10 23:47 UTC)");
                // The parsed time serves only for the checks above; the option is set from the
                // text.
                o.clock = value;
            } else if (name == "--lang") {
                if (!isLanguageCode(value))
                    return fail("--lang needs a language code such as en or fr, not \"" + value + "\"");
                // As given: the game matches language codes case-sensitively.
                o.languageCode = value;
            } else if (value.empty()) {
                // The options above refuse an empty value with messages of their own. Those below
                // take any text, so a new path option belongs after this branch to get the check.
                return fail(name + " needs a non-empty value");
            } else if (name == "--script") {
                o.scriptPath = value;
            } else if (name == "--screenshots") {
                o.screenshotDir = value;
            } else if (name == "--data-dir") {
                o.dataDir = value;
            } else if (name == "--assets") {
                o.assetDir = value;
            } else if (name == "--log") {
                o.logPath = value;
            }
        }
        // Both write the same frame count, so the flags are what reveals the clash, in either
        // order. Repeating one of them is allowed, and the last value counts.
        if (sawSeconds && sawFrames)
            return fail("give --seconds or --frames, not both");
        return result_;
    }

private:
    static bool isValueOption(const std::string& name)
    {
        // Has to match the branches in run(): a name listed here without a branch would be
        // accepted and ignored, and a branch without its name here would never be reached.
        static const char* const kNames[] = {"--seconds", "--frames", "--script", "--screenshots", "--data-dir",
                                             "--assets",  "--lang",   "--clock",  "--seed", "--log"};
        for (const char* known : kNames)
            if (name == known)
                return true;
        return false;
    }

    // The options read so far stay in the result, so a caller has to look at the error before
    // using them.
    OptionParseResult fail(const std::string& reason)
    {
        result_.error = reason;
        return result_;
    }

    std::span<const std::string> args_;
    OptionParseResult result_;
};

} // namespace

OptionParseResult parseOptions(std::span<const std::string> args, const std::string& defaultAssetDir)
{
    return Parser(args, defaultAssetDir).run();
}

// The default asset directory is joined in by literal concatenation, so its macro has to expand to
// a string literal.
std::string usageText()
{
    return "usage: tobble [--headless] [options]\n"
           "       tobble store dump [--data-dir DIR]\n"
           "       tobble --help | --version\n"
           "\n"
           "Runs the game in a 768x1024 window (mouse = finger, Escape = back key, Q quits, keys 1-4 = the\n"
           "host's talking events: 1 TalkingEventStartTalking, 2 TalkingEventPlayTalking,\n"
           "3 TalkingEventPlayEndedTalking, 4 TalkingEventEndTalking), or without a display (--headless,\n"
           "silent: the log's sound lines say what played). Both take every option below.\n"
           "\n"
           "  --seconds S          run S seconds (frames of 1/60 s), cutting a longer script, even mid-command\n"
           "  --frames N           run N frames\n"
           "                       (neither: as long as the script, or until the window closes;\n"
           "                       headless without a script 60 frames)\n"
           "  --script FILE        timed input, one command a line (a regular file of at most 16 MB):\n"
           "                         wait S | tap X Y | drag X1 Y1 X2 Y2 S | back | host NAME [ARG]\n"
           "                         background | foreground | shot NAME | accel X Y Z [S]\n"
           "                       (S at most 86400 seconds; accel: a reading in g, or one a frame for S s)\n"
           "                       a word starting with # starts a comment, also after a command\n"
           "  --screenshots DIR    where `shot NAME` writes NAME.png; the run's last frame goes to final.png\n"
           "  --data-dir DIR       writable directory (store, screenshot, videos); default: headless a fresh\n"
           "                       temporary directory removed at exit, window the user's data directory\n"
           "                       (~/.local/share/tobble/)\n"
           "  --assets DIR         the asset pack (default: the build tree's, " TOBBLE_DEFAULT_ASSET_DIR ",\n"
           "                       wherever tobble runs from)\n"
           "  --lang CODE          device language, e.g. en, fr (default en), passed on as given\n"
           "  --clock \"YYYY-MM-DD HH:MM\"  local time the game sees, from 1970-01-01 00:00 to 2262-04-10 23:47\n"
           "                       UTC (default: the system clock)\n"
           "  --seed N             seed of the random generator (default: headless 1, window a new one)\n"
           "  --log FILE           write the run's log to FILE instead of stderr\n"
           "\n"
           "The run's log: the game's log lines, `host: Class.method(arg)` per host call, `scene: ClassName`\n"
           "per scene change and `sound: ...` per sound call (play, stop, pause, resume, volume). The\n"
           "program's own messages (`tobble: ...`) always go to stderr. A window run on a terminal shows a run\n"
           "of identical lines as its first line and `(repeated N times)`; a --log file keeps every line.\n"
           "Exit code 0 on success; 2 on bad input or when no window can open; 1 when the game did not\n"
           "start, a screenshot or the --log file could not be written.\n";
}

// Ends with a newline, as the usage text does, so either can be printed as it stands.
std::string versionText()
{
    return "tobble 0.1.0\n";
}
