/*
 * Feeds hand-made outcomes through makeOddsReport() and figuresRows() and compares the resulting
 * cells as text. Columns are looked up by heading and rows by label, so the tests depend on
 * neither's position, except that a kind's interval must sit just right of its figure and the
 * ratio row must come last. Both kinds share one interval heading, which is why an interval is
 * reached as the figure's column plus one.
 */
#include "odds_window_model/figures_rows.h"

#include "odds/number_texts.h"
#include "odds/report_texts.h"
#include "tests/odds/request_for.h"

#include <gtest/gtest.h>

namespace zorvane {
namespace {

// Runs after a win of 2 batches on average over two groups, first runs of 5, each its own group:
// on N = 1000 and M = 100 the fair draw takes 10 batches on average.
OddsOutcome twoKinds(std::vector<std::int32_t> firstRuns)
{
    OddsOutcome outcome;
    // Both groups hold 1, 2, 3, so their means are equal at 2 and nothing varies from group to
    // group.
    outcome.afterAWin.batchesToWin = {1, 2, 3, 1, 2, 3};
    outcome.afterAWin.groupSizes = {3, 3};
    // The size has to be read before firstRuns is moved from on the next line; afterwards its
    // length can't be relied on.
    outcome.firstRun.groupSizes.assign(firstRuns.size(), 1);
    outcome.firstRun.batchesToWin = std::move(firstRuns);
    outcome.firstRun.independentRuns = true;
    return outcome;
}

// Gives the column count when no heading matches, so a caller must check the result against
// kFiguresColumns.size() before using it as an index.
std::size_t columnOf(const char* heading, std::size_t from = 0)
{
    for (std::size_t i = from; i < kFiguresColumns.size(); ++i)
        if (std::string_view(kFiguresColumns[i].heading) == heading)
            return i;
    return kFiguresColumns.size();
}

const FiguresRow& rowLabelled(const std::vector<FiguresRow>& rows, std::string_view label)
{
    // Static because the function returns a reference, which must outlive the call. Its label
    // matches no expected row, so the label assertion in the caller stops the test before a cell
    // is read.
    static const FiguresRow missing{"missing", {}};
    for (const FiguresRow& row : rows)
        if (row.label == label)
            return row;
    return missing;
}

TEST(FiguresRows, EachKindHasItsFigureAndIntervalBesideTheFairDraw)
{
    OddsRequest request = requestFor(1000, 100, 6, 0, 1);
    request.budget = 400;
    const OddsReport report = makeOddsReport(request, twoKinds({4, 6, 5, 5, 4, 6}));
    const std::vector<FiguresRow> rows = figuresRows(report);

    const std::size_t afterAWin = columnOf("中奖后再自动买");
    const std::size_t firstRun = columnOf("第一次自动买");
    const std::size_t fair = columnOf(kFairDrawHeading);
    ASSERT_LT(fair, kFiguresColumns.size());
    ASSERT_LT(afterAWin, kFiguresColumns.size());
    ASSERT_LT(firstRun, kFiguresColumns.size());
    for (const std::size_t kind : {afterAWin, firstRun}) {
        ASSERT_LT(kind + 1, kFiguresColumns.size());
        EXPECT_TRUE(kFiguresColumns[kind + 1].interval) << "each kind's interval stands right of it";
        EXPECT_STREQ(kFiguresColumns[kind + 1].heading, kIntervalHeading);
    }

    // With M/N = 0.1 the fair draw wins within k batches with chance 1 - 0.9^k: 65.1% for the 10
    // batches that 1000 buys, 34.4% for the 4 that 400 buys, and past one half first at k = 7, the
    // median. Of the first runs 4, 6, 5, 5, 4, 6, two take at most 4 batches, hence 33.3%. The
    // ratio is mean cost over the fair 1000, so 200 gives 0.200.
    const struct {
        const char* label;
        const char* afterAWin;
        const char* firstRun;
        const char* fair;
        bool interval;
    } expected[] = {
        {"平均批数", "2", "5", "10", true},
        {"中位批数", "2", "5", "7", false},
        {"平均花费（元）", "200", "500", "1000", true},
        {"全价 1000 元内中奖的机会", "100%", "100%", "65.1%", true},
        {"预算 400 元内中奖的机会", "100%", "33.3%", "34.4%", true},
        {kRatioLabel, "0.200", "0.500", "1", true},
    };
    for (const auto& row : expected) {
        const FiguresRow& shown = rowLabelled(rows, row.label);
        ASSERT_EQ(shown.label, row.label);
        EXPECT_EQ(shown.cells[afterAWin], row.afterAWin) << row.label;
        EXPECT_EQ(shown.cells[firstRun], row.firstRun) << row.label;
        EXPECT_EQ(shown.cells[fair], row.fair) << row.label;
        for (const std::size_t kind : {afterAWin, firstRun})
            EXPECT_EQ(!shown.cells[kind + 1].empty(), row.interval) << row.label << " " << kind;
    }
    EXPECT_EQ(rows.back().label, kRatioLabel) << "the ratio of mean costs last";
    // The first runs' interval is over the runs themselves: 4, 6, 5, 5, 4, 6 vary, so it has width.
    EXPECT_NE(rowLabelled(rows, kRatioLabel).cells[firstRun + 1],
              rowLabelled(rows, kRatioLabel).cells[afterAWin + 1]);
}

// A run stopped before any first run finished still shows the runs after a win.
TEST(FiguresRows, AKindWithoutRunsShowsUnknownFiguresAndNoBudgetRowWithoutABudget)
{
    const OddsReport report = makeOddsReport(requestFor(1000, 100, 6, 0, 1), twoKinds({}));
    const std::vector<FiguresRow> rows = figuresRows(report);
    const std::size_t afterAWin = columnOf("中奖后再自动买");
    const std::size_t firstRun = columnOf("第一次自动买");
    for (const FiguresRow& row : rows) {
        // The request here sets no budget, so no label may mention one.
        EXPECT_EQ(row.label.find("预算"), std::string::npos);
        EXPECT_EQ(row.cells[firstRun], kUnknownFigure) << row.label;
        EXPECT_EQ(row.cells[firstRun + 1], "") << row.label;
        EXPECT_NE(row.cells[afterAWin], kUnknownFigure) << row.label;
    }
}

} // namespace
} // namespace zorvane
