#include "odds/odds_verdict.h"

#include "odds/machine_grid.h"
#include "odds/number_texts.h"
#include "odds/odds_engine.h"
#include "odds/odds_plan.h"
#include "odds/odds_report.h"
#include "odds/report_texts.h"
#include "tests/odds/request_for.h"
#include "tests/support/joined.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace zorvane {
namespace {

// `groups` groups of 100 runs each, the runs cycling through `batches`.
OddsOutcome groupsOf(std::int64_t groups, std::vector<std::int32_t> batches, bool partial = false)
{
    OddsOutcome outcome;
    for (std::int64_t g = 0; g < groups; ++g) {
        for (std::int64_t i = 0; i < OddsPlan::kRunsPerGroup; ++i)
            outcome.afterAWin.batchesToWin.push_back(
                batches[static_cast<std::size_t>((g + i) % static_cast<std::int64_t>(batches.size()))]);
        outcome.afterAWin.groupSizes.push_back(OddsPlan::kRunsPerGroup);
    }
    outcome.afterAWin.partial = partial;
    return outcome;
}

// Independent first runs, as many as `runs`, cycling through `batches` (999 of them through three
// values average the three).
KindRuns firstRunsOf(std::int64_t runs, std::vector<std::int32_t> batches, bool partial = false)
{
    KindRuns firstRuns;
    firstRuns.independentRuns = true;
    for (std::int64_t i = 0; i < runs; ++i)
        firstRuns.batchesToWin.push_back(
            batches[static_cast<std::size_t>(i % static_cast<std::int64_t>(batches.size()))]);
    firstRuns.groupSizes.push_back(runs);
    firstRuns.partial = partial;
    return firstRuns;
}

OddsOutcome withFirstRuns(OddsOutcome outcome, KindRuns firstRuns)
{
    outcome.firstRun = std::move(firstRuns);
    return outcome;
}

struct VerdictCase {
    const char* name;
    OddsRequest request;
    OddsOutcome outcome;
    std::vector<const char*> said;
    std::vector<const char*> notSaid;
    // How the verdict's first lines begin, in order.
    std::vector<const char*> firstLinesBegin = {};
};

void PrintTo(const VerdictCase& c, std::ostream* out)
{
    *out << c.name;
}

class OddsVerdictTest : public ::testing::TestWithParam<VerdictCase> {};

TEST_P(OddsVerdictTest, SaysWhatTheFiguresMean)
{
    const VerdictCase& c = GetParam();
    const std::vector<std::string> lines = oddsVerdict(makeOddsReport(c.request, c.outcome));
    const std::string verdict = joined(lines, "\n");
    for (const char* text : c.said)
        EXPECT_NE(verdict.find(text), std::string::npos) << "missing “" << text << "” in\n" << verdict;
    for (const char* text : c.notSaid)
        EXPECT_EQ(verdict.find(text), std::string::npos) << "unexpected “" << text << "” in\n" << verdict;
    ASSERT_GE(lines.size(), c.firstLinesBegin.size()) << verdict;
    for (std::size_t i = 0; i < c.firstLinesBegin.size(); ++i)
        EXPECT_EQ(lines[i].rfind(c.firstLinesBegin[i], 0), 0u) << "line " << i << " in\n" << verdict;
}

// N = 1000, M = 100: a fair draw wins after 10 batches (1000 yuan) on average.
constexpr OddsRequest kTenBatches = requestFor(1000, 100, 1000, 0, 1);

OddsRequest withBudget(OddsRequest request, std::int64_t budget)
{
    request.budget = budget;
    return request;
}

OddsRequest pressedAtOnce(OddsRequest request)
{
    request.pause = {0, 0};
    return request;
}

INSTANTIATE_TEST_SUITE_P(
    AfterAWin, OddsVerdictTest,
    ::testing::Values(VerdictCase{"cheaper",
                                  kTenBatches,
                                  groupsOf(10, {4, 5, 5, 6}),
                                  {"中奖后过几秒再自动买，平均花 500元（95% 区间", "比公平抽签便宜",
                                   "0.500 倍", "差别超出抽样误差",
                                   "花满商品全价 1000元内中奖的机会：中奖后再自动买 100%", "公平抽签 65.1%"},
                                  {"抽样误差之内", "预算", "部分结果", "大于 32768", "M 小于",
                                   "第一次自动买"}},
                      VerdictCase{"dearer",
                                  kTenBatches,
                                  groupsOf(10, {19, 20, 21}),
                                  {"比公平抽签贵", "2.00 倍", "超出抽样误差"},
                                  {"便宜"}},
                      VerdictCase{"within error",
                                  kTenBatches,
                                  groupsOf(10, {1, 19, 2, 18, 10, 11, 9, 3, 17, 12, 8}),
                                  {"与公平抽签的差别在抽样误差之内"},
                                  {"便宜", "贵"}},
                      VerdictCase{"one group",
                                  kTenBatches,
                                  groupsOf(1, {4, 5, 6}),
                                  {"只有 1 组自动买", "算不出区间", "分不清差别"},
                                  {"差别超出抽样误差"}},
                      VerdictCase{"pressed at once",
                                  pressedAtOnce(kTenBatches),
                                  groupsOf(10, {4, 5, 5, 6}),
                                  {"中奖后立刻再自动买，平均花 500元"},
                                  {"过几秒"}},
                      VerdictCase{"one exact cost",
                                  kTenBatches,
                                  groupsOf(10, {7, 7, 7, 8}),
                                  {"中奖后再自动买时，75% 的自动买恰好花费 700 元"},
                                  {}},
                      VerdictCase{"numbers above 32768",
                                  requestFor(32769, 1, 1000, 0, 1),
                                  groupsOf(10, {30000}),
                                  {"号码大于 32768 的人次永远不会中奖", "M 小于 64 时"},
                                  {}},
                      VerdictCase{"M above N",
                                  requestFor(100, 150, 1000, 0, 1),
                                  groupsOf(10, {1}),
                                  {"M 大于 N：每批花 150元，却只买到 100 个号码"},
                                  {"M 小于"}}));

INSTANTIATE_TEST_SUITE_P(
    BothKinds, OddsVerdictTest,
    ::testing::Values(
        VerdictCase{"the first run cheaper",
                    kTenBatches,
                    withFirstRuns(groupsOf(10, {10}), firstRunsOf(999, {4, 5, 6})),
                    {"刚打开程序第一次自动买，平均花 500元（95% 区间 ", "元）中奖，是公平抽签的 0.500 倍（95% 区间 ",
                     "）：比公平抽签便宜，差别超出抽样误差。",
                     "中奖后过几秒再自动买，平均花 1000元（95% 区间 ",
                     "是公平抽签的 1.00 倍（95% 区间 1.00–1.00）：与公平抽签的差别在抽样误差之内。",
                     "公平抽签平均花 1000元；第一次自动买与中奖后再自动买的花费不同，差别超出抽样误差。",
                     "中奖后再自动买 100%（95% 区间 100%–100%），第一次自动买 100%（95% 区间 100%–100%），公平抽签 65.1%"},
                    {"差别在抽样误差之内：平均花"},
                    {"刚打开程序第一次自动买", "中奖后过几秒再自动买", "公平抽签平均花"}},
        VerdictCase{"the first run dearer",
                    kTenBatches,
                    withFirstRuns(groupsOf(10, {4, 5, 5, 6}), firstRunsOf(999, {19, 20, 21})),
                    {"是公平抽签的 2.00 倍（95% 区间 ", "）：比公平抽签贵，差别超出抽样误差。",
                     "是公平抽签的 0.500 倍（95% 区间 0.500–0.500）：比公平抽签便宜"},
                    {"差别在抽样误差之内：平均花"},
                    {"刚打开程序第一次自动买，平均花 2000元", "中奖后过几秒再自动买，平均花 500元"}},
        VerdictCase{"both alike",
                    kTenBatches,
                    withFirstRuns(groupsOf(10, {4, 5, 5, 6}), firstRunsOf(999, {4, 5, 6})),
                    {"比公平抽签便宜：花费是公平抽签的 0.500 倍",
                     "刚打开程序第一次自动买的花费与中奖后再自动买的差别在抽样误差之内：平均花 500元（95% 区间 ",
                     "元），是公平抽签的 0.500 倍（95% 区间 "},
                    {"花费不同", "分不清两种"},
                    {"中奖后过几秒再自动买，平均花 500元", "比公平抽签便宜"}},
        VerdictCase{"one first run",
                    kTenBatches,
                    withFirstRuns(groupsOf(10, {4, 5, 5, 6}), firstRunsOf(1, {4})),
                    {"刚打开程序第一次自动买，平均花 400元中奖，是公平抽签的 0.400 倍；次数太少",
                     "只有 1 次第一次自动买，算不出区间：至少要 2 次。", "分不清两种自动买的差别是否超出抽样误差。"},
                    {"差别在抽样误差之内：平均花", "花费不同"}},
        VerdictCase{"budget",
                    withBudget(kTenBatches, 450),
                    withFirstRuns(groupsOf(10, {4, 5, 5, 6}), firstRunsOf(999, {4, 5, 6})),
                    {"预算 450元内中奖的机会：中奖后再自动买 25%（95% 区间 ", "第一次自动买 33.3%（95% 区间 ",
                     "公平抽签 34.4%"},
                    {}},
        VerdictCase{"partial",
                    kTenBatches,
                    withFirstRuns(groupsOf(3, {4, 5, 6}, true), firstRunsOf(250, {4, 5, 6}, true)),
                    {"部分结果：已停止，只完成中奖后再自动买 300 / 1000 次、第一次自动买 250 / 1000 次；", "偏低"},
                    {}},
        VerdictCase{"the first runs stopped",
                    kTenBatches,
                    withFirstRuns(groupsOf(10, {4, 5, 6}), firstRunsOf(999, {4, 5, 6}, true)),
                    {"只完成中奖后再自动买 1000 / 1000 次、第一次自动买 999 / 1000 次"},
                    {}},
        VerdictCase{"nothing finished",
                    kTenBatches,
                    [] {
                        OddsOutcome outcome;
                        outcome.afterAWin.groupSizes = {0, 0};
                        outcome.afterAWin.partial = true;
                        outcome.firstRun = firstRunsOf(0, {1}, true);
                        return outcome;
                    }(),
                    {"部分结果：已停止，还没有完成一次自动买。"},
                    {"区间", "只完成", "中奖的机会", "无法下结论"},
                    {"部分结果"}}));

// N = 1000, M = 10, where the machine matters: a fair draw wins after 100 batches on average.
constexpr OddsRequest kSmallBatches = requestFor(1000, 10, 1000, 0, 1);

using BatchesOn = std::function<std::vector<std::int32_t>(const Machine&)>;

// The request's own runs cost what a fair draw costs; each machine of the grid gets the runs after a
// win that `afterAWinOn` gives for its tick and batch time, in groups of ten, and the first runs
// that `firstRunOn` gives (none without it).
OddsOutcome withGrid(const BatchesOn& afterAWinOn, const BatchesOn& firstRunOn = nullptr,
                     std::int64_t gridRunsFinished = gridRuns(kSmallBatches))
{
    OddsOutcome outcome = withFirstRuns(groupsOf(10, {100}), firstRunsOf(kSmallBatches.runs, {100}));
    const bool partial = gridRunsFinished < gridRuns(kSmallBatches);
    for (const Machine& machine : gridMachines(kSmallBatches)) {
        MachineRuns& runs = outcome.grid.emplace_back();
        runs.machine = machine;
        const std::vector<std::int32_t> batches = afterAWinOn(machine);
        for (std::int64_t run = 0; run < gridRunsFinished; ++run) {
            runs.afterAWin.batchesToWin.push_back(
                batches[static_cast<std::size_t>(run / OddsPlan::kGridRunsPerGroup) % batches.size()]);
            if (run % OddsPlan::kGridRunsPerGroup == 0)
                runs.afterAWin.groupSizes.push_back(0);
            ++runs.afterAWin.groupSizes.back();
        }
        runs.afterAWin.partial = partial;
        if (firstRunOn)
            runs.firstRun = firstRunsOf(gridRunsFinished, firstRunOn(machine), partial);
    }
    return outcome;
}

BatchesOn everywhere(std::vector<std::int32_t> batches)
{
    return [batches](const Machine&) { return batches; };
}

bool onWindows(const Machine& machine)
{
    return machine.tickPicoseconds == kWindowsTick;
}

TEST(OddsVerdictGrid, GivesTheRangeOverTheMachinesAndWhetherItsDirectionHoldsForEachKind)
{
    const struct {
        const char* name;
        OddsOutcome outcome;
        std::vector<const char*> said;
        std::vector<const char*> notSaid;
    } cases[] = {
        {"cheaper everywhere",
         withGrid(everywhere({50}), everywhere({40})),
         {"在常见的电脑上（时钟每跳 1 毫秒–15.625 毫秒，每批另需 1 微秒–1 "
          "毫秒），平均花费是公平抽签的：中奖后再自动买 "
          "0.500 倍，都比公平抽签便宜；第一次自动买 0.400 倍，都比公平抽签便宜。",
          "其中在 Windows 电脑上（时钟每跳 15.625 毫秒），平均花费是公平抽签的：中奖后再自动买 0.500 "
          "倍，都比公平抽签便宜；第一次自动买 0.400 倍，都比公平抽签便宜。"},
         {"M 小于", "部分结果"}},
        {"the first run dearer on Windows",
         withGrid(
             everywhere({50}),
             [](const Machine& machine) { return std::vector<std::int32_t>{onWindows(machine) ? 150 : 50}; }),
         {"中奖后再自动买 0.500 倍，都比公平抽签便宜；第一次自动买 0.500–1.50 "
          "倍，有的电脑上更便宜，有的更贵。",
          "Windows 电脑上（时钟每跳 15.625 毫秒），平均花费是公平抽签的：中奖后再自动买 0.500 "
          "倍，都比公平抽签便宜；第一次自动买 1.50 倍，都比公平抽签贵。"},
         {}},
        {"dearer where the clock is fast, no first runs",
         withGrid([](const Machine& machine) {
             return std::vector<std::int32_t>{machine.tickPicoseconds == kPicosecondsPerMillisecond ? 150
                                                                                                    : 60};
         }),
         {"平均花费是公平抽签的：中奖后再自动买 0.600–1.50 倍，有的电脑上更便宜，有的更贵。",
          "Windows 电脑上（时钟每跳 15.625 毫秒），平均花费是公平抽签的：中奖后再自动买 0.600 "
          "倍，都比公平抽签便宜。"},
         {"；第一次自动买"}},
        {"dearer on Windows",
         withGrid(
             [](const Machine& machine) { return std::vector<std::int32_t>{onWindows(machine) ? 130 : 120}; },
             everywhere({120})),
         {"中奖后再自动买 1.20–1.30 倍，都比公平抽签贵；第一次自动买 1.20 倍，都比公平抽签贵。",
          "Windows 电脑上（时钟每跳 15.625 毫秒），平均花费是公平抽签的：中奖后再自动买 1.30 "
          "倍，都比公平抽签贵"},
         {"便宜"}},
        {"too spread to tell on one machine",
         withGrid(
             [](const Machine& machine) {
                 return machine.batchPicoseconds == kGridBatchTimes.back()
                            ? std::vector<std::int32_t>{10, 170}
                            : std::vector<std::int32_t>{50};
             },
             everywhere({50})),
         {"中奖后再自动买 0.500–0.868 倍，有的电脑上与公平抽签的差别在抽样误差之内；第一次自动买 0.500 "
          "倍，都比公平抽签便宜"},
         {"中奖后再自动买 0.500–0.868 倍，都比"}},
        {"stopped during the grid",
         withGrid(everywhere({50}), everywhere({50}), 40),
         {"部分结果：已停止，其他电脑上只完成 960 / 3000 次自动买（两种合计）", "0.500 倍，都比公平抽签便宜"},
         {"M 小于"}},
        {"stopped before the grid",
         withGrid(everywhere({50}), everywhere({50}), 0),
         {"M 小于 64 时，Zorvane 抽签的结果随电脑而变"},
         {"常见的电脑", "Windows"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string verdict = joined(oddsVerdict(makeOddsReport(kSmallBatches, c.outcome)), "\n");
        for (const char* text : c.said)
            EXPECT_NE(verdict.find(text), std::string::npos) << "missing “" << text << "” in\n" << verdict;
        for (const char* text : c.notSaid)
            EXPECT_EQ(verdict.find(text), std::string::npos) << "unexpected “" << text << "” in\n" << verdict;
    }
}

// What a line of the grid says of one kind over some machines: the range of its ratio and the
// direction, as "0.627–0.826 倍，都比公平抽签便宜".
struct SaidOfKind {
    std::string range;
    std::string direction;
};

std::optional<SaidOfKind> saidOf(const std::string& line, const std::string& heading)
{
    const std::size_t at = line.find(heading + " ");
    if (at == std::string::npos)
        return std::nullopt;
    const std::size_t range = at + heading.size() + 1;
    const std::size_t times = line.find(" 倍，", range);
    const std::size_t direction = times + std::string(" 倍，").size();
    const std::size_t end = std::min(line.find("；", direction), line.find("。", direction));
    return SaidOfKind{line.substr(range, times - range), line.substr(direction, end - direction)};
}

// The words of the Windows line against the intervals the grid gives for those machines: each
// direction a claim on all the intervals, the range their lowest and highest ratio.
void expectWordsMatchTheIntervals(const SaidOfKind& said, const std::vector<Estimate>& ratios)
{
    ASSERT_FALSE(ratios.empty());
    const auto all = [&](auto holds) { return std::all_of(ratios.begin(), ratios.end(), holds); };
    const auto any = [&](auto holds) { return std::any_of(ratios.begin(), ratios.end(), holds); };
    const auto cheaper = [](const Estimate& r) { return r.interval->high < 1.0; };
    const auto dearer = [](const Estimate& r) { return r.interval->low > 1.0; };
    const auto within = [](const Estimate& r) { return r.interval->low <= 1.0 && r.interval->high >= 1.0; };
    const std::pair<const char*, bool> claims[] = {
        {"都比公平抽签便宜", all(cheaper)},
        {"都比公平抽签贵", all(dearer)},
        {"有的电脑上更便宜，有的更贵", any(cheaper) && any(dearer)},
        {"有的电脑上与公平抽签的差别在抽样误差之内", any(within) && !(any(cheaper) && any(dearer))},
    };
    const auto claim = std::find_if(std::begin(claims), std::end(claims),
                                    [&](const auto& c) { return said.direction == c.first; });
    ASSERT_NE(claim, std::end(claims)) << said.direction;
    EXPECT_TRUE(claim->second) << said.direction;
    const auto [lowest, highest] = std::minmax_element(
        ratios.begin(), ratios.end(), [](const Estimate& a, const Estimate& b) { return a.value < b.value; });
    EXPECT_EQ(said.range, lowest->value == highest->value
                              ? ratioText(lowest->value)
                              : ratioText(lowest->value) + "–" + ratioText(highest->value));
}

// The seed's users are on Windows, with one purchase a batch: the Windows line speaks of both kinds,
// and what it says of each holds for the intervals the grid reports. A person's pause leaves a run
// after a win close to fair on some of these machines, while a program's first run stays cheaper.
TEST(OddsVerdictGrid, TheWindowsLineAtOnePurchaseABatchSaysWhatTheIntervalsShow)
{
    OddsRequest request = requestFor(7088, 1, 8 * OddsRequest{}.runs, 0, 4);
    request.machine = kWindowsMachine;
    const OddsReport report = makeOddsReport(request, OddsEngine(request).wait());
    const std::vector<std::string> lines = oddsVerdict(report);
    const auto windowsLine = std::find_if(lines.begin(), lines.end(), [](const std::string& line) {
        return line.rfind("其中在 Windows 电脑上（时钟每跳 15.625 毫秒），平均花费是公平抽签的：", 0) == 0;
    });
    ASSERT_NE(windowsLine, lines.end()) << joined(lines, "\n");
    const std::pair<const char*, std::optional<Estimate> MachineEstimate::*> kinds[] = {
        {kAfterAWinHeading, &MachineEstimate::costRatio},
        {kFirstRunHeading, &MachineEstimate::firstRunCostRatio},
    };
    for (const auto& [heading, ratioOf] : kinds) {
        SCOPED_TRACE(heading);
        const std::optional<SaidOfKind> said = saidOf(*windowsLine, heading);
        ASSERT_TRUE(said) << *windowsLine;
        std::vector<Estimate> ratios;
        for (const MachineEstimate& machine : report.grid)
            if (onWindows(machine.machine)) {
                ASSERT_TRUE(machine.*ratioOf && (machine.*ratioOf)->interval) << machineText(machine.machine);
                ratios.push_back(*(machine.*ratioOf));
            }
        expectWordsMatchTheIntervals(*said, ratios);
    }
    EXPECT_EQ(saidOf(*windowsLine, kFirstRunHeading)->direction, "都比公平抽签便宜") << *windowsLine;
}

// On the default machine one purchase a batch makes the kind of run matter beyond sampling error,
// and a hundred do not (the purchases within a batch move the seeds far apart).
TEST(OddsVerdictKinds, TheKindOfRunMattersForOnePurchaseABatchAndNotForAHundred)
{
    const struct {
        std::int32_t personTimesPerBatch;
        bool differ;
        const char* firstLineBegins;
    } cases[] = {{1, true, "刚打开程序第一次自动买，平均花 "}, {100, false, "中奖后过几秒再自动买，平均花 "}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.personTimesPerBatch);
        const OddsRequest request = requestFor(7088, c.personTimesPerBatch, OddsRequest{}.runs, 0, 2);
        const OddsReport report = makeOddsReport(request, OddsEngine(request).wait());
        const std::string verdict = joined(oddsVerdict(report), "\n");
        EXPECT_EQ(report.kindsDiffer(), c.differ) << verdict;
        EXPECT_EQ(verdict.rfind(c.firstLineBegins, 0), 0u) << verdict;
        EXPECT_EQ(verdict.find("第一次自动买与中奖后再自动买的花费不同") != std::string::npos, c.differ)
            << verdict;
        EXPECT_EQ(verdict.find("刚打开程序第一次自动买的花费与中奖后再自动买的差别在抽样误差之内")
                      != std::string::npos,
                  !c.differ)
            << verdict;
    }
}

} // namespace
} // namespace zorvane
