#include "command_line.h"
#include "joined.h"
#include "odds_command.h"
#include "simulator.h"

#include <gtest/gtest.h>

#include <ostream>
#include <sstream>
#include <vector>

namespace zorvane {
namespace {

constexpr int kProcessors = 6;

struct GoodCase {
    std::vector<std::string_view> arguments;
    OddsRequest request;
    OutputForm form;
};

void PrintTo(const GoodCase& c, std::ostream* out) { *out << "args " << joined(c.arguments, " "); }

class GoodArgumentsTest : public ::testing::TestWithParam<GoodCase> {};

TEST_P(GoodArgumentsTest, FillTheRequest)
{
    const GoodCase& c = GetParam();
    const auto parsed = parseCommandLine(c.arguments, kProcessors);
    ASSERT_TRUE(std::holds_alternative<CommandLine>(parsed)) << std::get<std::string>(parsed);
    const CommandLine& line = std::get<CommandLine>(parsed);
    EXPECT_EQ(line.request.totalPersonTimes, c.request.totalPersonTimes);
    EXPECT_EQ(line.request.personTimesPerBatch, c.request.personTimesPerBatch);
    EXPECT_EQ(line.request.runs, c.request.runs);
    EXPECT_EQ(line.request.start, c.request.start);
    EXPECT_EQ(line.request.threads, c.request.threads);
    EXPECT_EQ(line.form, c.form);
    EXPECT_FALSE(line.helpAsked);
}

INSTANTIATE_TEST_SUITE_P(
    Table, GoodArgumentsTest,
    ::testing::Values(
        GoodCase{{"7088", "100"}, {7088, 100, 1000, 0, kProcessors}, OutputForm::Table},
        GoodCase{{"1000000", "100", "--runs", "50", "--start", "4294967295", "--threads", "1", "--format", "csv"},
                 {1000000, 100, 50, 4294967295u, 1},
                 OutputForm::Csv},
        GoodCase{{"--format=json", "2147483647", "--runs=7", "1"}, {2147483647, 1, 7, 0, kProcessors}, OutputForm::Json},
        // Read here, refused later with the window's reason.
        GoodCase{{"0", "-5"}, {0, -5, 1000, 0, kProcessors}, OutputForm::Table}));

struct BadCase {
    std::vector<std::string_view> arguments;
    const char* problem;
};

void PrintTo(const BadCase& c, std::ostream* out) { *out << "args " << joined(c.arguments, " "); }

class BadArgumentsTest : public ::testing::TestWithParam<BadCase> {};

TEST_P(BadArgumentsTest, SayWhatIsWrong)
{
    const BadCase& c = GetParam();
    const auto parsed = parseCommandLine(c.arguments, kProcessors);
    ASSERT_TRUE(std::holds_alternative<std::string>(parsed));
    EXPECT_NE(std::get<std::string>(parsed).find(c.problem), std::string::npos) << std::get<std::string>(parsed);
}

INSTANTIATE_TEST_SUITE_P(
    Table, BadArgumentsTest,
    ::testing::Values(BadCase{{}, "缺少 N"}, BadCase{{"7088"}, "缺少 M"},
                      BadCase{{"7088", "100", "5"}, "多余的参数“5”"},
                      BadCase{{"abc", "100"}, "“abc”"}, BadCase{{"7088", "1e2"}, "“1e2”"},
                      BadCase{{"2147483648", "1"}, "“2147483648”"}, BadCase{{"7088", ""}, "“”"},
                      BadCase{{"7088", "100", "--runs", "0"}, "自动买的次数"},
                      BadCase{{"7088", "100", "--runs", "-3"}, "“-3”"},
                      BadCase{{"7088", "100", "--start", "4294967296"}, "起始时钟"},
                      BadCase{{"7088", "100", "--threads", "0"}, "线程数"},
                      BadCase{{"7088", "100", "--format", "xml"}, "“xml”"},
                      BadCase{{"7088", "100", "--runs"}, "缺少值"},
                      BadCase{{"7088", "100", "--speed", "3"}, "未知的选项“--speed”"}));

struct CommandResult {
    int status;
    std::string out;
    std::string err;
};

CommandResult runCommand(std::vector<std::string_view> arguments, bool interrupted = false)
{
    std::ostringstream out;
    std::ostringstream err;
    const std::atomic<bool> interruption{interrupted};
    const int status = runOddsCommand(arguments, out, err, interruption);
    return {status, out.str(), err.str()};
}

TEST(OddsCommand, BadArgumentsGiveTheReasonTheUsageAndAStatus)
{
    for (const std::vector<std::string_view>& arguments :
         {std::vector<std::string_view>{"x", "1"}, std::vector<std::string_view>{"0", "100"}}) {
        const CommandResult result = runCommand(arguments);
        EXPECT_EQ(result.status, 2);
        EXPECT_TRUE(result.out.empty());
        EXPECT_NE(result.err.find(kUsageLine), std::string::npos);
    }
    EXPECT_NE(runCommand({"0", "100"}).err.find(kAutoBuyRefusedText), std::string::npos);
}

TEST(OddsCommand, PrintsEachFormWithTheSameFigures)
{
    const std::vector<std::string_view> request{"7088", "100", "--runs", "20", "--start", "5"};
    auto withForm = [&](std::string_view form) {
        std::vector<std::string_view> arguments = request;
        arguments.insert(arguments.end(), {"--format", form});
        const CommandResult result = runCommand(arguments);
        EXPECT_EQ(result.status, 0) << result.err;
        return result.out;
    };
    const std::string table = withForm("table");
    const std::string csv = withForm("csv");
    const std::string json = withForm("json");
    EXPECT_EQ(runCommand(request).out, table);

    for (const char* label : {"Zorvane 抽签", "公平抽签", "平均批数", "99%花费（元）", "平均花费之比", "中奖前的批数"})
        EXPECT_NE(table.find(label), std::string::npos) << label;
    EXPECT_NE(table.find("7,088"), std::string::npos) << "the fair mean cost";

    EXPECT_EQ(csv.substr(0, csv.find('\n')), "statistic,zorvane,fair");
    for (const char* line : {"\nruns_finished,20,\n", "\npartial,false,\n", "\nmean_yuan,", ",7088\n"})
        EXPECT_NE(csv.find(line), std::string::npos) << line;

    for (const char* member : {"\"runs_finished\": 20", "\"partial\": false", "\"mean_yuan\": 7088,",
                               "\"histogram\": [\n    {\"first_batch\": 1,"})
        EXPECT_NE(json.find(member), std::string::npos) << member;
    // The window's mean cost is the same figure in both forms for scripts.
    const std::size_t csvMean = csv.find("\nmean_yuan,") + 11;
    const std::string mean = csv.substr(csvMean, csv.find(',', csvMean) - csvMean);
    EXPECT_NE(json.find("\"mean_yuan\": " + mean + ","), std::string::npos) << mean;
}

TEST(OddsCommand, InterruptedRunsArePrintedAsPartial)
{
    const CommandResult table = runCommand({"1000000", "100", "--runs", "1000000"}, true);
    EXPECT_EQ(table.status, 130);
    EXPECT_NE(table.out.find("部分结果"), std::string::npos);
    const CommandResult json = runCommand({"1000000", "100", "--runs", "1000000", "--format", "json"}, true);
    EXPECT_NE(json.out.find("\"partial\": true"), std::string::npos);
}

TEST(OddsCommand, HelpNeedsNoNumbers)
{
    const CommandResult result = runCommand({"--help"});
    EXPECT_EQ(result.status, 0);
    EXPECT_EQ(result.out.rfind(kUsageLine, 0), 0u);
}

} // namespace
} // namespace zorvane
