/*
 * Feeds argument lists to parseCommandLine and checks both outcomes it can return: a filled
 * CommandLine or a message in Chinese. Two tables drive the checks, one of accepted lists with the
 * whole request expected from each, one of refused lists with a piece of the message expected.
 * Each table has its own fixture, and googletest runs the fixture's single test body once per row.
 * A last test stands apart from the tables and searches the help text for numbers built from the
 * engine's and the request's constants.
 */
#include "odds/command_line.h"

#include "odds/odds_plan.h"
#include "tests/odds/request_for.h"
#include "tests/support/joined.h"

#include <gtest/gtest.h>

#include <ostream>
#include <sstream>
#include <vector>

namespace zorvane {
namespace {

// Handed to the parser as the processor count, so results do not depend on the computer running
// the tests. Rows without --threads expect this value as their thread count; the row that gives
// --threads 1 can be told apart because 6 is not 1.
constexpr int kProcessors = 6;

struct GoodCase {
    // Views are enough here because the rows are written with string literals, which outlive the
    // copies googletest makes of a row. A row built from a temporary std::string would dangle.
    std::vector<std::string_view> arguments;
    OddsRequest request;
    OutputForm form;
};

// googletest finds this by argument-dependent lookup, so it has to stay in the namespace of
// GoodCase. Without it a failing row would be printed as raw bytes.
void PrintTo(const GoodCase& c, std::ostream* out)
{
    *out << "args " << joined(c.arguments, " ");
}

class GoodArgumentsTest : public ::testing::TestWithParam<GoodCase> {};

TEST_P(GoodArgumentsTest, FillTheRequest)
{
    const GoodCase& c = GetParam();
    const auto parsed = parseCommandLine(c.arguments, kProcessors);
    // The message is fetched only when the check fails, which is when the variant holds the
    // string. ASSERT rather than EXPECT leaves the test at that point, so the
    // std::get<CommandLine> below cannot throw.
    ASSERT_TRUE(std::holds_alternative<CommandLine>(parsed)) << std::get<std::string>(parsed);
    const CommandLine& line = std::get<CommandLine>(parsed);
    // Compared member by member so that a failure names the one that differs. A member added to
    // OddsRequest goes unchecked until it gets a line here.
    EXPECT_EQ(line.request.totalPersonTimes, c.request.totalPersonTimes);
    EXPECT_EQ(line.request.personTimesPerBatch, c.request.personTimesPerBatch);
    EXPECT_EQ(line.request.runs, c.request.runs);
    EXPECT_EQ(line.request.start, c.request.start);
    EXPECT_EQ(line.request.threads, c.request.threads);
    EXPECT_EQ(line.request.machine, c.request.machine);
    // The budget is optional: a row without --budget expects it empty, which is unequal to every
    // amount, zero included.
    EXPECT_EQ(line.request.budget, c.request.budget);
    EXPECT_EQ(line.request.pause, c.request.pause);
    EXPECT_EQ(line.form, c.form);
    EXPECT_FALSE(line.helpAsked);
}

// Expected times are in picoseconds whatever unit the option takes: a clock tick of 15.625 ms is
// 15'625'000'000, a purchase time of 7.001 ns is 7'001, a batch time of 0.5 µs is 500'000 and a
// pause of 2.5 s is 2'500'000'000'000. Likewise 5000 purchases per ms make 10^9 / 5000 = 200'000
// each. Rows are numbered by place in the test names, so inserting one renumbers those after it.
INSTANTIATE_TEST_SUITE_P(
    Table, GoodArgumentsTest,
    ::testing::Values(
        GoodCase{{"7088", "100"}, requestFor(7088, 100, 1000, 0, kProcessors), OutputForm::Table},
        GoodCase{
            {"1000000", "100", "--runs", "50", "--start", "4294967295", "--threads", "1", "--format", "csv"},
            requestFor(1000000, 100, 50, 4294967295u, 1),
            OutputForm::Csv},
        GoodCase{{"--format=json", "2147483647", "--runs=7", "1"},
                 requestFor(2147483647, 1, 7, 0, kProcessors),
                 OutputForm::Json},
        // Read here, refused later with the window's reason.
        GoodCase{{"0", "-5"}, requestFor(0, -5, 1000, 0, kProcessors), OutputForm::Table},
        GoodCase{{"--", "7088", "-5"}, requestFor(7088, -5, 1000, 0, kProcessors), OutputForm::Table},
        // Full-width digits and blanks around them, as the simulator's boxes take them.
        GoodCase{{"７０８８", " 100 ", "--runs", "＋２０"},
                 requestFor(7088, 100, 20, 0, kProcessors),
                 OutputForm::Table},
        GoodCase{{"7088", "1", "--budget", "20000", "--purchases-per-ms=5000"},
                 {7088, 1, 1000, 0, kProcessors, {kPicosecondsPerMillisecond, 200'000, 63 * 200'000}, 20000},
                 OutputForm::Table},
        // A machine by name, then by its parts; each option changes what came before it.
        GoodCase{{"7088", "1", "--machine", "linux"},
                 {7088, 1, 1000, 0, kProcessors, kLinuxMachine, std::nullopt},
                 OutputForm::Table},
        GoodCase{{"7088", "1", "--machine=linux", "--clock-tick", "15.625", "--batch-time", "０.５",
                  "--purchase-time", " 7.001 "},
                 {7088, 1, 1000, 0, kProcessors, {15'625'000'000, 7'001, 500'000}, std::nullopt},
                 OutputForm::Table},
        GoodCase{{"7088", "1", "--batch-time", "0", "--clock-tick", "1000", "--machine", "windows"},
                 {7088, 1, 1000, 0, kProcessors, kWindowsMachine, std::nullopt},
                 OutputForm::Table},
        GoodCase{
            {"7088", "1", "--clock-tick", ".001", "--purchase-time", "1000000", "--batch-time", "1000000."},
            {7088, 1, 1000, 0, kProcessors, {kLeastTick, kMostPurchaseTime, kMostBatchTime}, std::nullopt},
            OutputForm::Table},
        // A person's pause: one time, a range, none at all, the longest, in full-width too.
        GoodCase{{"7088", "1", "--pause", "2.5"},
                 {7088,
                  1,
                  1000,
                  0,
                  kProcessors,
                  kWindowsMachine,
                  std::nullopt,
                  {2'500'000'000'000, 2'500'000'000'000}},
                 OutputForm::Table},
        GoodCase{{"7088", "1", "--pause=0.1-10"},
                 {7088,
                  1,
                  1000,
                  0,
                  kProcessors,
                  kWindowsMachine,
                  std::nullopt,
                  {100'000'000'000, 10'000'000'000'000}},
                 OutputForm::Table},
        GoodCase{{"7088", "1", "--pause", "0"},
                 {7088, 1, 1000, 0, kProcessors, kWindowsMachine, std::nullopt, {0, 0}},
                 OutputForm::Table},
        GoodCase{
            {"7088", "1", "--pause", " ３－３６００ "},
            {7088, 1, 1000, 0, kProcessors, kWindowsMachine, std::nullopt, {3'000'000'000'000, kMostPause}},
            OutputForm::Table}));

struct BadCase {
    std::vector<std::string_view> arguments;
    // A fragment that must occur somewhere in the message, not the whole of it.
    const char* problem;
};

// Arguments are joined by blanks, so the row {"7088", "1 00"} prints just as three separate
// arguments would.
void PrintTo(const BadCase& c, std::ostream* out)
{
    *out << "args " << joined(c.arguments, " ");
}

class BadArgumentsTest : public ::testing::TestWithParam<BadCase> {};

TEST_P(BadArgumentsTest, SayWhatIsWrong)
{
    const BadCase& c = GetParam();
    const auto parsed = parseCommandLine(c.arguments, kProcessors);
    ASSERT_TRUE(std::holds_alternative<std::string>(parsed));
    // A fragment that only quotes the argument proves that the message cites it, not which option
    // it complains about; rows that care about this spell out the option's name or range.
    EXPECT_NE(std::get<std::string>(parsed).find(c.problem), std::string::npos)
        << std::get<std::string>(parsed);
}

// Several rows sit just past a limit that the other table accepts: start 4294967296 is one above
// the largest, and a tick of 1000.000000001 ms is one picosecond too long. Others are refused for
// their form, not their size: 1e3 would equal the permitted 1000, and -0 fails although 0 is a
// valid batch time.
INSTANTIATE_TEST_SUITE_P(
    Table, BadArgumentsTest,
    ::testing::Values(
        BadCase{{}, "缺少 N"}, BadCase{{"7088"}, "缺少 M"}, BadCase{{"7088", "100", "5"}, "多余的参数“5”"},
        BadCase{{"abc", "100"}, "“abc”"}, BadCase{{"7088", "1e2"}, "“1e2”"},
        BadCase{{"2147483648", "1"}, "“2147483648”"}, BadCase{{"7088", ""}, "“”"},
        BadCase{{"7088", "100", "--runs", "0"}, "自动买的次数"},
        BadCase{{"7088", "100", "--runs", "-3"}, "“-3”"},
        BadCase{{"7088", "100", "--start", "4294967296"}, "起始时钟"},
        BadCase{{"7088", "100", "--threads", "0"}, "线程数"},
        BadCase{{"7088", "100", "--format", "xml"}, "“xml”"}, BadCase{{"7088", "100", "--runs"}, "缺少值"},
        BadCase{{"7088", "100", "--speed", "3"}, "未知的选项“--speed”"},
        // Unknown even when nothing follows it, or when it has one dash.
        BadCase{{"7088", "100", "--speed"}, "未知的选项“--speed”"},
        BadCase{{"-x", "7088", "100"}, "未知的选项“-x”"},
        BadCase{{"7088", "100", "--purchases-per-ms", "0"}, "每毫秒购买次数应为 1 到 1000000000"},
        BadCase{{"7088", "1", "--machine", "mac"}, "机器应为 windows、linux、browser 之一，而不是“mac”"},
        BadCase{{"7088", "1", "--machine", "Windows"}, "“Windows”"},
        BadCase{{"7088", "1", "--clock-tick", "0"}, "时钟一跳应为 0.001 到 1000 毫秒之间的数，而不是“0”"},
        BadCase{{"7088", "1", "--clock-tick", "-4"}, "“-4”"},
        BadCase{{"7088", "1", "--clock-tick", "1000.000000001"}, "“1000.000000001”"},
        BadCase{{"7088", "1", "--clock-tick", "0.0000000001"}, "“0.0000000001”"},
        BadCase{{"7088", "1", "--clock-tick", "99999999999999999999999"}, "时钟一跳应为"},
        BadCase{{"7088", "1", "--clock-tick", "1e3"}, "“1e3”"},
        BadCase{{"7088", "1", "--clock-tick", "."}, "“.”"},
        BadCase{{"7088", "1", "--clock-tick", "1.2.3"}, "“1.2.3”"},
        BadCase{{"7088", "1", "--purchase-time", "0"}, "每次购买的用时应为 0.001 到 1000000 纳秒之间的数"},
        BadCase{{"7088", "1", "--purchase-time", "abc"}, "“abc”"},
        BadCase{{"7088", "1", "--batch-time", "1000001"}, "每批的其余用时应为 0 到 1000000 微秒之间的数"},
        BadCase{{"7088", "1", "--batch-time", "-0"}, "“-0”"},
        BadCase{{"7088", "100", "--budget", "-1"}, "预算（元）应为 0 到"},
        BadCase{{"7088", "--", "--runs"}, "M（一次买几人次）应为 1 到 2147483647 之间的整数，而不是“--runs”"},
        BadCase{{"7088", "1 00"}, "“1 00”"},
        // A pause with letters, below zero, backwards, absurdly long, or half a range.
        BadCase{{"7088", "1", "--pause", "abc"},
                "中奖后停顿应为 0 到 3600 秒之间的数，或 1-5 这样的范围（起点不大于终点），而不是“abc”"},
        BadCase{{"7088", "1", "--pause", "-1"}, "“-1”"}, BadCase{{"7088", "1", "--pause", "5-1"}, "“5-1”"},
        BadCase{{"7088", "1", "--pause", "3600.001"}, "“3600.001”"},
        BadCase{{"7088", "1", "--pause", "1e9"}, "“1e9”"}, BadCase{{"7088", "1", "--pause", "1-"}, "“1-”"},
        BadCase{{"7088", "1", "--pause", "1-2-3"}, "“1-2-3”"}));

// The help describes the engine's groups and the request's defaults in numbers of their own; a
// change to either must show in it.
TEST(Help, SaysTheEnginesGroupsAndTheDefaults)
{
    // The wording around each number is repeated here, so rephrasing the help means editing these
    // entries too. The pause entry is plain text, so a new default pause has to be carried over by
    // hand.
    const std::string said[] = {
        "每 " + std::to_string(OddsPlan::kRunsPerGroup) + " 次为一组",
        "步长 " + std::to_string(OddsPlan::kGroupStride) + " 毫秒（模 2^32）",
        "每种自动买各几次（默认 " + std::to_string(OddsRequest{}.runs) + "）",
        "散布的起点（默认 " + std::to_string(OddsRequest{}.start) + "）",
        "停顿的秒数（默认 1-5）",
        "每 " + std::to_string(OddsPlan::kGridRunsPerGroup) + " 次为一组",
        "windows（默认，" + machineText(kDefaultMachine) + "）",
    };
    // EXPECT keeps the loop going, so one run reports every entry the help lacks.
    for (const std::string& text : said)
        EXPECT_NE(kHelpText.find(text), std::string::npos) << text << " in\n" << kHelpText;
}

} // namespace
} // namespace zorvane
