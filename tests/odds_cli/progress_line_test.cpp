#include "odds_cli/progress_line.h"

#include <gtest/gtest.h>

#include <sstream>

namespace zorvane {
namespace {

using std::chrono::seconds;

TEST(ProgressLine, ShareDoneAndTimeLeft)
{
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

TEST(ProgressLine, RedrawnInPlaceOnATerminalPlainLinesElsewhere)
{
    std::ostringstream terminal;
    ProgressLine onTerminal(terminal, true);
    onTerminal.show("abcdef", false);
    onTerminal.show("xyz", false);
    onTerminal.show("done", true);
    EXPECT_EQ(terminal.str(), "\rabcdef\rxyz   \rdone  \n");

    std::ostringstream file;
    ProgressLine inFile(file, false);
    EXPECT_FALSE(inFile.shown());
    inFile.show("abcdef", false);
    inFile.show("done", true);
    EXPECT_TRUE(inFile.shown());
    EXPECT_EQ(file.str(), "abcdef\ndone\n");
}

} // namespace
} // namespace zorvane
