/*
 * Copies an entry into quotes one code point at a time, replacing bytes that are not UTF-8 and
 * stopping at a fixed length. quotedEntry drives the loop; validSequenceLength only measures what
 * stands at the front, and its 0 marks a byte to replace. It reads the first byte unchecked, so
 * its text must not be empty, which the loop ensures.
 */
#include "odds/quoted_entry.h"

#include <cstdint>

namespace zorvane {
namespace {

constexpr const char* kReplacementCharacter = "\xEF\xBF\xBD";

// The length of the valid UTF-8 sequence at the start of `text`, or 0: no overlong forms, no
// surrogates, nothing above U+10FFFF.
std::size_t validSequenceLength(std::string_view text)
{
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(0);
    if (lead < 0x80)
        return 1;
    std::size_t length = 0;
    std::uint32_t codePoint = 0;
    // The smallest code point that needs this length: E0 80 80 decodes to 0, below 0x800, and is
    // refused as overlong.
    std::uint32_t least = 0;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
        codePoint = lead & 0x1F;
        least = 0x80;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        codePoint = lead & 0x0F;
        least = 0x800;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        codePoint = lead & 0x07;
        least = 0x10000;
    } else {
        return 0;
    }
    if (text.size() < length)
        return 0;
    for (std::size_t i = 1; i < length; ++i) {
        if ((byte(i) & 0xC0) != 0x80)
            return 0;
        codePoint = (codePoint << 6) | (byte(i) & 0x3F);
    }
    const bool surrogate = codePoint >= 0xD800 && codePoint <= 0xDFFF;
    return codePoint < least || surrogate || codePoint > 0x10FFFF ? 0 : length;
}

} // namespace

std::string quotedEntry(std::string_view entry)
{
    std::string quoted = "“";
    std::size_t characters = 0;
    while (!entry.empty()) {
        // Tested before the next character is read, so an entry of exactly 32 gets no "…".
        if (characters == kMostQuotedCharacters)
            return quoted + "…”";
        const std::size_t length = validSequenceLength(entry);
        if (length == 0) {
            quoted += kReplacementCharacter;
            // Only one byte goes, so the next is judged afresh: E4 before "a" gives U+FFFD, then
            // "a".
            entry.remove_prefix(1);
        } else {
            quoted += entry.substr(0, length);
            entry.remove_prefix(length);
        }
        ++characters;
    }
    return quoted + "”";
}

} // namespace zorvane
