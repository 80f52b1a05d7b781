/*
 * Checks the terminal columns of UTF-8 text, which can differ from both its bytes and its
 * characters.
 */
#include "odds/display_width.h"

#include <gtest/gtest.h>

namespace zorvane {
namespace {

TEST(DisplayWidth, WideCharactersTakeTwoColumns)
{
    // Full-width forms count double too: ９０% takes 2 + 2 + 1 = 5.
    const struct {
        const char* text;
        int columns;
    } cases[] = {
        {"", 0},  {"7088", 4}, {"平均花费（元）", 14}, {"９０%", 5}, {"多于 350", 8}, {"█▌", 2}, {"…", 1},
        {"é", 1}, {"😀", 2},
    };
    for (const auto& [text, columns] : cases)
        EXPECT_EQ(displayWidth(text), columns) << text;
}

} // namespace
} // namespace zorvane
