/*
 * Checks three conversions, each with its own case type and parameterised test: text to the
 * nearest double, double to a 32-bit integer, and integer to text. The cases sit where an
 * approximate method would slip, such as ties between neighbouring doubles, the ends of the double
 * range and values that do not fit the integer type.
 */
#include "simulation/number_readers.h"
#include "tests/support/shown_text.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <iomanip>
#include <limits>
#include <ostream>
#include <string>
#include <vector>

namespace zorvane {
namespace {

constexpr double kInfinity = std::numeric_limits<double>::infinity();
// The first value above the signed 64-bit range; as a power of two it is exact as a double.
constexpr double kTwoToThe63 = 9223372036854775808.0;
// 1 + 2^-53, exactly halfway between 1 and the next double.
constexpr const char* kHalfwayAboveOne = "1.00000000000000011102230246251565404236316680908203125";

struct NumberCase {
    std::string text;
    double expected;
};

std::ostream& operator<<(std::ostream& out, const NumberCase& c)
{
    return out << shownText(c.text);
}

// Compares bit for bit, so a zero of the wrong sign or a value one unit off fails.
void expectSameDouble(double actual, double expected, const std::string& text)
{
    // The sign has its own check because -0.0 == 0.0 holds. A NaN cannot be expected here, since
    // it is unequal even to itself.
    EXPECT_EQ(std::signbit(actual), std::signbit(expected)) << text;
    EXPECT_EQ(actual, expected) << text;
}

// A tie goes to the even neighbour, so the halfway text reads as 1, while a nonzero digit even
// 2,000 zeros later tips it to the next double. The text has 55 characters; keeping 54 and adding
// "4999..." lands just below the tie. The smallest subnormal is about 4.94e-324, so 3e-324 rounds
// up to it and 2e-324, under half of it, rounds to zero. The last two cases have exponents beyond
// the range but a value of 0.1: 400 zeros and a 1 make 1e-401, times 1e400.
std::vector<NumberCase> numberCases()
{
    const double afterOne = std::nextafter(1.0, 2.0);
    return {
        {"0.1", 0.1},
        {"-7088.9", -7088.9},
        {"1d-3", 0.001},
        {"1D+3", 1000.0},
        {"1e3", 1000.0},
        {"  +.5", 0.5},
        {"-0", -0.0},
        {"-0.000e5", -0.0},
        {kHalfwayAboveOne, 1.0},
        {std::string(kHalfwayAboveOne) + "00000000001", afterOne},
        {std::string(kHalfwayAboveOne) + std::string(2'000, '0') + "1", afterOne},
        {std::string(kHalfwayAboveOne, 54) + "4" + std::string(2'000, '9'), 1.0},
        {"1e-310", 1e-310},
        {"-4.9406564584124654e-324", -std::numeric_limits<double>::denorm_min()},
        {"3e-324", std::numeric_limits<double>::denorm_min()},
        {"2e-324", 0.0},
        {"-1e-400", -0.0},
        {"1.7976931348623157e308", std::numeric_limits<double>::max()},
        {"1.7976931348623159e308", kInfinity},
        {"1e309", kInfinity},
        {"-1e400", -kInfinity},
        {"1e99999999999999999999999999", kInfinity},
        {"0e99999999999999999999999999", 0.0},
        {"1e-99999999999999999999999999", 0.0},
        {"0." + std::string(400, '0') + "1e400", 0.1},
        {"1" + std::string(400, '0') + "e-401", 0.1},
    };
}

class TextToNumber : public testing::TestWithParam<NumberCase> {};

TEST_P(TextToNumber, GivesTheNearestDouble)
{
    expectSameDouble(textToNumber(GetParam().text), GetParam().expected, GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(Rounding, TextToNumber, testing::ValuesIn(numberCases()));

struct TruncationCase {
    double value;
    std::int32_t expected;
};

std::ostream& operator<<(std::ostream& out, const TruncationCase& c)
{
    // 17 significant digits tell any two doubles apart, so neighbouring cases such as 2^63 and the
    // double below it print differently.
    return out << std::setprecision(17) << c.value;
}

class TruncateToInt32 : public testing::TestWithParam<TruncationCase> {};

// The fraction is dropped towards zero first, then the low 32 bits are read as signed.
// 4294967295.9 becomes 2^32 - 1, all ones, so -1; 3e9 becomes 3e9 - 2^32 = -1294967296. The double
// just below 2^63 is 2^63 - 1024, whose low bits read as -1024.
TEST_P(TruncateToInt32, KeepsTheLow32BitsOfTheTruncated64BitValue)
{
    EXPECT_EQ(truncateToInt32(GetParam().value), GetParam().expected) << GetParam().value;
}

// Every value outside the 64-bit range becomes -2^63, whose low 32 bits are 0; saturating to
// 2^63 - 1 instead would give -1.
INSTANTIATE_TEST_SUITE_P(
    Values, TruncateToInt32,
    testing::Values(TruncationCase{std::numeric_limits<double>::quiet_NaN(), 0},
                    TruncationCase{-std::numeric_limits<double>::quiet_NaN(), 0},
                    TruncationCase{kInfinity, 0}, TruncationCase{-kInfinity, 0},
                    TruncationCase{kTwoToThe63, 0}, TruncationCase{-kTwoToThe63, 0},
                    TruncationCase{std::nextafter(-kTwoToThe63, -kInfinity), 0},
                    TruncationCase{std::numeric_limits<double>::max(), 0},
                    TruncationCase{std::nextafter(kTwoToThe63, 0.0), -1024},
                    TruncationCase{-std::nextafter(kTwoToThe63, 0.0), 1024}, TruncationCase{4294967297.0, 1},
                    TruncationCase{4294967295.9, -1},
                    TruncationCase{2147483648.0, std::numeric_limits<std::int32_t>::min()},
                    TruncationCase{-2147483649.0, std::numeric_limits<std::int32_t>::max()},
                    TruncationCase{3e9, -1'294'967'296}, TruncationCase{-0.5, 0}, TruncationCase{-1.9, -1},
                    TruncationCase{-7088.9, -7088}, TruncationCase{7088.9, 7088}));

struct IntegerTextCase {
    std::int32_t value;
    std::string text;
};

std::ostream& operator<<(std::ostream& out, const IntegerTextCase& c)
{
    return out << c.value;
}

class IntegerToText : public testing::TestWithParam<IntegerTextCase> {};

TEST_P(IntegerToText, WritesPlainDecimal)
{
    EXPECT_EQ(integerToText(GetParam().value), GetParam().text);
}

// The minimum is the case that breaks code which negates first, as 2147483648 does not fit in 32
// signed bits. One million shows that neither digit grouping nor an exponent is used.
INSTANTIATE_TEST_SUITE_P(
    Values, IntegerToText,
    testing::Values(IntegerTextCase{0, "0"}, IntegerTextCase{-5, "-5"}, IntegerTextCase{7088, "7088"},
                    IntegerTextCase{1'000'000, "1000000"},
                    IntegerTextCase{std::numeric_limits<std::int32_t>::min(), "-2147483648"},
                    IntegerTextCase{std::numeric_limits<std::int32_t>::max(), "2147483647"}));

} // namespace
} // namespace zorvane
