/*
 * Checks how the command line decides what the window does at start: open idle, start on a
 * request, or show a message and end with an exit code. Expected requests and reasons come from
 * running parseCommandLine and refusalReason on the same arguments, so start-up is held to the
 * parser's own results and not to texts copied here. The cases share no state and can run in any
 * order.
 */
#include "odds_window_model/window_start_up.h"

#include "odds/command_line.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace zorvane;

namespace {

StartUp startUp(std::vector<std::string_view> arguments)
{
    // The 3 is the thread count, which the request test reads back from request.threads.
    return startUpFor(arguments, 3);
}

TEST(StartUp, WithoutArgumentsTheWindowOpensIdle)
{
    EXPECT_TRUE(std::holds_alternative<OpenIdle>(startUp({})));
}

TEST(StartUp, HelpShowsTheUsageAndTheOptionsAndEndsWell)
{
    // Help wins over whatever else is wrong on the line: a single number, a bad value for --runs
    // or a total of 0 still ends with exit code 0.
    for (const auto& arguments : std::vector<std::vector<std::string_view>>{
             {"--help"}, {"-h"}, {"7088", "--help"}, {"--runs", "x", "-h"}, {"0", "1", "--help"}}) {
        const StartUp read = startUp(arguments);
        ASSERT_TRUE(std::holds_alternative<ShowAndEnd>(read)) << arguments.front();
        const ShowAndEnd& shown = std::get<ShowAndEnd>(read);
        EXPECT_EQ(shown.message, std::string(kGuiUsageLine) + "\n" + kUsageLine + "\n" + kHelpText);
        EXPECT_EQ(shown.exitCode, 0);
    }
}

TEST(StartUp, TheOddsProgramsArgumentsStartTheirRequest)
{
    const StartUp read = startUp({"1000000", "100", "--runs", "2000", "--start", "5", "--budget", "9000"});
    ASSERT_TRUE(std::holds_alternative<StartOn>(read));
    const std::vector<std::string_view> same{"1000000", "100", "--runs",   "2000",
                                             "--start", "5",   "--budget", "9000"};
    const OddsRequest expected = std::get<CommandLine>(parseCommandLine(same, 3)).request;
    const OddsRequest& request = std::get<StartOn>(read).request;
    EXPECT_EQ(request.totalPersonTimes, expected.totalPersonTimes);
    EXPECT_EQ(request.personTimesPerBatch, expected.personTimesPerBatch);
    EXPECT_EQ(request.runs, expected.runs);
    EXPECT_EQ(request.start, expected.start);
    EXPECT_EQ(request.budget, expected.budget);
    EXPECT_EQ(request.threads, 3);
}

TEST(StartUp, BadArgumentsSayWhyWithTheUsageAndEndWithTwo)
{
    const std::vector<std::vector<std::string_view>> cases{
        {"7088"}, {"abc", "100"}, {"7088", "100", "--runs"}, {"7088", "100", "--frobnicate"}};
    for (const auto& arguments : cases) {
        const StartUp read = startUp(arguments);
        ASSERT_TRUE(std::holds_alternative<ShowAndEnd>(read)) << arguments.front();
        const ShowAndEnd& shown = std::get<ShowAndEnd>(read);
        // std::get throws if the parser accepts the arguments, so each case must be one it rejects
        // with a reason.
        const std::string reason = std::get<std::string>(parseCommandLine(arguments, 3));
        EXPECT_EQ(shown.message, reason + "\n" + kUsageLine);
        EXPECT_EQ(shown.exitCode, 2);
    }
}

TEST(StartUp, ARequestTheWindowWouldRefuseIsRefusedWithItsReason)
{
    const std::vector<std::string_view> arguments{"0", "100"};
    const StartUp read = startUp(arguments);
    ASSERT_TRUE(std::holds_alternative<ShowAndEnd>(read));
    // The parser accepts 0 100; the refusal comes from refusalReason, and no usage line follows
    // it.
    EXPECT_EQ(std::get<ShowAndEnd>(read).message,
              *refusalReason(std::get<CommandLine>(parseCommandLine(arguments, 3)).request));
    EXPECT_EQ(std::get<ShowAndEnd>(read).exitCode, 2);
}

} // namespace
