#include "odds_cli/odds_command.h"

#include "odds/command_line.h"
#include "simulation/simulator.h"

#include <gtest/gtest.h>

#include <atomic>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

namespace zorvane {
namespace {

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

    for (const char* label :
         {"Zorvane 抽签", "公平抽签", "平均批数", "99%花费（元）", "平均花费之比", "中奖前的批数"})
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
