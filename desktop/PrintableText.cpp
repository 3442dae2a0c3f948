/*
 * Walks the bytes once, copying printable ASCII and whole valid UTF-8 sequences and escaping the
 * rest one byte at a time.
 */
#include "desktop/PrintableText.h"

#include <cstdint>
#include <cstdio>

namespace {

// The length of the well-formed UTF-8 sequence of two or more bytes starting at `at`, or 0.
std::size_t utf8SequenceLength(std::string_view text, std::size_t at)
{
    // The cast matters where char is signed: 0xC3 would otherwise compare as a negative number.
    const auto byte = [&](std::size_t i) { return uint8_t(text[i]); };
    const uint8_t lead = byte(at);
    std::size_t length = 0;
    uint32_t codePoint = 0;
    // C0 and C1 could only start overlong forms, and leads above F4 only code points past 10FFFF.
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
        codePoint = lead & 0x1F;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        codePoint = lead & 0x0F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        codePoint = lead & 0x07;
    } else {
        return 0;
    }
    if (at + length > text.size())
        return 0;
    for (std::size_t i = 1; i < length; ++i) {
        if ((byte(at + i) & 0xC0) != 0x80)
            return 0;
        codePoint = (codePoint << 6) | (byte(at + i) & 0x3F);
    }
    // Refuses overlong forms: E0 80 AF decodes to 0x2F, below 0x800.
    const uint32_t smallest = length == 2 ? 0x80 : length == 3 ? 0x800 : 0x10000;
    if (codePoint < smallest || codePoint > 0x10FFFF || (codePoint >= 0xD800 && codePoint <= 0xDFFF))
        return 0;
    // C1 controls are not printable either.
    if (codePoint >= 0x80 && codePoint <= 0x9F)
        return 0;
    return length;
}

} // namespace

std::string printableText(std::string_view text)
{
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        const uint8_t c = uint8_t(text[i]);
        if (c >= 0x20 && c < 0x7F) {
            out += char(c);
            ++i;
            continue;
        }
        if (const std::size_t length = c >= 0x80 ? utf8SequenceLength(text, i) : 0) {
            out.append(text.substr(i, length));
            i += length;
            continue;
        }
        // Backslash, x, two digits and the terminating NUL.
        char escaped[5];
        std::snprintf(escaped, sizeof escaped, "\\x%02X", unsigned(c));
        out += escaped;
        // Only one byte is consumed, so the next is judged afresh: E2 82 41 becomes \xE2\x82A.
        ++i;
    }
    return out;
}
