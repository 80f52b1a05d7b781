#include "simulation/number_readers.h"

#include "simulation/plain_decimal_reader.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstddef>
#include <limits>
#include <optional>
#include <string>

namespace zorvane {

namespace {

// The folding rules were first written over GBK byte pairs; these are the Unicode characters
// those pairs stand for in code page 936. Two cells of the full-width row are not the
// full-width forms one would expect there: A3A4 holds the yen sign and A3FE the macron, so
// they fold to "$" and "~", while the full-width dollar U+FF04 lives at A1E7 and stays.
struct SingleFold {
    char32_t codePoint;
    char ascii;
};

constexpr std::array kSingleFolds{
    SingleFold{U'\u3000', ' '}, SingleFold{U'\u2605', '*'}, SingleFold{U'\u2606', '*'},
    SingleFold{U'\uFFE3', '~'}, SingleFold{U'\uFFE5', '$'},
};

constexpr char32_t kFullWidthFirst = U'\uFF01';
constexpr char32_t kFullWidthLast = U'\uFF5E';
constexpr char32_t kFullWidthDollar = U'\uFF04';
constexpr char32_t kFullWidthToAsciiOffset = kFullWidthFirst - U'!';

constexpr char kNoFold = '\0';

constexpr char asciiFoldOf(char32_t codePoint)
{
    for (const SingleFold& fold : kSingleFolds) {
        if (fold.codePoint == codePoint) {
            return fold.ascii;
        }
    }
    if (codePoint >= kFullWidthFirst && codePoint <= kFullWidthLast && codePoint != kFullWidthDollar) {
        return static_cast<char>(codePoint - kFullWidthToAsciiOffset);
    }
    return kNoFold;
}

constexpr bool isContinuationByte(unsigned char byte)
{
    return (byte & 0xC0) == 0x80;
}

// Every folding character is a three-byte sequence led by E2, E3 or EF. Those lead bytes never
// occur inside another sequence, so matching only there keeps malformed input byte-for-byte and
// makes the fold idempotent.
constexpr bool mayLeadFoldingCharacter(unsigned char byte)
{
    return byte == 0xE2 || byte == 0xE3 || byte == 0xEF;
}

constexpr bool isBlank(char c)
{
    return c == ' ' || (c >= '\t' && c <= '\r');
}
constexpr bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}
constexpr bool isExponentMarker(char c)
{
    return c == 'e' || c == 'E' || c == 'd' || c == 'D';
}

std::size_t skipBlanks(std::string_view text, std::size_t pos)
{
    while (pos < text.size() && isBlank(text[pos])) {
        ++pos;
    }
    return pos;
}

std::size_t skipDigits(std::string_view text, std::size_t pos)
{
    while (pos < text.size() && isDigit(text[pos])) {
        ++pos;
    }
    return pos;
}

// Far beyond any decimal exponent a double can show, yet small enough that adding a text
// length cannot overflow 64 bits.
constexpr std::int64_t kExponentCap = 1'000'000'000'000;

// A correctly rounded double depends only on the first 768 significant digits and on whether
// anything non-zero follows them; keeping a few more and one sticky digit for the rest bounds
// the conversion's work for texts of any length.
constexpr std::size_t kKeptSignificantDigits = 800;

// Beyond these decimal magnitudes the value is certainly infinite or certainly zero as a double.
constexpr std::int64_t kCertainOverflowMagnitude = 400;
constexpr std::int64_t kCertainUnderflowMagnitude = -400;

struct ScannedNumber {
    bool negative = false;
    std::string_view integerDigits;
    std::string_view fractionDigits;
    std::int64_t exponent = 0;
};

// Returns false when the text does not start with a number.
bool scanNumber(std::string_view text, ScannedNumber& number)
{
    std::size_t pos = skipBlanks(text, 0);
    if (pos < text.size() && (text[pos] == '+' || text[pos] == '-')) {
        number.negative = text[pos] == '-';
        ++pos;
    }
    const std::size_t integerEnd = skipDigits(text, pos);
    number.integerDigits = text.substr(pos, integerEnd - pos);
    pos = integerEnd;
    if (pos < text.size() && text[pos] == '.') {
        const std::size_t fractionEnd = skipDigits(text, pos + 1);
        number.fractionDigits = text.substr(pos + 1, fractionEnd - pos - 1);
        pos = fractionEnd;
    }
    if (number.integerDigits.empty() && number.fractionDigits.empty()) {
        return false;
    }
    if (pos < text.size() && isExponentMarker(text[pos])) {
        std::size_t digitsBegin = pos + 1;
        bool negativeExponent = false;
        if (digitsBegin < text.size() && (text[digitsBegin] == '+' || text[digitsBegin] == '-')) {
            negativeExponent = text[digitsBegin] == '-';
            ++digitsBegin;
        }
        const std::size_t digitsEnd = skipDigits(text, digitsBegin);
        std::int64_t exponent = 0;
        for (std::size_t i = digitsBegin; i < digitsEnd && exponent < kExponentCap; ++i) {
            exponent = exponent * 10 + (text[i] - '0');
        }
        number.exponent = negativeExponent ? -exponent : exponent;
    }
    return true;
}

double signedValue(bool negative, double magnitude)
{
    return negative ? -magnitude : magnitude;
}

double nearestDouble(const ScannedNumber& number)
{
    const std::size_t integerCount = number.integerDigits.size();
    const std::size_t digitCount = integerCount + number.fractionDigits.size();
    auto digitAt = [&](std::size_t index) {
        return index < integerCount ? number.integerDigits[index]
                                    : number.fractionDigits[index - integerCount];
    };

    std::size_t firstSignificant = 0;
    while (firstSignificant < digitCount && digitAt(firstSignificant) == '0') {
        ++firstSignificant;
    }
    if (firstSignificant == digitCount) {
        return signedValue(number.negative, 0.0);
    }

    // The value is 0.d1d2d3... times ten to this power, d1 being the first non-zero digit.
    const std::int64_t magnitude = static_cast<std::int64_t>(integerCount)
                                   - static_cast<std::int64_t>(firstSignificant) + number.exponent;
    if (magnitude > kCertainOverflowMagnitude) {
        return signedValue(number.negative, std::numeric_limits<double>::infinity());
    }
    if (magnitude < kCertainUnderflowMagnitude) {
        return signedValue(number.negative, 0.0);
    }

    // The plain reader is correctly rounded and ignores the locale, but takes neither a leading
    // "+" nor a "d" exponent, so it is handed the number rewritten in its own grammar.
    std::string normalised = "0.";
    normalised.reserve(kKeptSignificantDigits + 16);
    const std::size_t keptEnd = std::min(digitCount, firstSignificant + kKeptSignificantDigits);
    for (std::size_t i = firstSignificant; i < keptEnd; ++i) {
        normalised.push_back(digitAt(i));
    }
    for (std::size_t i = keptEnd; i < digitCount; ++i) {
        if (digitAt(i) != '0') {
            normalised.push_back('1');
            break;
        }
    }
    normalised.push_back('e');
    normalised += std::to_string(magnitude);

    const std::optional<double> value = readPlainDecimal(normalised);
    if (!value) {
        return signedValue(number.negative, magnitude > 0 ? std::numeric_limits<double>::infinity() : 0.0);
    }
    return signedValue(number.negative, *value);
}

} // namespace

std::string foldFullWidth(std::string_view text)
{
    std::string folded;
    folded.reserve(text.size());
    std::size_t pos = 0;
    while (pos < text.size()) {
        // The bytes before the next that may lead a folding character go over as one run: a box
        // may hold a paste of megabytes, which byte by byte took several times as long.
        std::size_t runEnd = pos;
        while (runEnd < text.size() && !mayLeadFoldingCharacter(static_cast<unsigned char>(text[runEnd]))) {
            ++runEnd;
        }
        folded.append(text.substr(pos, runEnd - pos));
        pos = runEnd;
        if (pos == text.size()) {
            break;
        }
        const auto lead = static_cast<unsigned char>(text[pos]);
        if (pos + 2 < text.size()) {
            const auto second = static_cast<unsigned char>(text[pos + 1]);
            const auto third = static_cast<unsigned char>(text[pos + 2]);
            if (isContinuationByte(second) && isContinuationByte(third)) {
                const char32_t codePoint =
                    (char32_t{lead} & 0x0F) << 12 | (char32_t{second} & 0x3F) << 6 | (char32_t{third} & 0x3F);
                const char ascii = asciiFoldOf(codePoint);
                if (ascii != kNoFold) {
                    folded.push_back(ascii);
                    pos += 3;
                    continue;
                }
            }
        }
        folded.push_back(text[pos]);
        ++pos;
    }
    return folded;
}

double textToNumber(std::string_view text)
{
    ScannedNumber number;
    if (!scanNumber(text, number)) {
        return 0.0;
    }
    return nearestDouble(number);
}

std::int32_t truncateToInt32(double value)
{
    constexpr double kTwoToThe63 = 9223372036854775808.0;
    std::int64_t truncated = std::numeric_limits<std::int64_t>::min();
    // Written so that NaN fails the test: converting it, or anything out of range, is undefined.
    if (value < kTwoToThe63 && value >= -kTwoToThe63) {
        truncated = static_cast<std::int64_t>(value);
    }
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(static_cast<std::uint64_t>(truncated)));
}

std::int32_t textToInteger(std::string_view text)
{
    std::size_t pos = skipBlanks(text, 0);
    bool negative = false;
    if (pos < text.size() && (text[pos] == '+' || text[pos] == '-')) {
        negative = text[pos] == '-';
        ++pos;
    }
    // Unsigned arithmetic gives the wrap-around modulo 2^32 without undefined behaviour.
    std::uint32_t value = 0;
    for (; pos < text.size() && isDigit(text[pos]); ++pos) {
        value = value * 10u + static_cast<std::uint32_t>(text[pos] - '0');
    }
    if (negative) {
        value = 0u - value;
    }
    return static_cast<std::int32_t>(value);
}

std::string integerToText(std::int32_t value)
{
    std::array<char, 16> digits{};
    const auto result = std::to_chars(digits.data(), digits.data() + digits.size(), value);
    return std::string(digits.data(), result.ptr);
}

std::int32_t totalPersonTimesFromText(std::string_view text)
{
    return truncateToInt32(textToNumber(foldFullWidth(text)));
}

std::int32_t personTimesPerBatchFromText(std::string_view text)
{
    return textToInteger(foldFullWidth(text));
}

} // namespace zorvane
