#include "odds/report_table.h"

#include "odds/display_width.h"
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

std::string padLeft(const std::string& text, int width)
{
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
    static constexpr std::array<const char*, kEighthsPerColumn> kPartial{"",  "▏", "▎", "▍",
                                                                         "▌", "▋", "▊", "▉"};
    if (runs <= 0)
        return {};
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
    std::vector<ReportRow> lines{{"", kZorvaneDrawsHeading, kIntervalHeading, kFairDrawHeading}};
    lines.insert(lines.end(), rows.begin(), rows.end());
    std::array<int, 4> widths{};
    for (const ReportRow& row : lines) {
        const std::array<const std::string*, 4> cells{&row.label, &row.zorvane, &row.interval, &row.fair};
        for (std::size_t i = 0; i < cells.size(); ++i)
            widths[i] = std::max(widths[i], displayWidth(*cells[i]) + kColumnGap);
    }
    for (const ReportRow& row : lines)
        text += padRight(row.label, widths[0]) + padLeft(row.zorvane, widths[1])
                + padLeft(row.interval, widths[2]) + padLeft(row.fair, widths[3]) + "\n";
    return text + commonCostLines(report) + histogramLines(report);
}

} // namespace zorvane
