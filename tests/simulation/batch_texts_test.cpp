#include "simulation/batch_texts.h"

#include <gtest/gtest.h>

#include <climits>

namespace zorvane {
namespace {

TEST(BatchTextsTest, TextsFollowTheirNumbers)
{
    EXPECT_EQ(winningNumberTitle(1234), "Zorvane    本次中奖号：1234");
    EXPECT_EQ(winningNumberTitle(-7), "Zorvane    本次中奖号：-7");
    EXPECT_EQ(spentText(300), "共花300元");
    EXPECT_EQ(spentText(-5), "共花-5元");
    EXPECT_EQ(spentText(INT_MIN), "共花-2147483648元");
    EXPECT_EQ(batchLogLine(3), "正在第3购买……\r\n");
    EXPECT_EQ(batchLogLine(INT_MAX), "正在第2147483647购买……\r\n");
}

// The same strings are written again and again, so a longer number must not leave digits or
// a tail behind for a shorter one, nor a shorter one cut a longer one.
TEST(BatchTextsTest, RewrittenTextsAreThoseOfTheirNumberAlone)
{
    BatchTexts texts;
    for (const std::int32_t number : {5, 1234567890, INT_MIN, 7, 0, INT_MAX, -1, 42, 10, 9}) {
        SCOPED_TRACE(number);
        EXPECT_EQ(texts.title(number), winningNumberTitle(number));
        EXPECT_EQ(texts.spent(number), spentText(number));
        EXPECT_EQ(texts.logLine(number), batchLogLine(number));
    }
}

} // namespace
} // namespace zorvane
