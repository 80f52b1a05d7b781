/*
 * Checks how command-line arguments become one of three answers: help, a refusal with its reason,
 * or runs to start. Help wins over any fault as long as it stands before the "--" that ends the
 * options. The expected reasons are not spelled out here but taken from parseCommandLine and
 * refusalReason, so the tests hold the start-up to the same wording as those two.
 */
#include "odds/odds_start_up.h"

#include "tests/support/joined.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace zorvane {
namespace {

using Arguments = std::vector<std::string_view>;

OddsStartUp startUp(const Arguments& arguments)
{
    // The 4 is the thread count for a request whose arguments name none.
    return oddsStartUpFor(arguments, 4);
}

// Whatever else is wrong before the options end: a request that cannot run (N of 0), arguments
// that do not read (abc, an option without its number or nobody's), or too many of them.
TEST(OddsStartUp, HelpIsAnsweredBeforeAnyRefusal)
{
    for (const Arguments& arguments :
         {Arguments{"--help"}, Arguments{"-h"}, Arguments{"0", "1", "--help"}, Arguments{"7088", "0", "-h"},
          Arguments{"abc", "--help"}, Arguments{"--runs", "x", "-h"},
          Arguments{"7088", "100", "--bogus", "--help"}, Arguments{"1", "2", "3", "--help"},
          Arguments{"--help", "--"}}) {
        EXPECT_TRUE(std::holds_alternative<HelpAsked>(startUp(arguments))) << joined(arguments, " ");
    }
}

TEST(OddsStartUp, AfterTheOptionsEndHelpIsAnArgumentLikeAnyOther)
{
    const OddsStartUp read = startUp({"7088", "--", "--help"});
    ASSERT_TRUE(std::holds_alternative<ArgumentsRefused>(read));
    // std::get throws if the parser accepts these arguments, so the test also fails when "--help"
    // is no longer refused there.
    EXPECT_EQ(std::get<ArgumentsRefused>(read).reason,
              std::get<std::string>(parseCommandLine(Arguments{"7088", "--", "--help"}, 4)));
}

// The windows show the usage line only under arguments that do not read as a request.
TEST(OddsStartUp, RefusalsGiveTheReasonAndWhetherTheArgumentsRead)
{
    struct Case {
        Arguments arguments;
        bool unreadable;
    };
    // The first three rows fail while being read: a word for a number, a missing M, an option
    // without its value. The last two read as numbers, "-5" included, and only then are refused as
    // a request.
    for (const Case& c :
         {Case{{"abc", "100"}, true}, Case{{"7088"}, true}, Case{{"7088", "100", "--runs"}, true},
          Case{{"0", "100"}, false}, Case{{"7088", "-5"}, false}}) {
        SCOPED_TRACE(joined(c.arguments, " "));
        const OddsStartUp read = startUp(c.arguments);
        ASSERT_TRUE(std::holds_alternative<ArgumentsRefused>(read));
        const ArgumentsRefused& refused = std::get<ArgumentsRefused>(read);
        EXPECT_EQ(refused.unreadable, c.unreadable);
        const auto parsed = parseCommandLine(c.arguments, 4);
        // An unreadable line has its reason in the parser's string; a readable one parses to a
        // CommandLine, and the reason comes from checking its request.
        EXPECT_EQ(refused.reason, c.unreadable ? std::get<std::string>(parsed)
                                               : *refusalReason(std::get<CommandLine>(parsed).request));
    }
}

TEST(OddsStartUp, ArgumentsThatFitAskForTheirRuns)
{
    const Arguments arguments{"20000", "7", "--runs", "50", "--machine", "browser", "--format", "csv"};
    const OddsStartUp read = oddsStartUpFor(arguments, 3, kNamedMachines);
    ASSERT_TRUE(std::holds_alternative<RunsAsked>(read));
    const CommandLine& line = std::get<RunsAsked>(read).line;
    EXPECT_EQ(line.request.totalPersonTimes, 20000);
    EXPECT_EQ(line.request.personTimesPerBatch, 7);
    EXPECT_EQ(line.request.runs, 50);
    // No argument sets the threads, so the 3 passed in must arrive unchanged.
    EXPECT_EQ(line.request.threads, 3);
    EXPECT_EQ(line.request.machine, kBrowserMachine);
    EXPECT_EQ(line.form, OutputForm::Csv);
}

} // namespace
} // namespace zorvane
