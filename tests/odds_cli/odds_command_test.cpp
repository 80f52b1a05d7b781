/*
 * Runs the odds command inside the test process, with string streams where the terminal would be,
 * and judges it by its exit status and the text on each stream. Arguments go through runCommand
 * into runOddsCommand, and the tests then search the table, cut values out of the CSV or parse the
 * JSON. Many checks compare the output of separate runs, so they hold only while equal arguments
 * give equal figures. The tests share no state, and each can run alone.
 */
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

// What one call left behind: status is 0 for an answer, 2 for refused arguments and 130 for an
// interrupted run, and the two texts are kept apart so a test can tell which stream was used.
struct CommandResult {
    int status;
    std::string out;
    std::string err;
};

// The interruption flag is set before the command starts and does not change during the call, so
// an interrupted case depends on no timing.
CommandResult runCommand(std::vector<std::string_view> arguments, bool interrupted = false,
                         OutputSettings settings = {})
{
    std::ostringstream out;
    std::ostringstream err;
    const std::atomic<bool> interruption{interrupted};
    const int status = runOddsCommand(arguments, out, err, settings, interruption);
    return {status, out.str(), err.str()};
}

// Each case fails for a different reason: a word for N, an N of zero, a machine name not on the
// list, and a clock tick of zero.
TEST(OddsCommand, BadArgumentsGiveTheReasonTheUsageAndAStatus)
{
    for (const std::vector<std::string_view>& arguments :
         {std::vector<std::string_view>{"x", "1"}, std::vector<std::string_view>{"0", "100"},
          std::vector<std::string_view>{"7088", "1", "--machine", "amiga"},
          std::vector<std::string_view>{"7088", "1", "--clock-tick", "0"}}) {
        const CommandResult result = runCommand(arguments);
        // A refusal goes to the error stream alone, so a script that reads the output gets nothing
        // it could take for figures.
        EXPECT_EQ(result.status, 2);
        EXPECT_TRUE(result.out.empty());
        EXPECT_NE(result.err.find(kUsageLine), std::string::npos);
    }
    // The loop looks only for the usage line, which every refusal shares; this checks that the
    // reason itself is printed too, for the N of zero.
    EXPECT_NE(runCommand({"0", "100"}).err.find(kAutoBuyRefusedText), std::string::npos);
}

// The machines --machine names come from the program, which gives Linux's the system's own tick.
TEST(OddsCommand, MachinesByTheNamesTheProgramGives)
{
    // A machine at the upper limits of tick, purchase and batch time, so the caption below also
    // shows how the largest values are written: 1000 ms, 1000000 ns and 1000000 µs.
    const NamedMachine slow[] = {{"slow", {kMostTick, kMostPurchaseTime, kMostBatchTime}}};
    // Gives the caption line, from "N = 7088" up to its line break, or the error text when no such
    // line was printed. One helper thus serves both the accepted and the refused request.
    const auto caption = [&](std::vector<std::string_view> arguments) {
        const CommandResult result = runCommand(arguments, false, {.machines = slow});
        const std::size_t line = result.out.find("N = 7088");
        return line == std::string::npos ? result.err
                                         : result.out.substr(line, result.out.find('\n', line) - line);
    };
    EXPECT_EQ(caption({"7088", "100", "--runs", "2", "--machine", "slow"}),
              "N = 7088，M = 100，每种自动买 2 次，起始时钟 0 毫秒，中奖后停顿 1–5 秒，时钟每 1000 "
              "毫秒一跳，每次购买 "
              "1000000 "
              "纳秒，每批另需 "
              "1000000 微秒");
    // The list in the settings is the whole choice: with only "slow" in it, "windows" is refused
    // and the message names what is on offer.
    EXPECT_NE(caption({"7088", "100", "--machine", "windows"}).find("机器应为 slow 之一，而不是“windows”"),
              std::string::npos);
}

// The three forms come from three separate runs of one request, so equal figures also show that a
// run repeats exactly.
TEST(OddsCommand, PrintsEachFormWithTheSameFigures)
{
    const std::vector<std::string_view> request{"7088", "100", "--runs", "20", "--start", "5"};
    // Works on a copy of the request, so each form gets its own --format and none left over from
    // the call before.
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
    // Without --format the command prints the table.
    EXPECT_EQ(runCommand(request).out, table);

    // One group of runs after a win gives no interval, so the verdict cannot tell the kinds apart and
    // speaks of the runs after a win first.
    EXPECT_EQ(table.rfind("结论：\n  中奖后过几秒再自动买，平均花 ", 0), 0u) << "the verdict comes first";
    for (const char* label : {"中奖后再自动买", "第一次自动买", "公平抽签", "95% 区间", "平均批数",
                              "99%花费（元）", "平均花费之比", "全价 7088 元内中奖的机会",
                              "中奖后再自动买：中奖前的批数", "多于 ", "中奖后停顿 1–5 秒"})
        EXPECT_NE(table.find(label), std::string::npos) << label;

    // Five columns, so a row with a single figure ends in three empty cells, as
    // "runs_finished,20,,," does below.
    EXPECT_EQ(csv.substr(0, csv.find('\n')), "statistic,zorvane,zorvane_low_95,zorvane_high_95,fair");
    // The first line break ends the heading, so a match at that same position means the verdict is
    // the very next row.
    EXPECT_EQ(csv.find("\nverdict,\"中奖后过几秒再自动买，平均花 "), csv.find('\n'));
    // The tick of 15625000000 ps is 15.625 ms, and the pause of 1 to 5 seconds becomes 1000 and
    // 5000 ms. The bare ",7088" before a line break is a last cell, the fair draw's column.
    for (const char* line :
         {"\nruns_finished,20,,,\n", "\nfirst_run_runs_finished,20,,,\n", "\npartial,false,,,\n",
          "\ngroups,1,,,\n", "\nmean_yuan,", ",7088\n", "\nclock_tick_ps,15625000000,,,\n",
          "\npause_shortest_ms,1000,,,\n", "\npause_longest_ms,5000,,,\n"})
        EXPECT_NE(csv.find(line), std::string::npos) << line;

    const auto parsed = nlohmann::json::parse(json);
    EXPECT_EQ(parsed["runs_finished"], 20);
    EXPECT_EQ(parsed["first_run_runs_finished"], 20);
    EXPECT_EQ(parsed["batch_time_ps"], kDefaultMachine.batchPicoseconds);
    EXPECT_EQ(parsed["pause_ms"], nlohmann::json::array({1000, 5000}));
    EXPECT_EQ(parsed["partial"], false);
    EXPECT_EQ(parsed["fair"]["mean_yuan"], 7088);
    // Runs after a win count by group and the twenty of them make one group, while first runs
    // count singly; so only the first runs have an interval here.
    EXPECT_TRUE(parsed["zorvane_95"]["mean_yuan"].is_null()) << "one group gives no interval";
    EXPECT_TRUE(parsed["after_a_win_95"]["mean_yuan"].is_null());
    EXPECT_TRUE(parsed["first_run_95"]["mean_yuan"].is_array()) << "twenty first runs are twenty apart";
    EXPECT_EQ(parsed["verdict"][0].get<std::string>().rfind("中奖后过几秒再自动买，平均花 ", 0), 0u);
    EXPECT_EQ(parsed["histogram"][0]["first_batch"], 1);
    EXPECT_TRUE(parsed["histogram"].back()["last_batch"].is_null()) << "the open bin";
    // Each kind's mean cost is the same double in both forms for scripts, and the figures without a
    // kind's name are the runs after a win.
    const auto csvValue = [&](const std::string& key) {
        // The line break before the key keeps "mean_yuan" from matching inside
        // "after_a_win_mean_yuan". The value starts after the break, the key and the comma: 9 + 2
        // = 11 characters on for "mean_yuan".
        const std::size_t at = csv.find("\n" + key + ",") + key.size() + 2;
        return std::stod(csv.substr(at, csv.find(',', at) - at));
    };
    // Compared exactly, without a tolerance, so both forms must write enough digits for the double
    // to be read back unchanged.
    EXPECT_EQ(parsed["zorvane"]["mean_yuan"].get<double>(), csvValue("mean_yuan"));
    EXPECT_EQ(parsed["after_a_win"]["mean_yuan"].get<double>(), csvValue("after_a_win_mean_yuan"));
    EXPECT_EQ(parsed["first_run"]["mean_yuan"].get<double>(), csvValue("first_run_mean_yuan"));
    EXPECT_EQ(parsed["first_run"]["mean_cost_ratio"].get<double>(), csvValue("first_run_mean_cost_ratio"));
    EXPECT_EQ(parsed["chance_within_full_price"]["first_run"].get<double>(),
              csvValue("first_run_chance_within_full_price"));
    EXPECT_EQ(parsed["after_a_win"]["mean_yuan"], parsed["zorvane"]["mean_yuan"]);
    EXPECT_EQ(parsed["mean_cost_ratio"], parsed["after_a_win"]["mean_cost_ratio"]);
    // Guards the comparisons above: they would also pass if one kind's figures were printed under
    // both names.
    EXPECT_NE(parsed["first_run"]["mean_yuan"], parsed["after_a_win"]["mean_yuan"]);
}

// The pause as typed, in milliseconds for scripts (the shortest text that reads back) and in seconds
// for people.
TEST(OddsCommand, EachFormGivesThePause)
{
    // A single number stands for both ends of the range: "0.0001" seconds gives 0.1 ms as shortest
    // and as longest, and the caption then shows one number instead of a range.
    const struct {
        const char* typed;
        nlohmann::json milliseconds;
        const char* csvRows;
        const char* caption;
    } cases[] = {
        {"0.1-2.5",
         {100, 2500},
         "\npause_shortest_ms,100,,,\npause_longest_ms,2500,,,\n",
         "，中奖后停顿 0.1–2.5 秒，"},
        {"0.0001",
         {0.1, 0.1},
         "\npause_shortest_ms,0.1,,,\npause_longest_ms,0.1,,,\n",
         "，中奖后停顿 0.0001 秒，"},
        {"0", {0, 0}, "\npause_shortest_ms,0,,,\npause_longest_ms,0,,,\n", "，中奖后停顿 0 秒，"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        const std::vector<std::string_view> request{"7088", "100", "--runs", "20", "--pause", c.typed};
        auto withForm = [&](std::string_view form) {
            std::vector<std::string_view> arguments = request;
            arguments.insert(arguments.end(), {"--format", form});
            return runCommand(arguments).out;
        };
        // The JSON library compares numbers by value across integer and floating types, so 100
        // matches whether it was written as 100 or 100.0.
        EXPECT_EQ(nlohmann::json::parse(withForm("json"))["pause_ms"], c.milliseconds);
        EXPECT_NE(withForm("csv").find(c.csvRows), std::string::npos);
        EXPECT_NE(withForm("table").find(c.caption), std::string::npos);
    }
}

// Where the machine matters, every machine of the grid gives both kinds, the same in both files.
TEST(OddsCommand, FilesGiveBothKindsOnEveryMachineOfTheGrid)
{
    // One purchase a batch is far below the limit from which the machine stops mattering, so the
    // report carries a grid.
    const std::vector<std::string_view> request{"7088", "1", "--runs", "40"};
    std::vector<std::string_view> json = request;
    json.insert(json.end(), {"--format", "json"});
    std::vector<std::string_view> csv = request;
    csv.insert(csv.end(), {"--format", "csv"});
    const auto machines = nlohmann::json::parse(runCommand(json).out)["machines"];
    const std::string csvText = runCommand(csv).out;
    // Ends the test on a wrong count, because the loop below would pass without checking anything
    // if the list were empty.
    ASSERT_EQ(machines.size(), 12u);
    for (const auto& machine : machines) {
        // Rebuilds the ending of the CSV's row names from the JSON's whole picoseconds: a tick of
        // 15.625 ms with batches of 100 µs gives "tick_15625000000ps_batch_100000000ps".
        const std::string name = "tick_" + std::to_string(machine["clock_tick_ps"].get<std::uint64_t>())
                                 + "ps_batch_" + std::to_string(machine["batch_time_ps"].get<std::uint64_t>())
                                 + "ps";
        SCOPED_TRACE(name);
        ASSERT_TRUE(machine["first_run_mean_cost_ratio"].is_number());
        ASSERT_TRUE(machine["first_run_mean_cost_ratio_95"].is_array());
        EXPECT_GT(machine["first_run_runs_finished"].get<int>(), 0);
        const auto inCsv = [&](const std::string& key) {
            // The leading line break again matters: without it "mean_cost_ratio_" would be found
            // inside "first_run_mean_cost_ratio_" and the wrong kind compared.
            const std::size_t at = csvText.find("\n" + key + ",");
            EXPECT_NE(at, std::string::npos) << key;
            const std::size_t value = at + key.size() + 2;
            return std::stod(csvText.substr(value, csvText.find(',', value) - value));
        };
        EXPECT_EQ(machine["first_run_mean_cost_ratio"].get<double>(),
                  inCsv("first_run_mean_cost_ratio_" + name));
        EXPECT_EQ(machine["mean_cost_ratio"].get<double>(), inCsv("mean_cost_ratio_" + name));
    }
}

// The request is far too large to finish in a test, so it ends quickly only because the flag is
// already set. Status 130 follows the shell's custom for Ctrl+C, 128 plus signal number 2.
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
    // The largest N an int holds, bought one at a time, makes the ratio tiny: the bounds of 1e-6
    // and 1e-4 below correspond to a mean cost between about 2,147 and 214,748 yuan.
    const CommandResult json =
        runCommand({"2147483647", "1", "--runs", "200", "--format", "json", "--budget", "30000"});
    ASSERT_EQ(json.status, 0) << json.err;
    const auto parsed = nlohmann::json::parse(json.out);
    const double ratio = parsed["mean_cost_ratio"].get<double>();
    EXPECT_GT(ratio, 1e-6);
    EXPECT_LT(ratio, 1e-4);
    // The ratio is the mean cost over the full price of N yuan. EXPECT_DOUBLE_EQ leaves room for
    // the last bits the division may round.
    EXPECT_DOUBLE_EQ(ratio, parsed["zorvane"]["mean_yuan"].get<double>() / 2147483647.0);
    const auto interval = parsed["zorvane_95"]["mean_cost_ratio"];
    ASSERT_TRUE(interval.is_array());
    EXPECT_LT(interval[0].get<double>(), ratio);
    EXPECT_GT(interval[1].get<double>(), ratio);
    EXPECT_EQ(parsed["chance_within_budget"]["yuan"], 30000);
    EXPECT_TRUE(parsed["chance_within_budget"]["zorvane_95"].is_array());

    // Runs again without the budget and expects the same ratio, so asking about a budget must not
    // change what is drawn.
    const CommandResult csv = runCommand({"2147483647", "1", "--runs", "200", "--format", "csv"});
    // The 17 skips the line break, the 15 letters of the name and the comma, and so lands on the
    // first digit.
    const std::size_t at = csv.out.find("\nmean_cost_ratio,") + 17;
    EXPECT_DOUBLE_EQ(std::stod(csv.out.substr(at, csv.out.find(',', at) - at)), ratio);
}

TEST(OddsCommand, CsvForSpreadsheetsStartsWithAByteOrderMark)
{
    const std::vector<std::string_view> arguments{"7088", "100", "--runs", "20", "--format", "csv"};
    const std::string plain = runCommand(arguments).out;
    const std::string marked = runCommand(arguments, false, {.csvByteOrderMark = true}).out;
    // The mark goes in front and alters nothing else; the same setting leaves the table untouched,
    // as the next check shows.
    EXPECT_EQ(marked, kUtf8ByteOrderMark + plain);
    EXPECT_EQ(runCommand({"7088", "100", "--runs", "20"}, false, {.csvByteOrderMark = true}).out,
              runCommand({"7088", "100", "--runs", "20"}).out)
        << "only a CSV gets the mark";
}

TEST(OddsCommand, HelpNeedsNoNumbers)
{
    const CommandResult result = runCommand({"--help"});
    EXPECT_EQ(result.status, 0);
    // A search backwards that may start only at position 0 finds the usage line just when the text
    // begins with it.
    EXPECT_EQ(result.out.rfind(kUsageLine, 0), 0u);
    // The spaces around short terms such as N and M tie the match to their own entries, as the
    // bare letters would be found almost anywhere.
    for (const char* term :
         {"  N ", "  M ", "  批 ", "  公平抽签 ", "  起始时钟 ", "  第一次自动买 ", "  中奖后再自动买 ",
          "--budget", "--machine", "--clock-tick", "--purchases-per-ms", "--pause", "  -- "})
        EXPECT_NE(result.out.find(term), std::string::npos) << term;
}

// Help comes first however the arguments around it fail, as in both windows and the page.
TEST(OddsCommand, HelpAnswersBeforeAnyRefusal)
{
    // The plain help is the yardstick: the cases below must print exactly this, with nothing on
    // the error stream, though each has a mistake before or beside the request for help.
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
