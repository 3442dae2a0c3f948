/*
 * Extracts string literals from C++ text and tests names against asset extensions and printf
 * patterns. The scanner is a single forward pass over one index; a branch that takes several
 * characters stops on the last of them, because the loop's own increment then steps past it.
 * Pattern matching is a separate recursive search that backtracks over the length of each
 * conversion.
 */
#include "assets/SourceLiterals.h"

#include <cctype>
#include <cstring>

namespace packtest {

namespace {
bool identifierChar(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; }

// Whether the '"' at `quote` opens a raw string: an R right before it, itself preceded by an encoding prefix
// (u8, u, U, L) or by a character that cannot be part of an identifier.
bool rawString(const std::string& s, size_t quote) {
    // `at` walks back from the R over a prefix, so LR"( opens a raw string, but FOOR"( does not,
    // as that R ends an identifier.
    if (quote == 0 || s[quote - 1] != 'R') return false;
    size_t at = quote - 1;
    if (at >= 2 && s.compare(at - 2, 2, "u8") == 0) at -= 2;
    else if (at >= 1 && std::strchr("uUL", s[at - 1])) at -= 1;
    return at == 0 || !identifierChar(s[at - 1]);
}

// Enters with `i` on the backslash and leaves it on the escaped character, so the caller's
// increment passes both.
char unescape(const std::string& s, size_t& i) {
    const char c = s[++i];
    switch (c) {
    case 'n': return '\n';
    case 't': return '\t';
    case 'r': return '\r';
    case '0': return '\0';
    default: return c;  // \" \\ \' and anything a file name would not hold
    }
}
} // namespace

std::vector<Literal> stringLiterals(const std::string& s) {
    std::vector<Literal> found;
    int line = 1;
    for (size_t i = 0; i < s.size(); ++i) {
        const char c = s[i];
        if (c == '\n') {
            ++line;
        } else if (c == '/' && i + 1 < s.size() && s[i + 1] == '/') {
            while (i < s.size() && s[i] != '\n') ++i;
            // Steps back so that the main loop still meets the newline and counts it.
            --i;
        } else if (c == '/' && i + 1 < s.size() && s[i + 1] == '*') {
            const size_t end = s.find("*/", i + 2);
            const size_t stop = end == std::string::npos ? s.size() : end + 2;
            for (size_t k = i; k < stop; ++k) line += s[k] == '\n';
            i = stop - 1;
        } else if (c == '\'') {
            // A character literal, unless it is a digit separator (1'000).
            if (i > 0 && std::isalnum(static_cast<unsigned char>(s[i - 1])) && i + 1 < s.size() &&
                std::isalnum(static_cast<unsigned char>(s[i + 1])))
                continue;
            // Skipping to the closing quote keeps '"' from opening a string, and stepping over the
            // character after a backslash keeps '\'' whole.
            for (++i; i < s.size() && s[i] != '\'' && s[i] != '\n'; ++i)
                if (s[i] == '\\') ++i;
        } else if (c == '"' && rawString(s, i)) {
            const size_t open = s.find('(', i);
            if (open == std::string::npos) break;
            // The delimiter belongs to the terminator: R"x(a)"b)x" ends at )x" and yields a)"b.
            const std::string close = ")" + s.substr(i + 1, open - i - 1) + "\"";
            const size_t end = s.find(close, open);
            const size_t stop = end == std::string::npos ? s.size() : end;
            // Stored before the newlines inside are counted, so `line` is still the one where the
            // literal starts.
            found.push_back({s.substr(open + 1, stop - open - 1), line});
            for (size_t k = i; k < stop; ++k) line += s[k] == '\n';
            i = stop + close.size() - 1;
        } else if (c == '"') {
            Literal lit{"", line};
            for (++i; i < s.size() && s[i] != '"' && s[i] != '\n'; ++i)
                lit.text += s[i] == '\\' ? unescape(s, i) : s[i];
            found.push_back(std::move(lit));
        }
    }
    return found;
}

bool namesAsset(const std::string& text) {
    for (const char* ext : {".png", ".mp3", ".plist", ".json", ".atlas"}) {
        const size_t n = std::strlen(ext);
        // The strict size test and the check for a leading dot both refuse a bare ".png"; the
        // latter also refuses any path that begins with a dot.
        if (text.size() > n && text.compare(text.size() - n, n, ext) == 0 && text[0] != '.') return true;
    }
    return false;
}

namespace {
// Matches name[n..] against pattern[p..]; conversions are tried at every length, so this stays exact.
bool matchFrom(const std::string& pattern, size_t p, const std::string& name, size_t n) {
    if (p == pattern.size()) return n == name.size();
    if (pattern[p] != '%' || p + 1 == pattern.size())
        return n < name.size() && name[n] == pattern[p] && matchFrom(pattern, p + 1, name, n + 1);
    if (pattern[p + 1] == '%') return n < name.size() && name[n] == '%' && matchFrom(pattern, p + 2, name, n + 1);
    // Flags, width, precision and length modifiers are passed over without being compared with the
    // name; the conversion letter alone decides which characters may match.
    size_t k = p + 1;
    while (k < pattern.size() && std::strchr("-+ #0123456789.", pattern[k])) ++k;
    while (k < pattern.size() && std::strchr("hlLqjzt", pattern[k])) ++k;
    if (k == pattern.size()) return false;
    const char conversion = pattern[k];
    const char* allowed = std::strchr("diu", conversion)   ? "0123456789-"
                          : std::strchr("xXo", conversion) ? "0123456789abcdefABCDEF"
                          : std::strchr("fFeEgG", conversion) ? "0123456789.-"
                                                              : nullptr;  // %s and the rest: any text
    const bool needsOne = allowed != nullptr;
    // Numbers take at least one character, other conversions may take none. For a%db%s.png and
    // a12b.png, %d first takes 1, the rest fails at the 2, then %d takes 12 and %s takes nothing.
    for (size_t end = n + (needsOne ? 1 : 0); end <= name.size(); ++end) {
        // Every longer run would include this same character, so no further length can match.
        if (end > n && allowed && !std::strchr(allowed, name[end - 1])) break;
        if (matchFrom(pattern, k + 1, name, end)) return true;
    }
    return false;
}
} // namespace

bool matchesPrintfPattern(const std::string& pattern, const std::string& name) {
    return matchFrom(pattern, 0, name, 0);
}

} // namespace packtest
