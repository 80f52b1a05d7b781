/*
 * Checks the exact characters a progress line writes to a terminal and to a plain stream.
 */
#include "odds_cli/progress_line.h"

#include <gtest/gtest.h>

#include <sstream>

namespace zorvane {
namespace {

TEST(ProgressLine, RedrawnInPlaceOnATerminalPlainLinesElsewhere)
{
    std::ostringstream terminal;
    ProgressLine onTerminal(terminal, true);
    onTerminal.show("abcdef", false);
    onTerminal.show("xyz", false);
    onTerminal.show("done", true);
    // Shorter text is padded to cover what stood there: "xyz" gets three spaces and "done" two,
    // both filling the six columns of "abcdef".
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
