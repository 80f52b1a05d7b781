/*
 * Checks the progress line's counts, percentage and estimate of the time left.
 */
#include "odds/progress_text.h"

#include <gtest/gtest.h>

namespace zorvane {
namespace {

using std::chrono::seconds;

TEST(ProgressText, ShareDoneAndTimeLeft)
{
    // The time left assumes a steady pace: 450 runs in 9 seconds leave 550 runs, or 11 seconds. It
    // is omitted with nothing finished or nothing left.
    const struct {
        std::int64_t finished;
        std::int64_t requested;
        seconds elapsed;
        const char* text;
    } cases[] = {
        {0, 1000, seconds(2), "已完成 0 / 1000 次自动买（0%）"},
        {450, 1000, seconds(9), "已完成 450 / 1000 次自动买（45%），约剩 11 秒"},
        {250, 1000, seconds(40), "已完成 250 / 1000 次自动买（25%），约剩 2 分 0 秒"},
        {1000, 1000, seconds(30), "已完成 1000 / 1000 次自动买（100%）"},
    };
    for (const auto& [finished, requested, elapsed, text] : cases)
        EXPECT_EQ(progressText(finished, requested, elapsed), text);
}

} // namespace
} // namespace zorvane
