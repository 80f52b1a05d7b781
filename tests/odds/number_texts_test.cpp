/*
 * Checks the text writers in three ways: the rounded texts shown to readers against a table, exact
 * texts by reading them back as doubles, and the precision search against std::to_chars. The
 * rounded writers share one signature, double in and string out, so a single loop can run them all
 * through function pointers, and intervalText takes such a writer as an argument. The last test
 * compares two independent ways of writing a double, so it needs no expected texts of its own.
 */
#include "odds/number_texts.h"

#include "odds/shortest_double.h"

#include <gtest/gtest.h>

#include <array>
#include <bit>
#include <charconv>
#include <cmath>
#include <limits>
#include <random>
#include <string>
#include <vector>

namespace zorvane {
namespace {

TEST(NumberTexts, AsChineseReadersReadThem)
{
    // Several rows sit where rounding changes the unit. 9999.96 rounds to 10000.0 at one decimal,
    // so it must read 1万 and not 10000; 99'995'000 is 9999.5万, which at four digits becomes 1亿.
    // The percent row 0.99996 must keep its digits, because 100% would claim certainty.
    const struct {
        std::string (*write)(double);
        double value;
        const char* text;
    } cases[] = {
        {yuanText, 0, "0"},
        {yuanText, 7088, "7088"},
        {yuanText, 5549.64, "5549.6"},
        {yuanText, 9999.96, "1万"},
        {yuanText, 30119, "3.012万"},
        {yuanText, 100000, "10万"},
        {yuanText, 9'888'000'000, "98.88亿"},
        {yuanText, 2147483647, "21.47亿"},
        {yuanText, 99'995'000, "1亿"},
        {countText, 70.88, "70.9"},
        {countText, 4'605'168, "460.5万"},
        {percentText, 0.632, "63.2%"},
        {percentText, 0.5, "50%"},
        {percentText, 1, "100%"},
        {percentText, 0.99996, "99.996%"},
        {percentText, 0, "0%"},
        {percentText, 0.000128, "0.0128%"},
        {percentText, 4.66e-10, "0.0000000466%"},
        {ratioText, 1.0045, "1.00"},
        {ratioText, 0.812, "0.812"},
        {ratioText, 1.28e-5, "0.0000128"},
        {ratioText, 123.4, "123"},
        {ratioText, 9.9996, "10.0"},
        {expectedRunsText, 118.34, "118.3"},
        {expectedRunsText, 118, "118.0"},
        {expectedRunsText, 0.04, "0.0"},
    };
    for (const auto& [write, value, text] : cases) {
        EXPECT_EQ(write(value), text) << value;
        EXPECT_EQ(write(value).find('e'), std::string::npos) << "no scientific notation for " << value;
    }
    EXPECT_EQ(groupedInteger(9'888'000'000), "9,888,000,000");
    EXPECT_EQ(groupedInteger(-1621), "-1,621");
    // The estimate, 5500, is not part of the text. Each end of the interval picks its own unit, so
    // one end can be plain yuan and the other in 万.
    EXPECT_EQ(intervalText({5500, Interval{5430.4, 3.0119e4}}, yuanText), "5430.4–3.012万");
    EXPECT_EQ(intervalText({5500, std::nullopt}, yuanText), "");
    EXPECT_EQ(ratioWithIntervalText({1.27e-5, Interval{1.2649e-5, 1.2751e-5}}),
              "0.0000127（0.0000126–0.0000128）");
    EXPECT_EQ(ratioWithIntervalText({0.812, std::nullopt}), "0.812");
}

TEST(NumberTexts, ExactNumbersReadBackToTheSameDouble)
{
    for (const double value : {7088.0, 1.28e-5, 0.1, 1.0 / 3, 2147483647.0, 5549.6400000000003,
                               std::numeric_limits<double>::denorm_min()}) {
        const std::string text = exactNumber(value);
        // std::from_chars leaves its target alone when it fails, and no value in the list is 0, so
        // a text that does not parse fails the comparison.
        double back = 0;
        std::from_chars(text.data(), text.data() + text.size(), back);
        EXPECT_EQ(back, value) << text;
    }
    EXPECT_EQ(exactNumber(7088), "7088");
    EXPECT_EQ(exactNumber(0.1), "0.1");
}

std::string toCharsText(double value)
{
    // The shortest text of a double has at most 24 characters, so 64 always suffice. std::to_chars
    // writes no terminating zero; the end comes from result.ptr.
    std::array<char, 64> buffer{};
    const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
    return std::string(buffer.data(), result.ptr);
}

// Builds without std::to_chars for doubles (the browser's) write the files' numbers by a search
// over printf's precisions; it must give std::to_chars's text to the byte.
TEST(NumberTexts, ThePrecisionSearchWritesWhatToCharsWrites)
{
#if defined(_WIN32)
    // The search rests on printf and strtod rounding correctly, as glibc's and emscripten's do; the
    // Windows C runtime's strtod does not (it reads 3.839223843572815e-239 as 2^-792), and Windows
    // builds write with std::to_chars.
    GTEST_SKIP() << "the Windows C runtime's strtod is not correctly rounded";
#endif
    std::vector<double> values{0.0,
                               -0.0,
                               1.0,
                               -1.0,
                               0.1,
                               1.0 / 3,
                               5549.64,
                               1e15,
                               1e16,
                               1e22,
                               1e23,
                               123456789012345678.0,
                               1e-5,
                               1.5e-7,
                               0.001,
                               2147483647.0,
                               9007199254740993.0,
                               5e-324,
                               std::numeric_limits<double>::max(),
                               std::numeric_limits<double>::min(),
                               std::numeric_limits<double>::infinity(),
                               -std::numeric_limits<double>::infinity()};
    // These are all the powers of two a double can hold, from the smallest subnormal up, each with
    // its neighbour towards zero. Doubles lie closer together below a normal power of two than
    // above it, which makes the shortest text hardest to find there.
    for (int exponent = -1074; exponent <= 1023; ++exponent) {
        values.push_back(std::ldexp(1.0, exponent));
        values.push_back(std::nextafter(std::ldexp(1.0, exponent), 0.0));
    }
    // A fixed seed gives the same values on each run, so a failure can be repeated.
    std::mt19937_64 bits(20261218);
    for (int i = 0; i < 200'000; ++i) {
        // Random bit patterns reach every exponent; the second value is an amount with two
        // decimals, at most 999999.99.
        values.push_back(std::bit_cast<double>(bits()));
        values.push_back(static_cast<double>(bits() % 100'000'000) / 100.0);
    }
    for (const double value : values) {
        // About one random pattern in 2048 is a NaN, which has no number to write.
        if (std::isnan(value))
            continue;
        ASSERT_EQ(shortestDoubleTextByPrecisionSearch(value), toCharsText(value)) << std::hexfloat << value;
    }
}

} // namespace
} // namespace zorvane
