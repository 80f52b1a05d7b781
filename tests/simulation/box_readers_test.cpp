/*
 * Checks the two readers that turn a number box's text into a 32-bit integer, feeding both the
 * same text. By the expected values, the total reader takes a decimal number with fraction and
 * exponent and cuts it towards zero, while the batch reader stops after the leading whole digits.
 * Both skip leading blanks, accept full-width characters, ignore a tail they cannot read and give
 * 0 when no number starts the text. Results too large for 32 bits keep their low 32 bits. A second
 * suite repeats this with very long texts, and a last test reads back what integerToText writes.
 */
#include "simulation/number_readers.h"
#include "tests/support/shown_text.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <ostream>
#include <string>

namespace zorvane {
namespace {

// One text pasted into both number boxes: N is what the total person-times box makes of it,
// M what the person-times-per-batch box makes of it.
struct BoxReaderCase {
    std::string text;
    std::int32_t totalPersonTimes;
    std::int32_t personTimesPerBatch;
};

// Used by GoogleTest to print the parameter of a case.
std::ostream& operator<<(std::ostream& out, const BoxReaderCase& c)
{
    return out << shownText(c.text);
}

constexpr std::int32_t kInt32Min = std::numeric_limits<std::int32_t>::min();
constexpr std::int32_t kThreeBillionWrapped = -1'294'967'296; // 3 * 10^9 - 2^32
constexpr std::int32_t kTenToTheTenWrapped = 1'410'065'408; // 10^10 mod 2^32

class BoxReaders : public testing::TestWithParam<BoxReaderCase> {};

TEST_P(BoxReaders, ReadTheTextAsTheBoxesDo)
{
    const BoxReaderCase& c = GetParam();
    EXPECT_EQ(totalPersonTimesFromText(c.text), c.totalPersonTimes);
    EXPECT_EQ(personTimesPerBatchFromText(c.text), c.personTimesPerBatch);
}

// In "25e-1" the total reader sees 2.5 and gives 2, while the batch reader stops at the e and
// gives 25. "1e19" is past 64 bits, so the total is 0, but the batch reader sees just the 1. For
// 2^63 - 1 the total reader's double is already out of range, while the batch reader keeps the low
// 32 bits, all ones, which is -1.
INSTANTIATE_TEST_SUITE_P(
    TypedAndPastedTexts, BoxReaders,
    testing::Values(
        BoxReaderCase{"", 0, 0}, BoxReaderCase{"7088", 7088, 7088}, BoxReaderCase{"  7088", 7088, 7088},
        BoxReaderCase{"\t\n\v\f\r 12", 12, 12}, BoxReaderCase{"70 88", 70, 70},
        BoxReaderCase{"7088abc", 7088, 7088}, BoxReaderCase{"abc", 0, 0}, BoxReaderCase{"0x10", 0, 0},
        BoxReaderCase{"0007088", 7088, 7088}, BoxReaderCase{"7088,5", 7088, 7088}, BoxReaderCase{"inf", 0, 0},
        BoxReaderCase{"nan", 0, 0}, BoxReaderCase{"７０８８", 7088, 7088},
        BoxReaderCase{"\u3000７０８８", 7088, 7088}, BoxReaderCase{"１．５ｅ２", 150, 1},
        BoxReaderCase{"－７０８８．９", -7088, -7088}, BoxReaderCase{"＋５", 5, 5},
        BoxReaderCase{"１２。３", 12, 12}, BoxReaderCase{"7088.9", 7088, 7088},
        BoxReaderCase{"-7088.9", -7088, -7088}, BoxReaderCase{"1e3", 1000, 1}, BoxReaderCase{"1E3", 1000, 1},
        BoxReaderCase{"1d3", 1000, 1}, BoxReaderCase{"1D3", 1000, 1}, BoxReaderCase{"25e-1", 2, 25},
        BoxReaderCase{"1e2.5", 100, 1}, BoxReaderCase{"+5", 5, 5}, BoxReaderCase{"- 5", 0, 0},
        BoxReaderCase{"--5", 0, 0}, BoxReaderCase{"+-5", 0, 0}, BoxReaderCase{"-", 0, 0},
        BoxReaderCase{"-0", 0, 0}, BoxReaderCase{"5e", 5, 5}, BoxReaderCase{"5e+", 5, 5},
        BoxReaderCase{"5d-", 5, 5}, BoxReaderCase{"5ex", 5, 5}, BoxReaderCase{"e5", 0, 0},
        BoxReaderCase{".", 0, 0}, BoxReaderCase{"-.e3", 0, 0}, BoxReaderCase{".75e2", 75, 0},
        BoxReaderCase{"-.5e1", -5, 0}, BoxReaderCase{"5.", 5, 5}, BoxReaderCase{"5.e1", 50, 5},
        BoxReaderCase{"4294967297", 1, 1},
        BoxReaderCase{"3000000000", kThreeBillionWrapped, kThreeBillionWrapped},
        BoxReaderCase{"3e9", kThreeBillionWrapped, 3}, BoxReaderCase{"2147483648", kInt32Min, kInt32Min},
        BoxReaderCase{"-2147483649", 2147483647, 2147483647}, BoxReaderCase{"1e10", kTenToTheTenWrapped, 1},
        BoxReaderCase{"1e19", 0, 1}, BoxReaderCase{"-1e19", 0, -1}, BoxReaderCase{"1e400", 0, 1},
        BoxReaderCase{"-1e400", 0, -1}, BoxReaderCase{"1e-400", 0, 1},
        // 2^63 - 1 rounds up to 2^63, which no longer fits in 64 bits.
        BoxReaderCase{"9223372036854775807", 0, -1},
        // 2^63 - 1024, the largest double below 2^63.
        BoxReaderCase{"9223372036854774784", -1024, -1024}, BoxReaderCase{"-9223372036854775808", 0, 0}));

std::string repeated(std::string_view piece, std::size_t times)
{
    std::string text;
    // Reserving first avoids regrowing the string: ten million ideographic spaces, at three bytes
    // each in UTF-8, take 30 million bytes.
    text.reserve(piece.size() * times);
    for (std::size_t i = 0; i < times; ++i) {
        text += piece;
    }
    return text;
}

// At this length, work that grows with the square of the text would need about 10^14 steps.
constexpr std::size_t kTenMillion = 10'000'000;

// Each long text is made only by the test that reads it.
struct LongTextCase {
    const char* name;
    // A plain function pointer, so the lambdas in the table must not capture anything.
    std::string (*makeText)();
    std::int32_t totalPersonTimes;
    std::int32_t personTimesPerBatch;
};

// Prints the name alone, so listing or reporting a case does not build its text.
std::ostream& operator<<(std::ostream& out, const LongTextCase& c)
{
    return out << c.name;
}

class LongBoxTexts : public testing::TestWithParam<LongTextCase> {};

TEST_P(LongBoxTexts, ReadTheTextAsTheBoxesDo)
{
    // Built once and read by both readers, since making it can cost megabytes.
    const std::string text = GetParam().makeText();
    EXPECT_EQ(totalPersonTimesFromText(text), GetParam().totalPersonTimes) << shownText(text);
    EXPECT_EQ(personTimesPerBatchFromText(text), GetParam().personTimesPerBatch) << shownText(text);
}

// The scaled texts come back into range through their exponent: a million sevens times 10^-999996
// is 7777.77..., cut to 7777. The batch reader ignores the exponent and keeps the digits modulo
// 2^32. There a million sevens is -7/9, and 9 * 1908874353 = 4 * 2^32 - 7 confirms the expected
// value. Ten million nines are 10^10000000 - 1, hence -1, while the total reader's 9999.99...
// rounds to the double 10000 before the cut.
INSTANTIATE_TEST_SUITE_P(
    ManyDigits, LongBoxTexts,
    testing::Values(
        // 10^9999 is beyond any double; 10^k for k >= 32 is 0 modulo 2^32.
        LongTextCase{"OneAndManyZeros", [] { return "1" + std::string(9'999, '0'); }, 0, 0},
        LongTextCase{"LongFraction", [] { return "7088." + repeated("1234", 2'499); }, 7088, 7088},
        // So close to 7089 that the nearest double is 7089 itself.
        LongTextCase{"FractionOfNines", [] { return "7088." + std::string(9'996, '9'); }, 7089, 7088},
        LongTextCase{"ZerosAfterThePoint", [] { return "0." + std::string(10'000, '0') + "7088e10004"; },
                     7088, 0},
        LongTextCase{"LeadingZerosAndExponent", [] { return std::string(9'990, '0') + "7088e-3"; }, 7, 7088},
        // 2^53 + 1 lies halfway between two doubles and rounds to the even 2^53 (low 32 bits 0);
        // a one far down tips it to 2^53 + 2.
        LongTextCase{"HalfwayTiesToEven", [] { return std::string("9007199254740993"); }, 0, 1},
        LongTextCase{"HalfwayTippedByAFarFraction",
                     [] { return "9007199254740993." + std::string(5'000, '0') + "1"; }, 2, 1},
        LongTextCase{"HalfwayTippedByAFarDigit",
                     [] { return "9007199254740993" + std::string(5'000, '0') + "1e-5001"; }, 2, 1},
        LongTextCase{"TenMillionIdeographicSpaces", [] { return repeated("\u3000", kTenMillion) + "7088"; },
                     7088, 7088},
        LongTextCase{"MillionFullWidthSevens", [] { return repeated("７", kTenMillion / 10) + "e-999996"; },
                     7777, 1908874353},
        LongTextCase{"TenMillionLeadingZeros", [] { return std::string(kTenMillion, '0') + "7088"; }, 7088,
                     7088},
        LongTextCase{"TenMillionZerosScaledDown",
                     [] { return "1" + std::string(kTenMillion, '0') + "e-9999990"; }, kTenToTheTenWrapped,
                     0},
        LongTextCase{"TenMillionNinesScaledDown", [] { return std::string(kTenMillion, '9') + "e-9999996"; },
                     10'000, -1}));

// A double holds each 32-bit integer exactly, so the total reader must lose nothing here either.
// The smallest value is the delicate one: its magnitude, 2147483648, does not fit a positive
// std::int32_t, so a reader that negates at the end has to get there by wider or wrapping
// arithmetic.
TEST(BoxReaders, ReadBackEveryIntegerTheProgramWrites)
{
    const std::int32_t values[] = {0, 1, -1, 7088, -7088, 100, 2147483647, kInt32Min, kInt32Min + 1};
    for (const std::int32_t value : values) {
        const std::string text = integerToText(value);
        EXPECT_EQ(totalPersonTimesFromText(text), value) << text;
        EXPECT_EQ(personTimesPerBatchFromText(text), value) << text;
    }
}

} // namespace
} // namespace zorvane
