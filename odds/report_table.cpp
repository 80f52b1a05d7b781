/*
 * Lays a report out as plain text for a fixed-width display. The verdict and the request's caption
 * come first, then the main table, the grid of machines, the common costs and the histogram. Both
 * tables work in two passes: they collect every cell as text and measure the widest in each
 * column, then pad and print. The grid, cost and histogram sections return an empty string when
 * they have no data, and otherwise begin with a newline, so an absent section leaves no gap.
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
#include <optional>
#include <string_view>
#include <utility>

namespace zorvane {
namespace {

// Added to the widest cell of each column, so a column whose widest cell takes 12 places is 14
// wide.
constexpr int kColumnGap = 2;
constexpr int kHistogramBarWidth = 40;
constexpr int kEighthsPerColumn = 8;

std::string padLeft(const std::string& text, int width)
{
    // Widths are in displayed columns, not bytes, since a Chinese character takes several bytes in
    // UTF-8. The max keeps a text wider than the column from giving a negative count, which the
    // cast would make huge; such a text is kept whole.
    return std::string(static_cast<std::size_t>(std::max(0, width - displayWidth(text))), ' ') + text;
}

std::string padRight(const std::string& text, int width)
{
    return text + std::string(static_cast<std::size_t>(std::max(0, width - displayWidth(text))), ' ');
}

// A bar in eighths of a column, so that one run and six never draw alike; a run gets at least
// an eighth, no run nothing.
std::string bar(std::int64_t runs, std::int64_t tallest)
{
    // The index is the number of eighths left over after the full blocks, so the first entry is
    // empty.
    static constexpr std::array<const char*, kEighthsPerColumn> kPartial{"",  "▏", "▎", "▍",
                                                                         "▌", "▋", "▊", "▉"};
    if (runs <= 0)
        return {};
    // The tallest bin fills 40 columns, or 320 eighths. With a tallest of 200, 50 runs give 80
    // eighths, which is ten full blocks, and 3 runs give 4.8, rounded to 5, which is "▋" alone. No
    // count may exceed tallest, or its bar would pass the 40 columns.
    const auto eighths =
        std::max<std::int64_t>(1, std::llround(static_cast<double>(runs) * kHistogramBarWidth
                                               * kEighthsPerColumn / static_cast<double>(tallest)));
    std::string text;
    for (std::int64_t i = 0; i < eighths / kEighthsPerColumn; ++i)
        text += "█";
    return text + kPartial[static_cast<std::size_t>(eighths % kEighthsPerColumn)];
}

std::string binRange(const HistogramBin& bin)
{
    // Tested first, because an open bin has no last batch to print: one that starts at 101 reads
    // "多于 100".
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
    // Starts at 1 so that the divisor in bar is positive even when no bin holds a run.
    std::int64_t tallest = 1;
    int rangeWidth = 0;
    for (const HistogramBin& bin : report.histogram) {
        tallest = std::max(tallest, bin.runs);
        rangeWidth = std::max(rangeWidth, displayWidth(binRange(bin)));
    }
    std::string text = "\n" + std::string(kAfterAWinHeading)
                       + "：中奖前的批数（条形与其后的数为自动买的次数，括号内为" + kFairDrawHeading
                       + "的期望次数）\n";
    // Bars are padded to their full width so that the counts after them start in the same column.
    for (const HistogramBin& bin : report.histogram)
        text += padLeft(binRange(bin), rangeWidth) + " |"
                + padRight(bar(bin.runs, tallest), kHistogramBarWidth) + " " + std::to_string(bin.runs) + " ("
                + expectedRunsText(bin.fairRuns) + ")\n";
    return text;
}

std::string commonCostLines(const OddsReport& report)
{
    if (report.commonCosts.empty())
        return {};
    std::string text = "\n" + std::string(kAfterAWinHeading) + "时最常见的花费：\n";
    for (const CommonCost& cost : report.commonCosts)
        text += "  " + groupedInteger(cost.yuan) + " 元（" + groupedInteger(cost.batches) + " 批）："
                + percentText(cost.share) + " 的自动买，" + kFairDrawHeading + " "
                + percentText(cost.fairShare) + "\n";
    return text;
}

// A ratio and its interval in a cell of the grid, empty when not measured.
std::string ratioCell(const std::optional<Estimate>& ratio)
{
    return ratio ? ratioWithIntervalText(*ratio) : std::string();
}

// The cost ratio on each machine of the grid: two rows a tick, one for each kind of run, and a
// column a batch time.
std::string gridLines(const OddsReport& report)
{
    if (report.grid.empty())
        return {};
    // The distinct ticks and batch times, in the order the grid first names them; this becomes the
    // order of the rows and columns.
    std::vector<std::uint64_t> ticks;
    std::vector<std::uint64_t> batches;
    for (const MachineEstimate& machine : report.grid) {
        if (std::find(ticks.begin(), ticks.end(), machine.machine.tickPicoseconds) == ticks.end())
            ticks.push_back(machine.machine.tickPicoseconds);
        if (std::find(batches.begin(), batches.end(), machine.machine.batchPicoseconds) == batches.end())
            batches.push_back(machine.machine.batchPicoseconds);
    }
    // Pointers to members let the loop below read either kind's ratio with the same code.
    const std::pair<const char*, std::optional<Estimate> MachineEstimate::*> kinds[] = {
        {kAfterAWinHeading, &MachineEstimate::costRatio},
        {kFirstRunHeading, &MachineEstimate::firstRunCostRatio},
    };
    // The header row has two leading cells, the corner and a blank above the kinds. Every later
    // row also starts with two, so all rows have the same number of cells, which the widths below
    // rely on.
    std::vector<std::vector<std::string>> cells{{"时钟每跳 \\ 每批另需", ""}};
    for (const std::uint64_t batch : batches)
        cells.front().push_back(picosecondsIn(batch, kPicosecondsPerMicrosecond) + " 微秒");
    for (const std::uint64_t tick : ticks) {
        std::string tickText = picosecondsIn(tick, kPicosecondsPerMillisecond) + " 毫秒";
        for (const auto& [heading, ratioOf] : kinds) {
            std::vector<std::string>& row = cells.emplace_back();
            // The exchange leaves tickText empty, so the tick is named only on the first of its
            // two rows.
            row.push_back(std::exchange(tickText, ""));
            row.push_back(heading);
            for (const std::uint64_t batch : batches) {
                // Machines are matched by tick and batch time only. If two differed in nothing but
                // the purchase time, the first would be shown.
                const auto machine =
                    std::find_if(report.grid.begin(), report.grid.end(), [&](const MachineEstimate& m) {
                        return m.machine.tickPicoseconds == tick && m.machine.batchPicoseconds == batch;
                    });
                // A pair the grid does not hold still gets an empty cell, which keeps the later
                // columns in place.
                row.push_back(machine != report.grid.end() ? ratioCell((*machine).*ratioOf) : "");
            }
        }
    }
    std::vector<int> widths(cells.front().size());
    for (const auto& row : cells)
        for (std::size_t i = 0; i < row.size(); ++i)
            widths[i] = std::max(widths[i], displayWidth(row[i]) + kColumnGap);
    std::string text = "\n不同电脑上的平均花费之比（" + std::string(kFairDrawHeading)
                       + "为 1，括号内为 95% 区间；每台电脑每种自动买 "
                       + std::to_string(gridRuns(report.request)) + " 次）\n";
    for (const auto& row : cells) {
        // The two label columns are aligned left and the ratios right.
        text += padRight(row[0], widths[0]) + padRight(row[1], widths[1]);
        for (std::size_t i = 2; i < row.size(); ++i)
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
    // The headings form a row of their own, so they are measured and padded like the figures under
    // them.
    std::vector<ReportRow> lines{
        {"", kAfterAWinHeading, kIntervalHeading, kFairDrawHeading, kFirstRunHeading, kIntervalHeading}};
    lines.insert(lines.end(), rows.begin(), rows.end());
    // This sets the order on the page, with the fair figure last. The pointers refer into the row,
    // so lines must not change while they are in use.
    const auto cellsOf = [](const ReportRow& row) {
        return std::array<const std::string*, 6>{&row.label,    &row.zorvane,          &row.interval,
                                                 &row.firstRun, &row.firstRunInterval, &row.fair};
    };
    // The braces set the widths to zero, which the maximum below needs as its start.
    std::array<int, 6> widths{};
    for (const ReportRow& row : lines) {
        const auto cells = cellsOf(row);
        for (std::size_t i = 0; i < cells.size(); ++i)
            widths[i] = std::max(widths[i], displayWidth(*cells[i]) + kColumnGap);
    }
    for (const ReportRow& row : lines) {
        const auto cells = cellsOf(row);
        text += padRight(*cells[0], widths[0]);
        for (std::size_t i = 1; i < cells.size(); ++i)
            text += padLeft(*cells[i], widths[i]);
        text += "\n";
    }
    return text + gridLines(report) + commonCostLines(report) + histogramLines(report);
}

} // namespace zorvane
