#include "odds/quoted_entry.h"

#include "odds/command_line.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <string>
#include <string_view>
#include <vector>

namespace zorvane {
namespace {

std::string repeated(std::string_view text, int times)
{
    std::string result;
    for (int i = 0; i < times; ++i)
        result += text;
    return result;
}

// nlohmann::json refuses to write text that is not valid UTF-8; it is the judge here, apart from
// the code under test.
bool validUtf8(const std::string& text)
{
    try {
        (void)nlohmann::json(text).dump();
        return true;
    } catch (const nlohmann::json::type_error&) {
        return false;
    }
}

TEST(QuotedEntry, ShortWholeAndAlwaysValid)
{
    const std::string replacement = "\xEF\xBF\xBD";
    const struct {
        std::string entry;
        std::string quoted;
    } cases[] = {
        {"", "“”"},
        {"1e3", "“1e3”"},
        {"７０８８", "“７０８８”"},
        {repeated("a", 32), "“" + repeated("a", 32) + "”"},
        {repeated("a", 33), "“" + repeated("a", 32) + "…”"},
        {repeated("中", 40), "“" + repeated("中", 32) + "…”"},
        {repeated("😀", 40), "“" + repeated("😀", 32) + "…”"},
        {"N\xFFM", "“N" + replacement + "M”"},
        // A cut sequence, an overlong slash, a surrogate and a code point past U+10FFFF.
        {"12\xE4\xB8", "“12" + repeated(replacement, 2) + "”"},
        {"\xC0\xAF", "“" + repeated(replacement, 2) + "”"},
        {"\xED\xA0\x80", "“" + repeated(replacement, 3) + "”"},
        {"\xF4\x90\x80\x80", "“" + repeated(replacement, 4) + "”"},
        {repeated("\x80", 40), "“" + repeated(replacement, 32) + "…”"},
    };
    for (const auto& [entry, quoted] : cases) {
        EXPECT_EQ(quotedEntry(entry), quoted) << entry;
        EXPECT_TRUE(validUtf8(quotedEntry(entry))) << entry;
    }
}

// A whole page pasted as one argument, or binary bytes, come back as a short readable refusal.
TEST(QuotedEntry, RefusalsOfHugeOrBrokenArgumentsStayShortAndValid)
{
    const std::string huge = repeated("中x", 128 * 1024 / 4);
    const std::string broken = repeated("\xFE\xE4\xB8", 1000);
    const std::string hugeOption = "--" + huge;
    for (const std::vector<std::string_view>& arguments :
         {std::vector<std::string_view>{huge, "1"}, std::vector<std::string_view>{"7088", "100", huge},
          std::vector<std::string_view>{"7088", "100", "--runs", broken},
          std::vector<std::string_view>{"7088", "100", "--format", broken},
          std::vector<std::string_view>{"7088", "100", hugeOption}}) {
        const auto parsed = parseCommandLine(arguments, 1);
        ASSERT_TRUE(std::holds_alternative<std::string>(parsed));
        const std::string& problem = std::get<std::string>(parsed);
        EXPECT_LT(problem.size(), 300u) << problem;
        EXPECT_TRUE(validUtf8(problem)) << problem;
    }
}

} // namespace
} // namespace zorvane
