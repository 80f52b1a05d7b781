/*
 * Checks foldFullWidth, which takes UTF-8, against the same folding stated as a rule over GBK byte
 * pairs. The suite decodes the pairs with a lead of 0x80 or more once and keeps those that give a
 * single code point; both tests walk that shared list. One goes from the pairs to the folded text,
 * the other from the code points U+0080 to U+FFFF back to the pairs, so both a missing fold and an
 * extra one show up.
 */
#include "simulation/number_readers.h"
#include "tests/simulation/cp936_pair_decoder.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace zorvane {
namespace {

// The folding rules as they were first written over GBK byte pairs.
std::optional<char> gbkPairFold(unsigned char lead, unsigned char trail)
{
    // Only four trails of row 0xA1 fold; its other pairs give nothing, which the tests read as
    // "text unchanged".
    if (lead == 0xA1) {
        switch (trail) {
        case 0xA1: return ' ';
        case 0xAB: return '~';
        case 0xEE:
        case 0xEF: return '*';
        default: return std::nullopt;
        }
    }
    if (lead == 0xA3 && trail >= 0xA1 && trail <= 0xFE) {
        // Row 0xA3 mirrors printable ASCII 0x80 higher: trail 0xB0 gives 0x30, '0', and trail 0xA4
        // gives 0x24, '$'.
        return static_cast<char>(trail - 0x80);
    }
    return std::nullopt;
}

struct Cp936Character {
    unsigned char lead;
    unsigned char trail;
    std::string utf8;
    char32_t codePoint;
};

// Gives a value only when the length matches what the first byte announces, so an empty string or
// two characters give nothing. Continuation bytes are masked but not checked, so the input has to
// be well-formed.
std::optional<char32_t> onlyCodePoint(const std::string& utf8)
{
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(utf8[i]); };
    if (utf8.size() == 1 && byte(0) < 0x80) {
        return byte(0);
    }
    if (utf8.size() == 2 && (byte(0) & 0xE0) == 0xC0) {
        return (char32_t{byte(0)} & 0x1F) << 6 | (byte(1) & 0x3F);
    }
    if (utf8.size() == 3 && (byte(0) & 0xF0) == 0xE0) {
        // E3 80 80 gives 3 << 12 | 0 | 0, which is U+3000.
        return (char32_t{byte(0)} & 0x0F) << 12 | (char32_t{byte(1)} & 0x3F) << 6 | (byte(2) & 0x3F);
    }
    if (utf8.size() == 4 && (byte(0) & 0xF8) == 0xF0) {
        return (char32_t{byte(0)} & 0x07) << 18 | (char32_t{byte(1)} & 0x3F) << 12
               | (char32_t{byte(2)} & 0x3F) << 6 | (byte(3) & 0x3F);
    }
    return std::nullopt;
}

// Handles code points up to U+FFFF, the most that three bytes can carry; the caller leaves out the
// surrogates.
std::string utf8Of(char32_t codePoint)
{
    std::string text;
    if (codePoint < 0x80) {
        text += static_cast<char>(codePoint);
    } else if (codePoint < 0x800) {
        text += static_cast<char>(0xC0 | codePoint >> 6);
        text += static_cast<char>(0x80 | (codePoint & 0x3F));
    } else {
        text += static_cast<char>(0xE0 | codePoint >> 12);
        text += static_cast<char>(0x80 | (codePoint >> 6 & 0x3F));
        text += static_cast<char>(0x80 | (codePoint & 0x3F));
    }
    return text;
}

// Every lead and trail byte pair that code page 936 decodes to exactly one character.
class Cp936FoldAgreement : public testing::Test {
protected:
    // Runs once for the suite, so the 128 * 256 conversions are not repeated for each test.
    static void SetUpTestSuite()
    {
        characters_ = new std::vector<Cp936Character>;
        for (unsigned lead = 0x80; lead <= 0xFF; ++lead) {
            for (unsigned trail = 0x00; trail <= 0xFF; ++trail) {
                std::optional<std::string> utf8 =
                    decodeCp936Pair(static_cast<unsigned char>(lead), static_cast<unsigned char>(trail));
                if (!utf8) {
                    continue;
                }
                // A pair that decodes to two characters is dropped here, since the byte rule
                // speaks of single characters.
                if (const auto codePoint = onlyCodePoint(*utf8)) {
                    characters_->push_back({static_cast<unsigned char>(lead),
                                            static_cast<unsigned char>(trail), std::move(*utf8), *codePoint});
                }
            }
        }
    }

    static void TearDownTestSuite()
    {
        delete characters_;
        characters_ = nullptr;
    }

    void SetUp() override
    {
        // Without the skip, a missing converter would look like a folding error: no folding pair
        // would count as seen, and each real fold would count as unexpected.
        if (characters_->empty()) {
            GTEST_SKIP() << "this C library cannot convert from CP936";
        }
    }

    static std::vector<Cp936Character>* characters_;
};

std::vector<Cp936Character>* Cp936FoldAgreement::characters_ = nullptr;

TEST_F(Cp936FoldAgreement, UnicodeFoldMatchesTheByteRuleForEveryCharacter)
{
    std::set<std::pair<unsigned, unsigned>> foldingPairsSeen;
    for (const Cp936Character& character : *characters_) {
        const std::optional<char> byteRule = gbkPairFold(character.lead, character.trail);
        // Where the byte rule is silent, the text has to come back unchanged.
        const std::string expected = byteRule ? std::string(1, *byteRule) : character.utf8;
        EXPECT_EQ(foldFullWidth(character.utf8), expected)
            << std::hex << "pair " << unsigned{character.lead} << ' ' << unsigned{character.trail} << ", U+"
            << static_cast<std::uint32_t>(character.codePoint);
        if (byteRule) {
            foldingPairsSeen.insert({character.lead, character.trail});
        }
    }
    // Each pair the byte rule folds must have been checked, not skipped as unconvertible.
    for (unsigned lead = 0x80; lead <= 0xFF; ++lead) {
        for (unsigned trail = 0x00; trail <= 0xFF; ++trail) {
            if (gbkPairFold(static_cast<unsigned char>(lead), static_cast<unsigned char>(trail))) {
                EXPECT_TRUE(foldingPairsSeen.contains({lead, trail})) << std::hex << lead << ' ' << trail;
            }
        }
    }
}

// The other direction: no character outside the GBK table's folding pairs is folded.
TEST_F(Cp936FoldAgreement, NothingElseInTheBasicPlaneFolds)
{
    std::set<char32_t> foldingCodePoints;
    for (const Cp936Character& character : *characters_) {
        if (gbkPairFold(character.lead, character.trail)) {
            foldingCodePoints.insert(character.codePoint);
        }
    }
    for (char32_t codePoint = 0x80; codePoint <= 0xFFFF; ++codePoint) {
        // Surrogates are not characters and have no valid UTF-8 form.
        if (codePoint >= 0xD800 && codePoint <= 0xDFFF) {
            continue;
        }
        const std::string utf8 = utf8Of(codePoint);
        // Only a changed text is looked up; a folding character that stays unchanged is caught by
        // the test above.
        if (foldFullWidth(utf8) != utf8) {
            EXPECT_TRUE(foldingCodePoints.contains(codePoint))
                << "U+" << std::hex << static_cast<std::uint32_t>(codePoint);
        }
    }
}

} // namespace
} // namespace zorvane
