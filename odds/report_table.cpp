/*
 * Lays out a report as Chinese text for a terminal: verdict, caption, figures, machine grid,
 * common costs and histogram. Each part is built by its own function as a finished string, and
 * formatTable joins them; a part without data returns an empty string and so leaves no heading
 * behind. Both tables work in two steps, first finding the widest cell of a column with
 * displayWidth, then padding to it. Widths are terminal columns and not bytes, which is what keeps
 * Chinese text aligned.
 */
#include "odds/report_table.h"

#include "odds/display_width.h"
#include "odds/machine_grid.h"
#include "odds/number_texts.h"
#include "odds/odds_verdict.h"
#include "odds/report_rows.h"
#include "odds/report_texts.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string_view>

namespace zorvane {
namespace {

constexpr int kColumnGap = 2;
constexpr int kHistogramBarWidth = 40;
constexpr int kEighthsPerColumn = 8;

// For figures, which line up at their right end. Text wider than the width is returned whole,
// because the max stops the space count from going below 0.
std::string padLeft(const std::string& text, int width)
{
    return std::string(static_cast<std::size_t>(std::max(0, width - displayWidth(text))), ' ') + text;
}

// For labels and bars, which line up at their left end.
std::string padRight(const std::string& text, int width)
{
    return text + std::string(static_cast<std::size_t>(std::max(0, width - displayWidth(text))), ' ');
}

// A bar in eighths of a column, so that one run and six never draw alike; a run gets at least
// an eighth, no run nothing.
std::string bar(std::int64_t runs, std::int64_t tallest)
{
    static constexpr std::array<const char*, kEighthsPerColumn> kPartial{"",  "▏", "▎", "▍",
                                                                         "▌", "▋", "▊", "▉"};
    if (runs <= 0)
        return {};
    // The tallest bin is 320 eighths long. If it holds 400 runs, 100 runs give 80 eighths or ten
    // columns, and a single run gives 0.8, rounded to 1. The tallest must be above 0.
    const auto eighths =
        std::max<std::int64_t>(1, std::llround(static_cast<double>(runs) * kHistogramBarWidth
                                               * kEighthsPerColumn / static_cast<double>(tallest)));
    std::string text;
    for (std::int64_t i = 0; i < eighths / kEighthsPerColumn; ++i)
        text += "█";
    return text + kPartial[static_cast<std::size_t>(eighths % kEighthsPerColumn)];
}

// An open bin is named by the last batch it leaves out: from 51 on it reads "多于 50". A bin of one
// batch shows one number instead of 7-7.
std::string binRange(const HistogramBin& bin)
{
    if (bin.open)
        return "多于 " + std::to_string(bin.firstBatch - 1);
    if (bin.firstBatch == bin.lastBatch)
        return std::to_string(bin.firstBatch);
    return std::to_string(bin.firstBatch) + "-" + std::to_string(bin.lastBatch);
}

std::string histogramLines(const OddsReport& report)
{
    if (report.histogram.empty())
        return {};
    // At least 1, so that bar does not divide by zero when all bins are empty.
    std::int64_t tallest = 1;
    int rangeWidth = 0;
    for (const HistogramBin& bin : report.histogram) {
        tallest = std::max(tallest, bin.runs);
        rangeWidth = std::max(rangeWidth, displayWidth(binRange(bin)));
    }
    std::string text = "\n中奖前的批数（条形与其后的数为 " + std::string(kZorvaneDrawsHeading)
                       + " 的次数，括号内为" + kFairDrawHeading + "的期望次数）\n";
    for (const HistogramBin& bin : report.histogram) {
        char fair[48];
        // Expected runs can be fractions, so they get one decimal where the counted runs are
        // whole.
        std::snprintf(fair, sizeof fair, "(%.1f)", bin.fairRuns);
        text += padLeft(binRange(bin), rangeWidth) + " |"
                + padRight(bar(bin.runs, tallest), kHistogramBarWidth) + " " + std::to_string(bin.runs) + " "
                + fair + "\n";
    }
    return text;
}

std::string commonCostLines(const OddsReport& report)
{
    if (report.commonCosts.empty())
        return {};
    std::string text = "\n最常见的花费（" + std::string(kZorvaneDrawsHeading) + "）：\n";
    for (const CommonCost& cost : report.commonCosts)
        text += "  " + groupedInteger(cost.yuan) + " 元（" + groupedInteger(cost.batches) + " 批）："
                + percentText(cost.share) + " 的自动买，" + kFairDrawHeading + " "
                + percentText(cost.fairShare) + "\n";
    return text;
}

// The cost ratio on each machine of the grid: a row a tick, a column a batch time.
std::string gridLines(const OddsReport& report)
{
    if (report.grid.empty())
        return {};
    // The distinct ticks and batch times, in the order in which the grid first names them; they
    // become the rows and columns. Machines (tick 1, batch 10), (1, 20) and (2, 10) give ticks 1,
    // 2 and batch times 10, 20.
    std::vector<std::uint64_t> ticks;
    std::vector<std::uint64_t> batches;
    for (const MachineEstimate& machine : report.grid) {
        if (std::find(ticks.begin(), ticks.end(), machine.machine.tickPicoseconds) == ticks.end())
            ticks.push_back(machine.machine.tickPicoseconds);
        if (std::find(batches.begin(), batches.end(), machine.machine.batchPicoseconds) == batches.end())
            batches.push_back(machine.machine.batchPicoseconds);
    }
    // The heading row comes first and fixes the number of columns: one for the tick and one for
    // each batch time.
    std::vector<std::vector<std::string>> cells{{"时钟每跳 \\ 每批另需"}};
    for (const std::uint64_t batch : batches)
        cells.front().push_back(picosecondsIn(batch, kPicosecondsPerMicrosecond) + " 微秒");
    for (const std::uint64_t tick : ticks) {
        std::vector<std::string>& row = cells.emplace_back();
        row.push_back(picosecondsIn(tick, kPicosecondsPerMillisecond) + " 毫秒");
        for (const std::uint64_t batch : batches) {
            // Looks a machine up by its pair and not by its position, so the grid's order does not
            // matter here. If two machines share a pair, the first is shown.
            const auto machine =
                std::find_if(report.grid.begin(), report.grid.end(), [&](const MachineEstimate& m) {
                    return m.machine.tickPicoseconds == tick && m.machine.batchPicoseconds == batch;
                });
            // Stays empty when the pair is not in the grid or has no ratio yet. It is added all
            // the same, so that later cells keep their column and the rows have equal length.
            std::string cell;
            if (machine != report.grid.end() && machine->costRatio) {
                cell = ratioText(machine->costRatio->value);
                if (machine->costRatio->interval)
                    cell += "（" + intervalText(*machine->costRatio, ratioText) + "）";
            }
            row.push_back(cell);
        }
    }
    // One width a column of the heading row; the loops below index it by cell, so no row may be
    // longer than the heading.
    std::vector<int> widths(cells.front().size());
    for (const auto& row : cells)
        for (std::size_t i = 0; i < row.size(); ++i)
            widths[i] = std::max(widths[i], displayWidth(row[i]) + kColumnGap);
    std::string text = "\n不同电脑上的平均花费之比（" + std::string(kFairDrawHeading)
                       + "为 1，括号内为 95% 区间；每台电脑自动买 " + std::to_string(gridRuns(report.request))
                       + " 次）\n";
    for (const auto& row : cells) {
        // The tick's label is padded on the right, the ratios on the left, so the gap counted in
        // the width falls between the columns.
        text += padRight(row.front(), widths.front());
        for (std::size_t i = 1; i < row.size(); ++i)
            text += padLeft(row[i], widths[i]);
        text += "\n";
    }
    return text;
}

std::string verdictLines(const OddsReport& report)
{
    std::string text = "结论：\n";
    for (const std::string& line : oddsVerdict(report))
        text += "  " + line + "\n";
    return text;
}

} // namespace

std::string formatTable(const OddsReport& report)
{
    std::string text = verdictLines(report) + "\n" + requestCaption(report.request) + "\n\n";
    const std::vector<ReportRow> rows = reportRows(report);
    // The headings are the first row, so a heading wider than its figures widens the column too.
    std::vector<ReportRow> lines{{"", kZorvaneDrawsHeading, kIntervalHeading, kFairDrawHeading}};
    lines.insert(lines.end(), rows.begin(), rows.end());
    // Starts at zero for all four columns and grows to the widest cell plus the gap.
    std::array<int, 4> widths{};
    for (const ReportRow& row : lines) {
        const std::array<const std::string*, 4> cells{&row.label, &row.zorvane, &row.interval, &row.fair};
        for (std::size_t i = 0; i < cells.size(); ++i)
            widths[i] = std::max(widths[i], displayWidth(*cells[i]) + kColumnGap);
    }
    for (const ReportRow& row : lines)
        text += padRight(row.label, widths[0]) + padLeft(row.zorvane, widths[1])
                + padLeft(row.interval, widths[2]) + padLeft(row.fair, widths[3]) + "\n";
    // The optional parts begin with their own blank line, so none is needed between them here.
    return text + gridLines(report) + commonCostLines(report) + histogramLines(report);
}

} // namespace zorvane
