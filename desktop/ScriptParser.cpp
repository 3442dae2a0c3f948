/*
 * Turns script text into a list of commands and stops at the first bad line. parseScript cuts the
 * text at newlines and gives each piece to a new LineParser, which splits it into words, picks a
 * branch by the first word and checks the word count before it reads a word by index. Helpers that
 * fail store the message first, so their callers only pass the failure up. The words are views
 * into the caller's text, which must stay alive during the parse, while the finished commands own
 * their strings.
 */
#include "desktop/ScriptParser.h"

#include <charconv>
#include <cmath>

namespace {

constexpr double kDesignWidth = 768;
constexpr double kDesignHeight = 1024;
// The longest `wait`, `drag` or `accel`: a day of game time, far below where a frame count would overflow.
constexpr double kMaxSeconds = 86400;

// Counting '\r' as a blank lets a script with CRLF line ends parse like one with plain newlines.
bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\f' || c == '\v'; }

struct Word {
    std::string_view text;
    std::size_t end;   // offset just past the word in its line
};

// The words of `line` up to a comment.
std::vector<Word> splitWords(std::string_view line)
{
    std::vector<Word> words;
    std::size_t i = 0;
    while (i < line.size()) {
        while (i < line.size() && isBlank(line[i]))
            ++i;
        // A '#' starts a comment only where a word would start: "shot a#b" keeps a#b as one word,
        // while "tap 1 2 # x" gives three words.
        if (i >= line.size() || line[i] == '#')
            break;
        const std::size_t start = i;
        while (i < line.size() && !isBlank(line[i]))
            ++i;
        words.push_back({line.substr(start, i - start), i});
    }
    return words;
}

// `line` from `from` on, without the comment and the blanks around it.
std::string_view restOfLine(std::string_view line, std::size_t from)
{
    std::string_view rest = line.substr(from);
    // The same comment rule as splitWords, applied to raw text: from " a#b c # note" the first '#'
    // follows a letter and stays, the second follows a blank and cuts, leaving "a#b c" after
    // trimming.
    for (std::size_t i = 0; i < rest.size(); ++i)
        if (rest[i] == '#' && (i == 0 || isBlank(rest[i - 1]))) {
            rest = rest.substr(0, i);
            break;
        }
    while (!rest.empty() && isBlank(rest.front()))
        rest.remove_prefix(1);
    while (!rest.empty() && isBlank(rest.back()))
        rest.remove_suffix(1);
    return rest;
}

// A finite decimal number filling the whole word (a leading '+' is allowed; "inf", "nan" and hex are not).
std::optional<double> readNumber(std::string_view word)
{
    // from_chars takes no leading '+', so it is removed here; the second check keeps "+-5" from
    // then being read as -5.
    if (!word.empty() && word.front() == '+') {
        word.remove_prefix(1);
        if (!word.empty() && word.front() == '-')
            return std::nullopt;
    }
    if (word.empty())
        return std::nullopt;
    double value = 0;
    const auto result = std::from_chars(word.data(), word.data() + word.size(), value, std::chars_format::fixed);
    // Each test catches its own case: "1e3" and "0x10" stop before the word's end, and "inf"
    // parses in full but is not finite.
    if (result.ec != std::errc() || result.ptr != word.data() + word.size() || !std::isfinite(value))
        return std::nullopt;
    return value;
}

bool isPictureName(std::string_view name)
{
    // No '/' is in the allowed set, so a name adds no directory level when the run joins it to the
    // screenshot directory.
    if (name.empty() || name.front() == '.')
        return false;
    for (char c : name) {
        const bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' ||
                        c == '-' || c == '.';
        if (!ok)
            return false;
    }
    return true;
}

// Parses one line. It keeps views of the line and of the entry point list, so both must outlive
// it.
class LineParser {
public:
    LineParser(int number, std::string_view line, std::span<const EntryPointSpec> entryPoints)
        : number_(number), line_(line), words_(splitWords(line)), entryPoints_(entryPoints)
    {
    }

    bool isEmpty() const { return words_.empty(); }

    // The command of a non-empty line, or nullopt with error() set.
    std::optional<ScriptCommand> parse()
    {
        ScriptCommand c;
        c.line = number_;
        // Needs at least one word, so callers ask isEmpty() first.
        const std::string_view verb = words_[0].text;
        if (verb == "wait") {
            c.kind = ScriptCommand::Kind::Wait;
            if (!expectCount(1, "wait needs one length in seconds: wait S") || !seconds(1, c.seconds))
                return std::nullopt;
        } else if (verb == "tap") {
            c.kind = ScriptCommand::Kind::Tap;
            if (!expectCount(2, "tap needs X and Y: tap X Y") || !point(1, c.x1, c.y1))
                return std::nullopt;
        } else if (verb == "drag") {
            c.kind = ScriptCommand::Kind::Drag;
            // The order matters: expectCount guarantees words 1 to 5 exist before point reads 1-2
            // and 3-4 and seconds reads 5.
            if (!expectCount(5, "drag needs X1 Y1 X2 Y2 S") || !point(1, c.x1, c.y1) || !point(3, c.x2, c.y2) ||
                !seconds(5, c.seconds))
                return std::nullopt;
        } else if (verb == "back" || verb == "background" || verb == "foreground") {
            c.kind = verb == "back"         ? ScriptCommand::Kind::Back
                     : verb == "background" ? ScriptCommand::Kind::Background
                                            : ScriptCommand::Kind::Foreground;
            if (!expectCount(0, std::string(verb) + " takes nothing after it"))
                return std::nullopt;
        } else if (verb == "host") {
            c.kind = ScriptCommand::Kind::Host;
            if (!host(c))
                return std::nullopt;
        } else if (verb == "shot") {
            c.kind = ScriptCommand::Kind::Shot;
            if (!expectCount(1, "shot needs one picture name: shot NAME"))
                return std::nullopt;
            c.name = std::string(words_[1].text);
            if (!isPictureName(c.name))
                return fail("shot name \"" + c.name + "\" may hold only letters, digits, '_', '-' and '.'");
        } else if (verb == "accel") {
            c.kind = ScriptCommand::Kind::Accel;
            if (!accel(c))
                return std::nullopt;
        } else {
            return fail("unknown command \"" + std::string(verb) +
                        "\" (wait, tap, drag, back, host, background, foreground, shot, accel)");
        }
        return c;
    }

    const ScriptError& error() const { return error_; }

private:
    // Returns nullopt so that parse can return the call directly; the bool helpers ignore the
    // value and return false.
    std::nullopt_t fail(const std::string& message)
    {
        error_ = {number_, "line " + std::to_string(number_) + ": " + message};
        return std::nullopt;
    }

    bool expectCount(std::size_t count, const std::string& usage)
    {
        // The verb is not counted: "tap 10 20" has three words and a count of 2. Surplus words
        // fail as missing ones do.
        if (words_.size() - 1 == count)
            return true;
        fail(usage);
        return false;
    }

    bool number(std::size_t index, const char* what, double& out)
    {
        // The index must be within words_; no check is made here.
        const auto value = readNumber(words_[index].text);
        if (!value) {
            fail(std::string(what) + " \"" + std::string(words_[index].text) + "\" is not a number");
            return false;
        }
        out = *value;
        return true;
    }

    bool seconds(std::size_t index, double& out)
    {
        if (!number(index, "length", out))
            return false;
        // Zero passes: "wait 0" takes no frames, and a drag of 0 seconds still gets one move, 3
        // frames in all by framesOf.
        if (out < 0) {
            fail("length " + std::string(words_[index].text) + " is negative");
            return false;
        }
        if (out > kMaxSeconds) {
            fail("length " + std::string(words_[index].text) + " is over a day (86400 s)");
            return false;
        }
        return true;
    }

    bool point(std::size_t index, double& x, double& y)
    {
        if (!number(index, "x", x) || !number(index + 1, "y", y))
            return false;
        // Both edges are allowed, so 0 and 768 are valid. The message quotes the word as typed,
        // not the parsed number.
        if (x < 0 || x > kDesignWidth) {
            fail("x " + std::string(words_[index].text) + " lies outside 0..768");
            return false;
        }
        if (y < 0 || y > kDesignHeight) {
            fail("y " + std::string(words_[index + 1].text) + " lies outside 0..1024");
            return false;
        }
        return true;
    }

    bool accel(ScriptCommand& c)
    {
        const std::size_t count = words_.size() - 1;
        if (count != 3 && count != 4) {
            fail("accel needs X Y Z in g and an optional length: accel X Y Z [S]");
            return false;
        }
        // Readings go through number, not point, so negative values and values beyond the design
        // size are accepted.
        if (!number(1, "x", c.x1) || !number(2, "y", c.y1) || !number(3, "z", c.z))
            return false;
        // Records whether S was given, as seconds stays 0 without it: framesOf gives 1 frame for
        // "accel 0 0 -1" and 30 for "accel 0 0 -1 0.5".
        c.hasSeconds = count == 4;
        return !c.hasSeconds || seconds(4, c.seconds);
    }

    bool host(ScriptCommand& c)
    {
        if (words_.size() < 2) {
            fail("host needs an entry point name: host NAME [ARG]");
            return false;
        }
        c.name = std::string(words_[1].text);
        // Taken from the raw line instead of the split words, so blanks inside the argument
        // survive: "a  b" keeps both spaces.
        const std::string_view rest = restOfLine(line_, words_[1].end);
        c.hasArgument = !rest.empty();
        c.argument = std::string(rest);
        // An empty list turns off both checks below, and any name passes with or without an
        // argument.
        if (entryPoints_.empty())
            return true;
        for (const EntryPointSpec& spec : entryPoints_) {
            if (spec.name != c.name)
                continue;
            // A comment is no argument: "host NAME # x" fails here when NAME takes one.
            if (spec.takesArgument && !c.hasArgument) {
                fail("entry point " + c.name + " needs an argument: host " + c.name + " ARG");
                return false;
            }
            if (!spec.takesArgument && c.hasArgument) {
                fail("entry point " + c.name + " takes no argument");
                return false;
            }
            return true;
        }
        std::string known;
        for (const EntryPointSpec& spec : entryPoints_)
            known += (known.empty() ? "" : ", ") + std::string(spec.name);
        fail("unknown entry point \"" + c.name + "\" (" + known + ")");
        return false;
    }

    int number_;
    std::string_view line_;
    std::vector<Word> words_;
    std::span<const EntryPointSpec> entryPoints_;
    ScriptError error_;
};

} // namespace

ScriptParseResult parseScript(std::string_view text, std::span<const EntryPointSpec> entryPoints)
{
    ScriptParseResult result;
    int number = 0;
    std::size_t start = 0;
    // With <=, a start equal to the size still gets a pass: empty text, or the end after a last
    // newline, is read as one empty line and yields no command.
    while (start <= text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string_view::npos)
            end = text.size();
        // Blank and comment lines count too, so the number in a message matches the script's own
        // lines.
        ++number;
        LineParser line(number, text.substr(start, end - start), entryPoints);
        if (!line.isEmpty()) {
            auto command = line.parse();
            if (!command) {
                // Commands parsed before the bad line stay in the result, so a caller must look at
                // the error before using them.
                result.error = line.error();
                return result;
            }
            result.commands.push_back(std::move(*command));
        }
        if (end == text.size())
            break;
        start = end + 1;
    }
    return result;
}
