#include "odds_cli/odds_command.h"

#include "odds/command_line.h"
#include "odds/report_csv.h"
#include "simulation/simulator.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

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

CommandResult runCommand(std::vector<std::string_view> arguments, bool interrupted = false,
                         OutputSettings settings = {})
{
    std::ostringstream out;
    std::ostringstream err;
    const std::atomic<bool> interruption{interrupted};
    const int status = runOddsCommand(arguments, out, err, settings, interruption);
    return {status, out.str(), err.str()};
}

TEST(OddsCommand, BadArgumentsGiveTheReasonTheUsageAndAStatus)
{
    for (const std::vector<std::string_view>& arguments :
         {std::vector<std::string_view>{"x", "1"}, std::vector<std::string_view>{"0", "100"},
          std::vector<std::string_view>{"7088", "1", "--machine", "amiga"},
          std::vector<std::string_view>{"7088", "1", "--clock-tick", "0"}}) {
        const CommandResult result = runCommand(arguments);
        EXPECT_EQ(result.status, 2);
        EXPECT_TRUE(result.out.empty());
        EXPECT_NE(result.err.find(kUsageLine), std::string::npos);
    }
    EXPECT_NE(runCommand({"0", "100"}).err.find(kAutoBuyRefusedText), std::string::npos);
}

// The machines --machine names come from the program, which gives Linux's the system's own tick.
TEST(OddsCommand, MachinesByTheNamesTheProgramGives)
{
    const NamedMachine slow[] = {{"slow", {kMostTick, kMostPurchaseTime, kMostBatchTime}}};
    const auto caption = [&](std::vector<std::string_view> arguments) {
        const CommandResult result = runCommand(arguments, false, {.machines = slow});
        const std::size_t line = result.out.find("N = 7088");
        return line == std::string::npos ? result.err
                                         : result.out.substr(line, result.out.find('\n', line) - line);
    };
    EXPECT_EQ(caption({"7088", "100", "--runs", "2", "--machine", "slow"}),
              "N = 7088，M = 100，自动买 2 次，起始时钟 0 毫秒，时钟每 1000 毫秒一跳，每次购买 1000000 "
              "纳秒，每批另需 "
              "1000000 微秒");
    EXPECT_NE(caption({"7088", "100", "--machine", "windows"}).find("机器应为 slow 之一，而不是“windows”"),
              std::string::npos);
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

    EXPECT_EQ(table.rfind("结论：\n  Zorvane 抽签平均花 ", 0), 0u) << "the verdict comes first";
    for (const char* label : {"Zorvane 抽签", "公平抽签", "95% 区间", "平均批数", "99%花费（元）",
                              "平均花费之比", "全价 7088 元内中奖的机会", "中奖前的批数", "多于 "})
        EXPECT_NE(table.find(label), std::string::npos) << label;

    EXPECT_EQ(csv.substr(0, csv.find('\n')), "statistic,zorvane,zorvane_low_95,zorvane_high_95,fair");
    EXPECT_EQ(csv.find("\nverdict,\"Zorvane 抽签平均花 "), csv.find('\n'));
    for (const char* line : {"\nruns_finished,20,,,\n", "\npartial,false,,,\n", "\ngroups,1,,,\n",
                             "\nmean_yuan,", ",7088\n", "\nclock_tick_ps,15625000000,,,\n"})
        EXPECT_NE(csv.find(line), std::string::npos) << line;

    const auto parsed = nlohmann::json::parse(json);
    EXPECT_EQ(parsed["runs_finished"], 20);
    EXPECT_EQ(parsed["batch_time_ps"], kDefaultMachine.batchPicoseconds);
    EXPECT_EQ(parsed["partial"], false);
    EXPECT_EQ(parsed["fair"]["mean_yuan"], 7088);
    EXPECT_TRUE(parsed["zorvane_95"]["mean_yuan"].is_null()) << "one group gives no interval";
    EXPECT_EQ(parsed["verdict"][0].get<std::string>().rfind("Zorvane 抽签平均花 ", 0), 0u);
    EXPECT_EQ(parsed["histogram"][0]["first_batch"], 1);
    EXPECT_TRUE(parsed["histogram"].back()["last_batch"].is_null()) << "the open bin";
    // Zorvane's mean cost is the same double in both forms for scripts.
    const std::size_t csvMean = csv.find("\nmean_yuan,") + 11;
    const double csvMeanYuan = std::stod(csv.substr(csvMean, csv.find(',', csvMean) - csvMean));
    EXPECT_EQ(parsed["zorvane"]["mean_yuan"].get<double>(), csvMeanYuan);
}

TEST(OddsCommand, InterruptedRunsArePrintedAsPartial)
{
    const CommandResult table = runCommand({"1000000", "100", "--runs", "1000000"}, true);
    EXPECT_EQ(table.status, 130);
    EXPECT_NE(table.out.find("部分结果"), std::string::npos);
    const CommandResult json = runCommand({"1000000", "100", "--runs", "1000000", "--format", "json"}, true);
    EXPECT_NE(json.out.find("\"partial\": true"), std::string::npos);
}

// Tiny figures keep their digits in the forms for scripts: a ratio of about 1e-5 once printed as
// 0.0000, and intervals come in every form once there are two groups.
TEST(OddsCommand, FilesKeepFullPrecisionAndIntervals)
{
    const CommandResult json =
        runCommand({"2147483647", "1", "--runs", "200", "--format", "json", "--budget", "30000"});
    ASSERT_EQ(json.status, 0) << json.err;
    const auto parsed = nlohmann::json::parse(json.out);
    const double ratio = parsed["mean_cost_ratio"].get<double>();
    EXPECT_GT(ratio, 1e-6);
    EXPECT_LT(ratio, 1e-4);
    EXPECT_DOUBLE_EQ(ratio, parsed["zorvane"]["mean_yuan"].get<double>() / 2147483647.0);
    const auto interval = parsed["zorvane_95"]["mean_cost_ratio"];
    ASSERT_TRUE(interval.is_array());
    EXPECT_LT(interval[0].get<double>(), ratio);
    EXPECT_GT(interval[1].get<double>(), ratio);
    EXPECT_EQ(parsed["chance_within_budget"]["yuan"], 30000);
    EXPECT_TRUE(parsed["chance_within_budget"]["zorvane_95"].is_array());

    const CommandResult csv = runCommand({"2147483647", "1", "--runs", "200", "--format", "csv"});
    const std::size_t at = csv.out.find("\nmean_cost_ratio,") + 17;
    EXPECT_DOUBLE_EQ(std::stod(csv.out.substr(at, csv.out.find(',', at) - at)), ratio);
}

TEST(OddsCommand, CsvForSpreadsheetsStartsWithAByteOrderMark)
{
    const std::vector<std::string_view> arguments{"7088", "100", "--runs", "20", "--format", "csv"};
    const std::string plain = runCommand(arguments).out;
    const std::string marked = runCommand(arguments, false, {.csvByteOrderMark = true}).out;
    EXPECT_EQ(marked, kUtf8ByteOrderMark + plain);
    EXPECT_EQ(runCommand({"7088", "100", "--runs", "20"}, false, {.csvByteOrderMark = true}).out,
              runCommand({"7088", "100", "--runs", "20"}).out)
        << "only a CSV gets the mark";
}

TEST(OddsCommand, HelpNeedsNoNumbers)
{
    const CommandResult result = runCommand({"--help"});
    EXPECT_EQ(result.status, 0);
    EXPECT_EQ(result.out.rfind(kUsageLine, 0), 0u);
    for (const char* term : {"  N ", "  M ", "  批 ", "  公平抽签 ", "  起始时钟 ", "--budget", "--machine",
                             "--clock-tick", "--purchases-per-ms", "  -- "})
        EXPECT_NE(result.out.find(term), std::string::npos) << term;
}

// Help comes first however the arguments around it fail, as in both windows and the page.
TEST(OddsCommand, HelpAnswersBeforeAnyRefusal)
{
    const CommandResult help = runCommand({"--help"});
    for (const std::vector<std::string_view>& arguments :
         {std::vector<std::string_view>{"0", "1", "--help"}, std::vector<std::string_view>{"abc", "-h"},
          std::vector<std::string_view>{"7088", "100", "--runs", "x", "--help"}}) {
        const CommandResult result = runCommand(arguments);
        EXPECT_EQ(result.status, 0) << arguments.front();
        EXPECT_EQ(result.out, help.out) << arguments.front();
        EXPECT_EQ(result.err, "") << arguments.front();
    }
}

} // namespace
} // namespace zorvane
