// Outside text made printable on one line: control bytes and broken UTF-8 escaped, the rest kept.
#include "desktop/PrintableText.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(PrintableText, EscapesWhatATerminalWouldNotShow)
{
    using namespace std::string_literals;
    struct Case {
        std::string in, out;
    };
    const Case kCases[] = {
        {"tap 10 20", "tap 10 20"},
        {"a\0b"s, "a\\x00b"},
        {"line\nbreak\r\t", "line\\x0Abreak\\x0D\\x09"},
        {"\x1b[31mred", "\\x1B[31mred"},
        {"del\x7f", "del\\x7F"},
        {"≥ 0 and café", "≥ 0 and café"},
        {"\xff\xfe", "\\xFF\\xFE"},
        {"cut \xe2\x89", "cut \\xE2\\x89"},       // a sequence that stops short
        {"\xc0\xaf", "\\xC0\\xAF"},               // an overlong '/'
        {"\xc2\x85", "\\xC2\\x85"},               // a C1 control
        {"back\\slash", "back\\slash"},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.out);
        EXPECT_EQ(printableText(c.in), c.out);
    }
}

} // namespace
