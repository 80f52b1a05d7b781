/*
 * Checks the verdict's sentences by passing made-up outcomes through makeOddsReport and
 * oddsVerdict and searching the joined lines for texts that must or must not appear. The outcomes
 * are built so that the means, ratios and chances can be worked out by hand. One table covers a
 * request's own runs, a second the grid of machines. The last test runs the real engine instead
 * and checks the direction of the result on Windows ticks.
 */
#include "odds/odds_verdict.h"

#include "odds/machine_grid.h"
#include "odds/odds_engine.h"
#include "odds/odds_plan.h"
#include "odds/odds_report.h"
#include "tests/odds/request_for.h"
#include "tests/support/joined.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace zorvane {
namespace {

// `groups` groups of 100 runs each, the runs cycling through `batches`.
OddsOutcome groupsOf(std::int64_t groups, std::vector<std::int32_t> batches, bool partial = false)
{
    OddsOutcome outcome;
    for (std::int64_t g = 0; g < groups; ++g) {
        // Each group starts one place further along the cycle. With four values every group of 100
        // holds each value 25 times, so the groups' means are equal; with three values one run is
        // left over, and it differs from group to group, which gives the means a small spread.
        for (std::int64_t i = 0; i < OddsPlan::kRunsPerGroup; ++i)
            outcome.batchesToWin.push_back(
                batches[static_cast<std::size_t>((g + i) % static_cast<std::int64_t>(batches.size()))]);
        outcome.groupSizes.push_back(OddsPlan::kRunsPerGroup);
    }
    outcome.partial = partial;
    return outcome;
}

// A request with its finished runs, and the pieces of text its verdict must contain and must not
// contain.
struct VerdictCase {
    const char* name;
    OddsRequest request;
    OddsOutcome outcome;
    std::vector<const char*> said;
    std::vector<const char*> notSaid;
};

// GoogleTest finds this by argument-dependent lookup and prints the case's name where it would
// otherwise dump the struct's bytes.
void PrintTo(const VerdictCase& c, std::ostream* out)
{
    *out << c.name;
}

class OddsVerdictTest : public ::testing::TestWithParam<VerdictCase> {};

TEST_P(OddsVerdictTest, SaysWhatTheFiguresMean)
{
    const VerdictCase& c = GetParam();
    // The lines are joined first, so a text counts wherever in the verdict it stands.
    const std::string verdict = joined(oddsVerdict(makeOddsReport(c.request, c.outcome)), "\n");
    for (const char* text : c.said)
        EXPECT_NE(verdict.find(text), std::string::npos) << "missing “" << text << "” in\n" << verdict;
    for (const char* text : c.notSaid)
        EXPECT_EQ(verdict.find(text), std::string::npos) << "unexpected “" << text << "” in\n" << verdict;
}

// N = 1000, M = 100: a fair draw wins after 10 batches (1000 yuan) on average.
constexpr OddsRequest kTenBatches = requestFor(1000, 100, 1000, 0, 1);

OddsRequest withBudget(OddsRequest request, std::int64_t budget)
{
    // The request is a copy, so the constant the other cases share keeps its own budget.
    request.budget = budget;
    return request;
}

// The figures follow from the batches. In "cheaper" the mean is 5 batches of 100 yuan, 500 against
// a fair 1000, hence 0.500; a fair draw wins within 10 batches with chance 1 - 0.9^10, or 65.1%.
// In "budget" 450 yuan pays for 4 whole batches: one run in four has won by then, and a fair draw
// has with chance 1 - 0.9^4, or 34.4%. In "within error" the eleven values average 10 batches,
// just what a fair draw needs.
INSTANTIATE_TEST_SUITE_P(
    Table, OddsVerdictTest,
    ::testing::
        Values(
            VerdictCase{"cheaper",
                        kTenBatches,
                        groupsOf(10, {4, 5, 5, 6}),
                        {"平均花 500元（95% 区间", "比公平抽签便宜", "0.500 倍", "差别超出抽样误差",
                         "花满商品全价 1000元内中奖的机会：Zorvane 抽签 100%", "公平抽签 65.1%"},
                        {"抽样误差之内", "预算", "部分结果", "大于 32768", "M 小于"}},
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
            VerdictCase{"budget",
                        withBudget(kTenBatches, 450),
                        groupsOf(10, {4, 5, 5, 6}),
                        {"预算 450元内中奖的机会：Zorvane 抽签 25%", "公平抽签 34.4%"},
                        {}},
            VerdictCase{"partial",
                        kTenBatches,
                        groupsOf(3, {4, 5, 6}, true),
                        {"部分结果", "只完成 300 / 1000 次", "偏低"},
                        {}},
            VerdictCase{"one exact cost",
                        kTenBatches,
                        groupsOf(10, {7, 7, 7, 8}),
                        {"75% 的自动买恰好花费 700 元"},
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
                        {"M 小于"}},
            VerdictCase{
                "nothing finished",
                kTenBatches,
                [] {
                    OddsOutcome outcome;
                    // Two groups were begun but neither finished a run, so there is no mean to
                    // give and the verdict must stop at saying so.
                    outcome.groupSizes = {0, 0};
                    outcome.partial = true;
                    return outcome;
                }(),
                {"部分结果：已停止，还没有完成的自动买，无法下结论。"},
                {"区间", "偏低"}}));

// N = 1000, M = 10, where the machine matters: a fair draw wins after 100 batches on average.
constexpr OddsRequest kSmallBatches = requestFor(1000, 10, 1000, 0, 1);

// The request's own runs cost what a fair draw costs; each machine of the grid gets the runs that
// `batchesOn` gives for its tick and batch time, in groups of ten.
OddsOutcome withGrid(const std::function<std::vector<std::int32_t>(const Machine&)>& batchesOn,
                     std::int64_t gridRunsFinished = gridRuns(kSmallBatches))
{
    OddsOutcome outcome = groupsOf(10, {100});
    for (const Machine& machine : gridMachines(kSmallBatches)) {
        // The reference holds only until the next emplace_back, which may move the elements; each
        // pass takes a new one.
        MachineRuns& runs = outcome.grid.emplace_back();
        runs.machine = machine;
        const std::vector<std::int32_t> batches = batchesOn(machine);
        for (std::int64_t run = 0; run < gridRunsFinished; ++run) {
            // All runs of a group cost the same and the value changes from group to group, so
            // unequal values spread the groups' means. Cycling within the groups would even the
            // means out and narrow the interval.
            runs.batchesToWin.push_back(
                batches[static_cast<std::size_t>(run / OddsPlan::kGridRunsPerGroup) % batches.size()]);
            // A group is opened by its first run. With 0 runs finished there are no groups at all,
            // and a last group that is not full counts just the runs it has.
            if (run % OddsPlan::kGridRunsPerGroup == 0)
                runs.groupSizes.push_back(0);
            ++runs.groupSizes.back();
        }
        runs.partial = gridRunsFinished < gridRuns(kSmallBatches);
    }
    return outcome;
}

// A fair draw takes 100 batches here, so a machine's batches divided by 100 are its ratio: 50
// gives 0.500. The case stopped during the grid finishes 40 runs on each of 12 machines, the 480
// in its text. With none finished, the verdict must fall back to the general sentence about M
// below 64 and name no machines.
TEST(OddsVerdictGrid, GivesTheRangeOverTheMachinesAndWhetherItsDirectionHolds)
{
    const auto onWindows = [](const Machine& machine) { return machine.tickPicoseconds == kWindowsTick; };
    const struct {
        const char* name;
        OddsOutcome outcome;
        std::vector<const char*> said;
        std::vector<const char*> notSaid;
    } cases[] = {
        {"cheaper everywhere",
         withGrid([](const Machine&) { return std::vector<std::int32_t>{50}; }),
         {"在常见的电脑上（时钟每跳 1 毫秒–15.625 毫秒，每批另需 1 微秒–1 毫秒），平均花费是公平抽签的 0.500 "
          "倍：都比公平抽签便宜。",
          "其中在 Windows 电脑上（时钟每跳 15.625 毫秒），平均花费是公平抽签的 0.500 倍：都比公平抽签便宜。"},
         {"M 小于", "部分结果"}},
        {"dearer where the clock is fast",
         withGrid([](const Machine& machine) {
             // Machines with a tick of 1 millisecond get 150 batches and the others, Windows among
             // them, 60. The range therefore spans 1 while the Windows sentence still says
             // cheaper.
             return std::vector<std::int32_t>{machine.tickPicoseconds == kPicosecondsPerMillisecond ? 150
                                                                                                    : 60};
         }),
         {"平均花费是公平抽签的 0.600–1.50 倍：有的电脑上更便宜，有的更贵。",
          "Windows 电脑上（时钟每跳 15.625 毫秒），平均花费是公平抽签的 0.600 倍：都比公平抽签便宜。"},
         {}},
        {"dearer on Windows",
         withGrid([&](const Machine& machine) {
             return std::vector<std::int32_t>{onWindows(machine) ? 130 : 120};
         }),
         {"1.20–1.30 倍：都比公平抽签贵。",
          "Windows 电脑上（时钟每跳 15.625 毫秒），平均花费是公平抽签的 1.30 倍：都比公平抽签贵。"},
         {"便宜"}},
        {"too spread to tell on one machine",
         withGrid([](const Machine& machine) {
             // On the machines with the last batch time, groups of 10 and of 170 batches
             // alternate. Their mean is below 100, but the groups lie so far apart that the
             // interval takes in the fair cost, and the verdict may not claim a direction for all
             // machines.
             return machine.batchPicoseconds == kGridBatchTimes.back() ? std::vector<std::int32_t>{10, 170}
                                                                       : std::vector<std::int32_t>{50};
         }),
         {"有的电脑上与公平抽签的差别在抽样误差之内。"},
         {"都比"}},
        {"stopped during the grid",
         withGrid([](const Machine&) { return std::vector<std::int32_t>{50}; }, 40),
         {"部分结果：已停止，其他电脑上只完成 480 / 1500 次自动买", "0.500 倍：都比公平抽签便宜"},
         {"M 小于"}},
        {"stopped before the grid",
         withGrid([](const Machine&) { return std::vector<std::int32_t>{50}; }, 0),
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

// The seed's users are on Windows: there, with one purchase a batch, Zorvane's draw is cheaper
// than a fair one whatever the time a batch takes.
TEST(OddsVerdictGrid, OnePurchaseABatchIsCheaperOnEveryWindowsMachine)
{
    // The number of runs is the one a default request has, and the start is fixed at 0, so the
    // engine gives the same outcome each time.
    OddsRequest request = requestFor(7088, 1, OddsRequest{}.runs, 0, 2);
    request.machine = kWindowsMachine;
    const OddsReport report = makeOddsReport(request, OddsEngine(request).wait());
    const std::string verdict = joined(oddsVerdict(report), "\n");
    // Only the words around the ratio are checked, since its digits come from real runs.
    EXPECT_NE(verdict.find("其中在 Windows 电脑上（时钟每跳 15.625 毫秒），平均花费是公平抽签的 "),
              std::string::npos)
        << verdict;
    EXPECT_NE(verdict.find("倍：都比公平抽签便宜。"), std::string::npos) << verdict;
    for (const MachineEstimate& machine : report.grid)
        if (machine.machine.tickPicoseconds == kWindowsTick) {
            // Both optionals must hold a value before they are read below; a machine without an
            // interval ends the test here.
            ASSERT_TRUE(machine.costRatio && machine.costRatio->interval);
            // The upper end must be below 1, not just the estimate, because the verdict calls a
            // machine cheaper only when the difference exceeds the sampling error.
            EXPECT_LT(machine.costRatio->interval->high, 1.0) << machineText(machine.machine);
        }
}

} // namespace
} // namespace zorvane
