/*
 * Checks two separate rules: which typed characters a number box keeps, and which font faces may
 * stand in for the template's own. The first is a table of code points with the expected verdict;
 * the second compares whole lists, so order counts as well as content.
 */
#include "window_model/typed_character_filter.h"

#include "window_model/font_substitutes.h"

#include <gtest/gtest.h>

#include <ios>
#include <ostream>
#include <string>
#include <vector>

namespace zorvane {
namespace {

struct TypedCase {
    char32_t character;
    bool kept;
};

// Prints the code point in hex, U+8 for a backspace, since control characters would not show in a
// failure message.
void PrintTo(const TypedCase& typed, std::ostream* out)
{
    *out << "U+" << std::hex << std::uppercase << static_cast<unsigned>(typed.character);
}

class NumberBoxTyping : public ::testing::TestWithParam<TypedCase> {};

TEST_P(NumberBoxTyping, KeepsControlCharactersMinusAndAsciiDigits)
{
    EXPECT_EQ(keepsTypedCharacter(GetParam().character), GetParam().kept);
}

// The cases sit on the edges: U+001F is kept and the space after it is not, and '/' and ':' are
// the ASCII neighbours of '0' and '9'. Full-width digits and minus are refused.
INSTANTIATE_TEST_SUITE_P(
    Characters, NumberBoxTyping,
    ::testing::Values(TypedCase{U'0', true}, TypedCase{U'9', true}, TypedCase{U'-', true},
                      TypedCase{U'\b', true}, TypedCase{U'\x1F', true}, TypedCase{U'\r', true},
                      TypedCase{U' ', false}, TypedCase{U'+', false}, TypedCase{U'.', false},
                      TypedCase{U'/', false}, TypedCase{U':', false}, TypedCase{U'e', false},
                      TypedCase{U'\x7F', false}, TypedCase{U'０', false}, TypedCase{U'９', false},
                      TypedCase{U'－', false}, TypedCase{U'中', false}, TypedCase{U'\U0001F600', false}));

TEST(FontSubstitutes, FollowTheTemplateFacesOnly)
{
    auto listed = [](std::string_view face) {
        const auto substitutes = fontSubstitutesFor(face);
        return std::vector<std::string_view>(substitutes.begin(), substitutes.end());
    };
    EXPECT_EQ(listed("微软雅黑"), (std::vector<std::string_view>{"Microsoft YaHei", "WenQuanYi Micro Hei"}));
    EXPECT_EQ(listed("宋体"), (std::vector<std::string_view>{"SimSun", "AR PL UMing CN"}));
    EXPECT_TRUE(listed("Arial").empty());
    EXPECT_TRUE(listed("").empty());
}

} // namespace
} // namespace zorvane
