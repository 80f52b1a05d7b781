#include "odds/odds_verdict.h"

#include "odds/odds_report.h"
#include "tests/odds/request_for.h"
#include "tests/support/joined.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace zorvane {
namespace {

// `groups` groups of 100 runs each, the runs cycling through `batches`.
OddsOutcome groupsOf(std::int64_t groups, std::vector<std::int32_t> batches, bool partial = false)
{
    OddsOutcome outcome;
    for (std::int64_t g = 0; g < groups; ++g) {
        for (std::int64_t i = 0; i < OddsEngine::kRunsPerGroup; ++i)
            outcome.batchesToWin.push_back(
                batches[static_cast<std::size_t>((g + i) % static_cast<std::int64_t>(batches.size()))]);
        outcome.groupSizes.push_back(OddsEngine::kRunsPerGroup);
    }
    outcome.partial = partial;
    return outcome;
}

struct VerdictCase {
    const char* name;
    OddsRequest request;
    OddsOutcome outcome;
    std::vector<const char*> said;
    std::vector<const char*> notSaid;
};

void PrintTo(const VerdictCase& c, std::ostream* out)
{
    *out << c.name;
}

class OddsVerdictTest : public ::testing::TestWithParam<VerdictCase> {};

TEST_P(OddsVerdictTest, SaysWhatTheFiguresMean)
{
    const VerdictCase& c = GetParam();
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
    request.budget = budget;
    return request;
}

INSTANTIATE_TEST_SUITE_P(
    Table, OddsVerdictTest,
    ::testing::Values(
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
        VerdictCase{
            "one exact cost", kTenBatches, groupsOf(10, {7, 7, 7, 8}), {"75% 的自动买恰好花费 700 元"}, {}},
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
        VerdictCase{"nothing finished",
                    kTenBatches,
                    OddsOutcome{{}, {0, 0}, true},
                    {"还没有完成的自动买", "部分结果"},
                    {"区间"}}));

} // namespace
} // namespace zorvane
