/*
 * Checks the figures an odds report is built from, and then the finished report, against numbers
 * worked out by hand. The first part feeds short lists of runs to ObservedRuns, compareOdds,
 * batchHistogram and mostCommonCosts, partly through tables where a case struct, a fixture, a
 * TEST_P body and an instantiation belong together. The second part starts from TwoKinds, which
 * makes up an outcome whose two kinds of runs have clearly different costs and turns it into a
 * report with makeOddsReport. That report goes to reportRows, formatTable, formatJson and
 * formatCsv in turn, so the same figures are expected in four forms. The tests share no state:
 * each builds its own runs or its own TwoKinds.
 */
#include "odds/batch_histogram.h"
#include "odds/common_costs.h"
#include "odds/display_width.h"
#include "odds/machine_grid.h"
#include "odds/number_texts.h"
#include "odds/observed_runs.h"
#include "odds/odds_comparison.h"
#include "odds/odds_plan.h"
#include "odds/odds_report.h"
#include "odds/report_csv.h"
#include "odds/report_json.h"
#include "odds/report_rows.h"
#include "odds/report_table.h"
#include "tests/odds/request_for.h"
#include "tests/support/joined.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cmath>
#include <numeric>
#include <ostream>

namespace zorvane {
namespace {

// The batches may stand in any order. The percentiles are whole run lengths taken from the list,
// so they are integers, while the mean may fall between two runs.
struct RanksCase {
    std::vector<std::int32_t> batches;
    double mean;
    std::int64_t median;
    std::int64_t p90;
    std::int64_t p99;
};

// GoogleTest finds this overload by argument-dependent lookup, so it has to stay in the namespace
// of RanksCase. A failing case is then named by its runs rather than by raw bytes.
void PrintTo(const RanksCase& c, std::ostream* out)
{
    *out << "runs " << joined(c.batches);
}

class ObservedRunsTest : public ::testing::TestWithParam<RanksCase> {};

TEST_P(ObservedRunsTest, MeanAndNearestRanks)
{
    const RanksCase& c = GetParam();
    const ObservedRuns runs(c.batches);
    // The mean comes from a division, so it is compared within a few units in the last place. The
    // percentiles below must match exactly.
    EXPECT_DOUBLE_EQ(runs.meanBatches(), c.mean);
    EXPECT_EQ(runs.batchesForShare(kMedianShare), c.median);
    EXPECT_EQ(runs.batchesForShare(kP90Share), c.p90);
    EXPECT_EQ(runs.batchesForShare(kP99Share), c.p99);
}

// A nearest rank is the share times the count, rounded up. For {5, 1, 3, 2, 4} the median is rank
// 3 (2.5 rounded up), so 3, and the 90th percentile is rank 5 (4.5 rounded up), so 5. For {1, 1,
// 1, 1000} the 90th percentile is rank 4 (3.6 rounded up), so 1000, while the median stays at rank
// 2, so 1.
INSTANTIATE_TEST_SUITE_P(Table, ObservedRunsTest,
                         ::testing::Values(RanksCase{{7}, 7, 7, 7, 7}, RanksCase{{5, 1, 3, 2, 4}, 3, 3, 5, 5},
                                           // 9/10 of 10 runs is exactly the 9th.
                                           RanksCase{{10, 9, 8, 7, 6, 5, 4, 3, 2, 1}, 5.5, 5, 9, 10},
                                           RanksCase{{1, 1, 1, 1000}, 250.75, 1, 1000, 1000}));

// The bound is inclusive: of {3, 1, 3, 8}, three runs took at most 3 batches, so the chance is
// 3/4, and it stays there until 8 is reached. Quarters are exact in binary, which allows
// EXPECT_EQ. No runs give 0 instead of a division by zero.
TEST(ObservedRunsChances, ShareOfRunsWonWithinEachLength)
{
    const ObservedRuns runs({3, 1, 3, 8});
    EXPECT_EQ(runs.chanceWonWithin(0), 0.0);
    EXPECT_EQ(runs.chanceWonWithin(1), 0.25);
    EXPECT_EQ(runs.chanceWonWithin(3), 0.75);
    EXPECT_EQ(runs.chanceWonWithin(7), 0.75);
    EXPECT_EQ(runs.chanceWonWithin(8), 1.0);
    EXPECT_EQ(ObservedRuns({}).chanceWonWithin(5), 0.0);
}

// The fair draw wins a batch with p = 10/1000, so its mean is 100 batches. Its median is the first
// k with 1 - 0.99^k of at least 0.5, which is 69 (68.97 rounded up). Yuan figures are the batch
// figures times the 10 yuan of a batch.
TEST(OddsComparison, ZorvaneFiguresBesideFairOnesInBatchesAndYuan)
{
    const ObservedRuns runs({10, 20, 30, 40});
    const FairOdds fair(1000, 10);
    // The estimate of 25.5 differs from the plain mean of 25 on purpose: a row that mixed up the
    // two would fail.
    const OddsComparison comparison = compareOdds(runs, fair, 10, Estimate{25.5, Interval{20, 31}});
    // This must stop the test, because the loop below uses the row index on the eight expected
    // entries.
    ASSERT_EQ(comparison.rows.size(), 8u);
    const struct {
        const char* key;
        double zorvane;
        double fair;
    } expected[] = {{"mean_batches", 25, 100}, {"median_batches", 20, 69}, {"p90_batches", 40, 230},
                    {"p99_batches", 40, 459},  {"mean_yuan", 250, 1000},   {"median_yuan", 200, 690},
                    {"p90_yuan", 400, 2300},   {"p99_yuan", 400, 4590}};
    for (std::size_t i = 0; i < comparison.rows.size(); ++i) {
        // Keys are C strings, so EXPECT_STREQ compares their characters where EXPECT_EQ would
        // compare pointers.
        EXPECT_STREQ(comparison.rows[i].key, expected[i].key);
        EXPECT_EQ(comparison.rows[i].zorvane, expected[i].zorvane) << expected[i].key;
        EXPECT_EQ(comparison.rows[i].fair, expected[i].fair) << expected[i].key;
    }
    // Only the means carry the grouped estimate, in their own unit.
    for (const ComparisonRow& row : comparison.rows) {
        // A row with a share is a percentile and a row without one is a mean. The assertion also
        // guards the dereferences below.
        ASSERT_EQ(row.estimate.has_value(), !row.share) << row.key;
        if (row.estimate) {
            // Batches turn into yuan by the same factor for the value and both ends: 25.5 with 20
            // to 31 becomes 255 with 200 to 310.
            const double scale = row.inYuan ? 10 : 1;
            EXPECT_EQ(row.estimate->value, 25.5 * scale) << row.key;
            EXPECT_EQ(row.estimate->interval->low, 20 * scale) << row.key;
            EXPECT_EQ(row.estimate->interval->high, 31 * scale) << row.key;
        }
    }
}

// Missing observations must show as empty values, not as zeros that would read as costs. The fair
// column needs only the goods and the batch, so it is still filled.
TEST(OddsComparison, WithoutRunsOnlyTheFairFiguresAreKnown)
{
    const OddsComparison comparison = compareOdds(ObservedRuns({}), FairOdds(7088, 100), 100, std::nullopt);
    for (const ComparisonRow& row : comparison.rows) {
        EXPECT_FALSE(row.zorvane) << row.key;
        EXPECT_FALSE(row.estimate) << row.key;
        EXPECT_GT(row.fair, 0) << row.key;
    }
}

// The counts have one entry more than the ends, since the open bin has no end of its own to
// expect.
struct HistogramCase {
    std::vector<std::int32_t> batches;
    FairOdds fair;
    // True where the two draws' ranges lie so far apart that bins of equal width could not show
    // both.
    bool growing;
    std::vector<std::int64_t> ends; // of the closed bins
    std::vector<std::int64_t> counts; // the open bin's last
};

void PrintTo(const HistogramCase& c, std::ostream* out)
{
    *out << "runs " << joined(c.batches) << " beside a fair draw with p = " << c.fair.winChancePerBatch();
}

// With 101 runs the 99th percentile is rank 100 (99.99 rounded up), which is the run of 100
// batches. The run of 1000 therefore lies past it without stretching the closed bins.
std::vector<std::int32_t> oneToHundredAndThousand()
{
    std::vector<std::int32_t> batches(100);
    std::iota(batches.begin(), batches.end(), 1);
    batches.push_back(1000);
    return batches;
}

class BatchHistogramTest : public ::testing::TestWithParam<HistogramCase> {};

// Both columns add up to all the runs: the closed bins reach past both draws' 99th percentiles
// and the open bin holds the rest.
TEST_P(BatchHistogramTest, CoversBothDrawsAndEndsWithAMoreThanBin)
{
    const HistogramCase& c = GetParam();
    const ObservedRuns runs(c.batches);
    const std::vector<HistogramBin> bins = batchHistogram(runs, c.fair, OddsReport::kHistogramBins);
    EXPECT_EQ(rangesDifferByOrdersOfMagnitude(runs, c.fair), c.growing);
    // Both size checks come before the loop, which uses the bin index on the expected ends and
    // counts.
    ASSERT_EQ(bins.size(), c.ends.size() + 1);
    ASSERT_LE(bins.size(), static_cast<std::size_t>(OddsReport::kHistogramBins));
    // The first batch the next bin must start with. Carrying it from bin to bin proves that the
    // bins begin at 1 and leave neither gap nor overlap.
    std::int64_t first = 1;
    std::int64_t runTotal = 0;
    double fairTotal = 0;
    for (std::size_t i = 0; i < bins.size(); ++i) {
        EXPECT_EQ(bins[i].firstBatch, first) << "bin " << i;
        EXPECT_EQ(bins[i].open, i + 1 == bins.size()) << "bin " << i;
        if (!bins[i].open) {
            EXPECT_EQ(bins[i].lastBatch, c.ends[i]) << "bin " << i;
        }
        EXPECT_EQ(bins[i].runs, c.counts[i]) << "bin " << i;
        first = bins[i].lastBatch + 1;
        runTotal += bins[i].runs;
        fairTotal += bins[i].fairRuns;
    }
    EXPECT_EQ(runTotal, runs.count());
    // The fair column holds fractions of runs, so its sum is only near the run count, while the
    // observed counts above add up exactly.
    EXPECT_NEAR(fairTotal, static_cast<double>(runs.count()), 1e-9);
    // In the first case of the table the last closed bin ends at 45, past the larger of 10 (the
    // runs) and 44 (the fair draw).
    EXPECT_GE(c.ends.back(), std::max(runs.batchesForShare(kP99Share), c.fair.batchesForShare(kP99Share)));
}

// In the first case bins of 5 reach 45, just past the fair draw's 44; the runs 1, 2, 2 and 3 fall
// in 1 to 5 and the run of 10 in 6 to 10. In the last case p is one in a million, so 99 % of fair
// draws win within about 4.6 million batches. The ends take every second value of the 1-2-5 series
// up to 2000000, and 5000000 is then enough to close the range.
INSTANTIATE_TEST_SUITE_P(
    Table, BatchHistogramTest,
    ::testing::Values(
        // The fair draw's range (99 % within 44 batches) sets the bins, not Zorvane's ten.
        HistogramCase{{1, 2, 2, 3, 10},
                      FairOdds(100, 10),
                      false,
                      {5, 10, 15, 20, 25, 30, 35, 40, 45},
                      {4, 1, 0, 0, 0, 0, 0, 0, 0, 0}},
        HistogramCase{{1, 12, 13, 24, 100},
                      FairOdds(100, 10),
                      false,
                      {10, 20, 30, 40, 50, 60, 70, 80, 90, 100},
                      {1, 2, 1, 0, 0, 0, 0, 0, 0, 1, 0}},
        // The one run past Zorvane's 99th percentile lands in the open bin.
        HistogramCase{oneToHundredAndThousand(),
                      FairOdds(100, 10),
                      false,
                      {10, 20, 30, 40, 50, 60, 70, 80, 90, 100},
                      {10, 10, 10, 10, 10, 10, 10, 10, 10, 10, 1}},
        // Millions of batches against a few: the bins grow in 1-2-5 steps so both show.
        HistogramCase{{1, 2, 3},
                      FairOdds(1000000, 1),
                      true,
                      {2, 10, 50, 200, 1000, 5000, 20000, 100000, 500000, 2000000, 5000000},
                      {2, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}}));

// Without runs even the open bin is left out, so callers must be ready for an empty list.
TEST(BatchHistogramEmpty, NoRunsNoBins)
{
    EXPECT_TRUE(batchHistogram(ObservedRuns({}), FairOdds(100, 10), 12).empty());
}

// The expected costs stand in the order they must be listed in, not sorted by batches.
struct CommonCostsCase {
    std::vector<std::int32_t> batches;
    std::vector<std::pair<std::int64_t, std::int64_t>> listed; // batches, runs
};

void PrintTo(const CommonCostsCase& c, std::ostream* out)
{
    *out << "runs " << joined(c.batches);
}

class CommonCostsTest : public ::testing::TestWithParam<CommonCostsCase> {};

TEST_P(CommonCostsTest, ListsCostsThatOneRunInTwentyCameTo)
{
    const CommonCostsCase& c = GetParam();
    const FairOdds fair(100, 10);
    const std::vector<CommonCost> costs = mostCommonCosts(ObservedRuns(c.batches), fair, 10);
    ASSERT_EQ(costs.size(), c.listed.size());
    for (std::size_t i = 0; i < costs.size(); ++i) {
        EXPECT_EQ(costs[i].batches, c.listed[i].first);
        EXPECT_EQ(costs[i].yuan, c.listed[i].first * 10);
        EXPECT_EQ(costs[i].runs, c.listed[i].second);
        // The share is of all the runs, including those whose cost is not listed, so the listed
        // shares need not add up to 1.
        EXPECT_DOUBLE_EQ(costs[i].share,
                         static_cast<double>(c.listed[i].second) / static_cast<double>(c.batches.size()));
        // p (1 - p)^(k - 1) with p = 1/10.
        EXPECT_NEAR(costs[i].fairShare, 0.1 * std::pow(0.9, static_cast<double>(c.listed[i].first - 1)),
                    1e-15);
    }
}

// Spells out a list from pairs of value and count: {{3, 2}, {7, 1}} gives 3, 3, 7.
std::vector<std::int32_t> repeated(std::initializer_list<std::pair<std::int32_t, int>> counts)
{
    std::vector<std::int32_t> batches;
    for (const auto& [value, count] : counts)
        batches.insert(batches.end(), static_cast<std::size_t>(count), value);
    return batches;
}

// The first case has 40 runs, so a cost needs two of them: 3 with five runs is in, 7 with one is
// out. In the last case five costs tie at three runs each; ties go to the cheaper cost first, so
// the limit of five drops the cost of 5 batches.
INSTANTIATE_TEST_SUITE_P(
    Table, CommonCostsTest,
    ::testing::Values(
        // Most runs first; 7 (one run in forty) is not listed.
        CommonCostsCase{repeated({{3, 5}, {7, 1}, {9, 14}, {12, 20}}), {{12, 20}, {9, 14}, {3, 5}}},
        // One run in twenty exactly is enough, one run alone never is.
        CommonCostsCase{repeated({{1, 1}, {2, 19}}), {{2, 19}}}, CommonCostsCase{repeated({{5, 1}}), {}},
        // At most five.
        CommonCostsCase{repeated({{1, 3}, {2, 3}, {3, 3}, {4, 3}, {5, 3}, {6, 4}}),
                        {{6, 4}, {1, 3}, {2, 3}, {3, 3}, {4, 3}}}));

// N = 1000, M = 10 (a fair draw wins after 100 batches, 1000 yuan), each kind with costs of its
// own: runs after a win of 50 batches in groups that differ (0.500 of the fair cost), first runs of
// 190, 200 or 210 (2.00), and every machine of the grid the same with 40 and 150 batches.
struct TwoKinds {
    OddsRequest request = requestFor(1000, 10, 600, 0, 1);
    OddsOutcome outcome;

    TwoKinds()
    {
        // Lies between 190 batches (1900 yuan) and 200 batches (2000 yuan), so exactly a third of
        // the first runs win within the budget. For the fair draw it pays for 199 whole batches: 1
        // - 0.99^199 is 86.5 %.
        request.budget = 1995;
        // The pause is held in picoseconds; the reports must turn it back into 100 and 2500
        // milliseconds, or 0.1 to 2.5 seconds.
        request.pause = {PauseRange{100 * kPicosecondsPerMillisecond, 2'500 * kPicosecondsPerMillisecond}};
        // The outcome itself is filled as a MachineRuns, through the same function as each machine
        // of the grid below.
        fill(outcome, OddsPlan::kRunsPerGroup, {49, 51}, request.runs, {190, 200, 210});
        for (const Machine& machine : gridMachines(request)) {
            // This reference is good only until the next emplace_back may move the elements, so it
            // is used within one turn of the loop.
            MachineRuns& runs = outcome.grid.emplace_back();
            runs.machine = machine;
            // One value for every run leaves no spread, so the grid's intervals shrink to a point:
            // 0.400 to 0.400 and 1.50 to 1.50.
            fill(runs, OddsPlan::kGridRunsPerGroup, {40}, gridRuns(request), {150});
        }
    }

    // The groups of runs after a win alternate between the two values; the first runs cycle.
    static void fill(MachineRuns& runs, std::int64_t perGroup, std::vector<std::int32_t> afterAWin,
                     std::int64_t count, std::vector<std::int32_t> firstRun)
    {
        for (std::int64_t i = 0; i < count; ++i) {
            // Opens a new group at every multiple of perGroup, including 0, so back() on the next
            // line always has an element. The sizes add up to count even if the last group is cut
            // short.
            if (i % perGroup == 0)
                runs.afterAWin.groupSizes.push_back(0);
            ++runs.afterAWin.groupSizes.back();
            // The integer division gives the group's number, so a whole group shares one value: 49
            // for group 0, 51 for group 1, 49 again for group 2. The spread lies between groups,
            // not within them.
            runs.afterAWin.batchesToWin.push_back(
                afterAWin[static_cast<std::size_t>(i / perGroup) % afterAWin.size()]);
        }
        // First runs do not depend on each other, so they are marked as such and recorded as one
        // single group. Their interval has to come from the spread of the runs, as one group alone
        // shows no spread between groups.
        runs.firstRun.independentRuns = true;
        for (std::int64_t i = 0; i < count; ++i)
            runs.firstRun.batchesToWin.push_back(firstRun[static_cast<std::size_t>(i) % firstRun.size()]);
        runs.firstRun.groupSizes.push_back(count);
    }

    OddsReport report() const { return makeOddsReport(request, outcome); }
};

// Each kind's figures in its own columns, beside the fair draw: a swap of the kinds, or of a figure
// with its interval, shows.
TEST(ReportRows, BothKindsBesideTheFairDrawEachWithItsInterval)
{
    const std::vector<ReportRow> rows = reportRows(TwoKinds().report());
    // A missing label is recorded as a failure and answered with an empty row, so the end iterator
    // is never dereferenced and the other labels are still checked.
    const auto row = [&](const std::string& label) {
        const auto found =
            std::find_if(rows.begin(), rows.end(), [&](const ReportRow& r) { return r.label == label; });
        EXPECT_NE(found, rows.end()) << label;
        return found == rows.end() ? ReportRow{} : *found;
    };
    // The full price of 1000 yuan buys 100 batches. Runs of 49 or 51 all win within them, first
    // runs of 190 or more never do, and the fair draw does with 1 - 0.99^100, or 63.4 %. The
    // median after a win is 49, as half the runs are 49 and the nearest rank takes the lower one.
    const struct {
        const char* label;
        const char* afterAWin;
        bool afterAWinHasInterval;
        const char* firstRun;
        const char* fair;
    } expected[] = {
        {"平均批数", "50", true, "200", "100"},
        {"平均花费（元）", "500", true, "2000", "1000"},
        {"中位批数", "49", false, "200", "69"},
        {"全价 1000 元内中奖的机会", "100%", true, "0%", "63.4%"},
        {"预算 1995 元内中奖的机会", "100%", true, "33.3%", "86.5%"},
        {"平均花费之比", "0.500", true, "2.00", "1"},
    };
    for (const auto& e : expected) {
        SCOPED_TRACE(e.label);
        const ReportRow r = row(e.label);
        EXPECT_EQ(r.zorvane, e.afterAWin);
        EXPECT_EQ(!r.interval.empty(), e.afterAWinHasInterval) << r.interval;
        EXPECT_EQ(r.firstRun, e.firstRun);
        EXPECT_EQ(r.fair, e.fair);
    }
    // The width shows that groups were compared: taken as 600 separate runs, the same values would
    // give about 49.9 to 50.1. The first runs are separate, and their spread of about 8.2 over 600
    // runs gives the 0.7 on either side of 200.
    EXPECT_EQ(row("平均批数").interval, "48.9–51.1");
    EXPECT_EQ(row("平均批数").firstRunInterval, "199.3–200.7");
    EXPECT_EQ(row("平均花费之比").firstRunInterval, "1.99–2.01");
    EXPECT_EQ(row("中位批数").firstRunInterval, "");
}

TEST(ReportTable, NamesEachKindWhereItsFiguresAre)
{
    const std::string table = formatTable(TwoKinds().report());
    // Searching with the newline in front matches only at the start of a line, so the same words
    // inside a sentence or cell are not taken for the row.
    const auto lineWith = [&](const std::string& start) {
        const std::size_t at = table.find("\n" + start);
        EXPECT_NE(at, std::string::npos) << start << " in\n" << table;
        return at == std::string::npos ? std::string()
                                       : table.substr(at + 1, table.find('\n', at + 1) - at - 1);
    };
    // The columns in order: after a win, its interval, the first run, its interval, the fair draw.
    // The columns' heading follows the caption and a blank line.
    const std::size_t headingAt = table.find("\n\n", table.find("\nN = ")) + 2;
    const std::string heading = table.substr(headingAt, table.find('\n', headingAt) - headingAt);
    const std::size_t afterAWin = heading.find("中奖后再自动买");
    const std::size_t firstRun = heading.find("第一次自动买");
    ASSERT_NE(afterAWin, std::string::npos) << heading;
    // Both interval columns have the same heading, so find gives the one after the first kind and
    // rfind the one after the second. Together the comparisons fix the order of all five columns.
    EXPECT_LT(afterAWin, heading.find("95% 区间"));
    EXPECT_LT(heading.find("95% 区间"), firstRun);
    EXPECT_LT(firstRun, heading.rfind("95% 区间"));
    EXPECT_LT(heading.rfind("95% 区间"), heading.find("公平抽签"));
    const std::string ratio = lineWith("平均花费之比");
    EXPECT_LT(ratio.find(" 0.500 "), ratio.find(" 2.00 ")) << ratio;
    // The fair figure ends the line, set to the right with no spaces after it.
    EXPECT_EQ(ratio.substr(ratio.size() - 3), "  1") << ratio;

    EXPECT_NE(
        lineWith("N = 1000，M = 10，每种自动买 600 次，起始时钟 0 毫秒，中奖后停顿 0.1–2.5 秒，").size(), 0u);
    EXPECT_NE(table.find("\n中奖后再自动买：中奖前的批数（"), std::string::npos) << table;
    // The grid: under each tick a row for each kind.
    const std::string grid = table.substr(table.find("不同电脑上的平均花费之比"));
    for (const char* tick : {"1 毫秒", "4 毫秒", "15.625 毫秒"}) {
        const std::size_t at = grid.find("\n" + std::string(tick) + " ");
        ASSERT_NE(at, std::string::npos) << tick << " in\n" << grid;
        // The end of the tick's first row. The row for first runs must follow directly, so it is
        // cut out from here to the next newline.
        const std::size_t next = grid.find('\n', at + 1);
        const std::string first = grid.substr(at + 1, next - at - 1);
        const std::string second = grid.substr(next + 1, grid.find('\n', next + 1) - next - 1);
        const std::size_t afterAWinAt = first.find("中奖后再自动买 ");
        const std::size_t firstRunAt = second.find("第一次自动买 ");
        ASSERT_NE(afterAWinAt, std::string::npos) << first;
        ASSERT_NE(firstRunAt, std::string::npos) << second;
        // The first row names the tick in characters of three bytes and two columns, while the
        // second has one-byte spaces there. Byte offsets would differ in a well-aligned table, so
        // display widths are compared.
        EXPECT_EQ(displayWidth(first.substr(0, afterAWinAt)), displayWidth(second.substr(0, firstRunAt)))
            << second;
        EXPECT_EQ(second.find_first_not_of(' '), firstRunAt) << second;
        EXPECT_NE(first.find(" 0.400（0.400–0.400） "), std::string::npos) << first;
        EXPECT_EQ(first.find("1.50"), std::string::npos) << first;
        EXPECT_NE(second.find(" 1.50（1.50–1.50） "), std::string::npos) << second;
    }
}

TEST(ReportJson, GivesEachKindItsFiguresAndKeepsTheFieldsOfTheRunsAfterAWin)
{
    // Kept in a variable because the interval below is a reference into it.
    const OddsReport report = TwoKinds().report();
    const auto json = nlohmann::json::parse(formatJson(report));
    EXPECT_EQ(json["pause_ms"], nlohmann::json::array({100, 2500}));
    EXPECT_EQ(json["first_run"]["mean_batches"], 200);
    EXPECT_EQ(json["first_run"]["median_batches"], 200);
    EXPECT_EQ(json["first_run"]["mean_cost_ratio"], 2);
    EXPECT_EQ(json["after_a_win"]["mean_batches"], 50);
    EXPECT_EQ(json["after_a_win"]["mean_cost_ratio"], 0.5);
    // The old fields hold the runs after a win, as they did before there were two kinds.
    EXPECT_EQ(json["mean_cost_ratio"], 0.5);
    // The old object lacks the ratio, which stands at the top level. Once it is added to this
    // copy, comparing whole objects covers every field, including ones added later to only one of
    // them.
    nlohmann::json zorvane = json["zorvane"];
    zorvane["mean_cost_ratio"] = json["mean_cost_ratio"];
    EXPECT_EQ(zorvane, json["after_a_win"]);
    EXPECT_EQ(json["zorvane_95"], json["after_a_win_95"]);
    // Intervals at full precision, each kind's from its own runs.
    const Interval& firstRun = *report.firstRun.estimates->costRatio.interval;
    // Compared with the report's own doubles, so a figure rounded as in the table would fail here.
    EXPECT_EQ(json["first_run_95"]["mean_cost_ratio"], nlohmann::json::array({firstRun.low, firstRun.high}));
    EXPECT_EQ(json["first_run_95"]["mean_yuan"][0].get<double>(),
              report.firstRun.estimates->meanYuan.interval->low);
    EXPECT_FALSE(json["first_run_95"].contains("median_batches"));
    for (const char* within : {"chance_within_full_price", "chance_within_budget"}) {
        SCOPED_TRACE(within);
        EXPECT_EQ(json[within]["after_a_win"], 1);
        EXPECT_EQ(json[within]["zorvane"], 1);
        EXPECT_TRUE(json[within]["first_run_95"].is_array());
    }
    EXPECT_EQ(json["chance_within_full_price"]["first_run"], 0);
    // The 200 runs of 190 batches out of 600. A third has no exact binary form, hence the tolerant
    // comparison.
    EXPECT_DOUBLE_EQ(json["chance_within_budget"]["first_run"].get<double>(), 1.0 / 3);
    ASSERT_EQ(json["machines"].size(), report.grid.size());
    for (const auto& machine : json["machines"]) {
        EXPECT_EQ(machine["mean_cost_ratio"], 0.4);
        EXPECT_EQ(machine["first_run_mean_cost_ratio"], 1.5);
        EXPECT_EQ(machine["first_run_mean_cost_ratio_95"], nlohmann::json::array({1.5, 1.5}));
        EXPECT_EQ(machine["first_run_runs_finished"], gridRuns(report.request));
    }
}

TEST(ReportCsv, GivesEachKindItsRowsAndKeepsTheRowsOfTheRunsAfterAWin)
{
    const OddsReport report = TwoKinds().report();
    const std::string csv = formatCsv(report);
    // The newline and the comma enclose the whole key. Without the newline, mean_batches would
    // also match inside first_run_mean_batches.
    const auto rowOf = [&](const std::string& key) {
        const std::size_t at = csv.find("\n" + key + ",");
        EXPECT_NE(at, std::string::npos) << key;
        return at == std::string::npos ? std::string() : csv.substr(at + 1, csv.find('\n', at + 1) - at - 1);
    };
    const Interval& firstRun = *report.firstRun.estimates->meanBatches.interval;
    const Interval& afterAWin = *report.afterAWin.estimates->meanBatches.interval;
    const Interval& firstRunRatio = *report.firstRun.estimates->costRatio.interval;
    const Interval& afterAWinRatio = *report.afterAWin.estimates->costRatio.interval;
    const std::string afterAWinMean =
        "50," + exactNumber(afterAWin.low) + "," + exactNumber(afterAWin.high) + ",100";
    // The cells after the key are the value, the interval's low and high ends and the fair figure.
    // A figure without an interval or a fair counterpart leaves its cells empty but keeps the
    // commas, so each row has the same number of columns. Machine keys give times in picoseconds:
    // 15625000000ps is the tick of 15.625 milliseconds.
    const std::pair<const char*, std::string> rows[] = {
        {"pause_shortest_ms", "100,,,"},
        {"pause_longest_ms", "2500,,,"},
        {"first_run_runs_finished", "600,,,"},
        {"mean_batches", afterAWinMean},
        {"after_a_win_mean_batches", afterAWinMean},
        {"first_run_mean_batches",
         "200," + exactNumber(firstRun.low) + "," + exactNumber(firstRun.high) + ",100"},
        {"first_run_median_batches", "200,,,69"},
        {"first_run_chance_within_full_price", "0,0,0,0.6339676587267705"},
        {"mean_cost_ratio",
         "0.5," + exactNumber(afterAWinRatio.low) + "," + exactNumber(afterAWinRatio.high) + ",1"},
        {"first_run_mean_cost_ratio",
         "2," + exactNumber(firstRunRatio.low) + "," + exactNumber(firstRunRatio.high) + ",1"},
        {"mean_cost_ratio_tick_1000000000ps_batch_1000000ps", "0.4,0.4,0.4,1"},
        {"first_run_mean_cost_ratio_tick_15625000000ps_batch_1000000000ps", "1.5,1.5,1.5,1"},
    };
    for (const auto& [key, values] : rows)
        EXPECT_EQ(rowOf(key), key + std::string(",") + values);
    EXPECT_EQ(csv.find("\nafter_a_win_chance_within_full_price_yuan,"), std::string::npos)
        << "the yuan are the request's, given once";
}

} // namespace
} // namespace zorvane
