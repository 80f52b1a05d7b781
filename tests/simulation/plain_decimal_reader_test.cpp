/*
 * Checks the reading of decimals in the form "0.<digits>e<power>" into doubles. Where both readers
 * are built in, they are compared with each other on awkward texts; readPlainDecimal is always
 * checked against known values. An empty result stands for a value out of range.
 */
#include "simulation/plain_decimal_reader.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>
#include <vector>

namespace zorvane {
namespace {

void expectSameReading(const std::optional<double>& a, const std::optional<double>& b,
                       const std::string& text)
{
    // ASSERT leaves this helper before an empty optional is dereferenced; the caller's loop still
    // goes on to its next text.
    ASSERT_EQ(a.has_value(), b.has_value()) << text;
    if (a) {
        // Compared separately, because zeros of different sign are equal under ==.
        EXPECT_EQ(std::signbit(*a), std::signbit(*b)) << text;
        EXPECT_EQ(*a, *b) << text;
    }
}

#if defined(ZORVANE_PLAIN_DECIMALS_FROM_CHARS) && defined(ZORVANE_PLAIN_DECIMALS_FAST_FLOAT)
// Texts in the grammar the number readers hand over ("0.<digits>e<power>"), chosen where rounding
// is hard: halfway cases, the edges of the subnormals and of the range, and long digit strings.
std::vector<std::string> awkwardTexts()
{
    // 1 + 2^-53 with the point moved one place left, so the texts built from it end in "e1".
    const std::string halfwayAboveOne = "0.100000000000000011102230246251565404236316680908203125";
    return {
        "0.1e1",
        "0.70889e4",
        "0.1e0",
        halfwayAboveOne + "e1",
        halfwayAboveOne + "00000000001e1",
        halfwayAboveOne + std::string(760, '0') + "1e1",
        "0.9007199254740993e16",
        "0.9007199254740992999999999999e16",
        "0.2470328229206232720882538e-323",
        "0.2470328229206232720882539e-323",
        "0.49406564584124654e-323",
        "0.3e-323",
        "0.2e-323",
        "0.1e-399",
        "0.22250738585072011e-307",
        "0.22250738585072014e-307",
        "0.17976931348623157e309",
        "0.17976931348623158e309",
        "0.1797693134862315807937289714053e309",
        "0.17976931348623159e309",
        "0.1e400",
        "0.123456789012345678901234567890123456789e-5",
        "0." + std::string(799, '9') + "e1",
    };
}

TEST(PlainDecimalReader, FastFloatReadsEveryTextAsFromCharsDoes)
{
    // Neither reader is taken as right here; the test only shows that they agree, also on when to
    // give nothing.
    for (const std::string& text : awkwardTexts()) {
        expectSameReading(readPlainDecimalWithFastFloat(text), readPlainDecimalWithFromChars(text), text);
    }
}
#endif

TEST(PlainDecimalReader, ReadsTheNearestDoubleOrSaysItIsOutOfRange)
{
    // The two long texts differ in their last digit: ...125 is the exact tie and goes to the even
    // neighbour, 1.0, while ...126 is just above it and gives the next double. 0.2e-323 is under
    // half the smallest subnormal and would round to zero, so it counts as out of range, just as
    // 0.1e400 does at the top.
    const struct {
        std::string text;
        std::optional<double> expected;
    } cases[] = {
        {"0.70889e4", 7088.9},
        {"0.100000000000000011102230246251565404236316680908203125e1", 1.0},
        {"0.100000000000000011102230246251565404236316680908203126e1", std::nextafter(1.0, 2.0)},
        {"0.49406564584124654e-323", std::nextafter(0.0, 1.0)},
        {"0.2e-323", std::nullopt},
        {"0.17976931348623157e309", std::nextafter(HUGE_VAL, 0.0)},
        {"0.1e400", std::nullopt},
    };
    for (const auto& c : cases) {
        expectSameReading(readPlainDecimal(c.text), c.expected, c.text);
    }
}

} // namespace
} // namespace zorvane
