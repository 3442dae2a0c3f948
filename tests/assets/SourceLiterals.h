#pragma once
// Finding the asset names that game code loads: the string literals of a C++ source file.
#include <string>
#include <vector>

namespace packtest {

// One string literal of a source text, unescaped, with the line it starts on.
struct Literal {
    std::string text;
    int line = 0;
};

// Every string literal of C++ source `text` ("...", raw strings R"d(...)d", with any encoding prefix); literals
// inside comments and character literals are not taken.
std::vector<Literal> stringLiterals(const std::string& text);
// Whether `text` names an asset file: it ends in .png, .mp3, .plist, .json or .atlas and is more than the extension.
bool namesAsset(const std::string& text);
// Whether `name` is one that the printf pattern can produce: %d and its kin stand for digits (with flags and a
// width, as in %02d), %f for a number, %s for any text, %% for a percent sign; everything else for itself.
bool matchesPrintfPattern(const std::string& pattern, const std::string& name);

} // namespace packtest
