/*
 * Checks foldFullWidth on fixed pairs of input and expected text, in one parameterised test fed by
 * two tables. The first table holds well-formed text, both characters that fold and neighbours
 * that must not; the second holds broken UTF-8.
 */
#include "simulation/number_readers.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace zorvane {
namespace {

// Both strings hold raw bytes that need not be valid UTF-8.
struct FoldCase {
    std::string text;
    std::string folded;
};

// Prints the input as hex bytes, because a malformed text could not be shown readably in a test's
// name or failure message.
std::ostream& operator<<(std::ostream& out, const FoldCase& c)
{
    out << "bytes";
    for (const char byte : c.text) {
        // The cast to unsigned char keeps a byte such as 0xEF from being sign-extended and printed
        // as ffffffef.
        out << ' ' << std::hex << static_cast<int>(static_cast<unsigned char>(byte)) << std::dec;
    }
    return out;
}

class FoldFullWidth : public testing::TestWithParam<FoldCase> {};

TEST_P(FoldFullWidth, FoldsOnlyTheFullWidthForms)
{
    EXPECT_EQ(foldFullWidth(GetParam().text), GetParam().folded);
}

// The yen sign folds to '$' while the full-width dollar sign stays, because GBK has the yen sign
// at A3 A4, where ASCII has '$'. The last case passes explicit lengths, as a string built from a
// plain literal would end at the NUL: one NUL and three bytes for the digit make 4. Its expected
// text is split in two because "\07" would be read as a single octal escape.
INSTANTIATE_TEST_SUITE_P(Characters, FoldFullWidth,
                         testing::Values(FoldCase{"", ""}, FoldCase{"7088 abc", "7088 abc"},
                                         FoldCase{"０１２３４５６７８９", "0123456789"}, FoldCase{"！", "!"},
                                         FoldCase{"＋－．", "+-."}, FoldCase{"ａｚＡＺ", "azAZ"},
                                         FoldCase{"｝", "}"}, FoldCase{"～", "~"}, FoldCase{"\u3000", " "},
                                         FoldCase{"☆★", "**"}, FoldCase{"￥", "$"}, FoldCase{"￣", "~"},
                                         FoldCase{"＄", "＄"},
                                         FoldCase{"\uFF5F\uFF60\uFF61", "\uFF5F\uFF60\uFF61"},
                                         FoldCase{"\uFFE0\uFFE4\uFFE6", "\uFFE0\uFFE4\uFFE6"},
                                         FoldCase{"\u2604\u2607", "\u2604\u2607"},
                                         FoldCase{"\u3001。", "\u3001。"},
                                         FoldCase{"共花１００元", "共花100元"}, FoldCase{"中奖了", "中奖了"},
                                         FoldCase{std::string("\0７", 4), std::string("\0"
                                                                                      "7",
                                                                                      2)}));

// Only the window hands over text, and it is always valid UTF-8; anything else is kept byte for
// byte, and the valid characters around it are still folded.
INSTANTIATE_TEST_SUITE_P(MalformedUtf8, FoldFullWidth,
                         testing::Values(FoldCase{"\xEF", "\xEF"}, FoldCase{"\xEF\xBC", "\xEF\xBC"},
                                         FoldCase{"７\xE3\x80", "7\xE3\x80"},
                                         FoldCase{"\x80\xBF\x90", "\x80\xBF\x90"},
                                         FoldCase{"\xEF\xEF\xBC\x90", "\xEF"
                                                                      "0"},
                                         FoldCase{"\xEF\x3C\x90", "\xEF\x3C\x90"},
                                         FoldCase{"\xEF\xBC\x7F", "\xEF\xBC\x7F"},
                                         FoldCase{"\xBC\x90\xEF\xBC\x91", "\xBC\x90"
                                                                          "1"},
                                         FoldCase{"\xF0\xEF\xBC\x90\x80", "\xF0"
                                                                          "0"
                                                                          "\x80"},
                                         FoldCase{"\xFF\xFE\xE3\x80\x80", "\xFF\xFE "}));

} // namespace
} // namespace zorvane
