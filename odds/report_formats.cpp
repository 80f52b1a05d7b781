#include "odds/report_formats.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string_view>

namespace zorvane {
namespace {

constexpr int kLabelColumn = 18;
constexpr int kFigureColumn = 16;
constexpr int kHistogramBarWidth = 40;

// Terminal columns: Chinese characters and full-width forms take two.
int displayWidth(std::string_view text)
{
    int width = 0;
    for (std::size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        const std::size_t length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
        std::uint32_t codePoint = lead & (length == 1 ? 0x7F : 0x3F >> (length - 1));
        for (std::size_t k = 1; k < length && i + k < text.size(); ++k)
            codePoint = (codePoint << 6) | (static_cast<unsigned char>(text[i + k]) & 0x3F);
        width += codePoint >= 0x2E80 && codePoint != 0x2026 ? 2 : 1;
        i += length;
    }
    return width;
}

std::string padLeft(const std::string& text, int width)
{
    return std::string(static_cast<std::size_t>(std::max(0, width - displayWidth(text))), ' ') + text;
}

std::string padRight(const std::string& text, int width)
{
    return text + std::string(static_cast<std::size_t>(std::max(0, width - displayWidth(text))), ' ');
}

bool isWhole(double value)
{
    return std::floor(value) == value && std::abs(value) < 9e15;
}

// Shortest exact-enough text for scripts: whole numbers without a point, others with 4 decimals.
std::string plainNumber(double value)
{
    char buffer[64];
    if (isWhole(value))
        std::snprintf(buffer, sizeof buffer, "%lld", static_cast<long long>(value));
    else
        std::snprintf(buffer, sizeof buffer, "%.4f", value);
    return buffer;
}

std::string plainFigure(const std::optional<double>& value, const char* absent)
{
    return value ? plainNumber(*value) : absent;
}

std::string ratioText(double ratio)
{
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%.3g", ratio);
    return buffer;
}

std::string requestLine(const OddsReport& report)
{
    const OddsRequest& request = report.request;
    return "商品所需总人次数 N = " + std::to_string(request.totalPersonTimes)
           + "，一次买几人次 M = " + std::to_string(request.personTimesPerBatch) + "，自动买 "
           + std::to_string(request.runs) + " 次，起始时钟 " + std::to_string(request.start) + " 毫秒\n";
}

std::string histogramLines(const OddsReport& report)
{
    if (report.histogram.empty())
        return {};
    std::int64_t tallest = 1;
    int rangeWidth = 0;
    for (const HistogramBin& bin : report.histogram) {
        tallest = std::max(tallest, bin.runs);
        rangeWidth = std::max(
            rangeWidth, displayWidth(std::to_string(bin.firstBatch) + "-" + std::to_string(bin.lastBatch)));
    }
    std::string text = "\n中奖前的批数（# 为 " + std::string(kWindowDrawsHeading) + " 的次数，括号内为"
                       + kFairDrawHeading + "的期望次数）\n";
    for (const HistogramBin& bin : report.histogram) {
        const auto bar = static_cast<std::size_t>((bin.runs * kHistogramBarWidth + tallest - 1) / tallest);
        char fair[32];
        std::snprintf(fair, sizeof fair, "(%.1f)", bin.fairRuns);
        text += padLeft(std::to_string(bin.firstBatch) + "-" + std::to_string(bin.lastBatch), rangeWidth)
                + " |" + padRight(std::string(bar, '#'), kHistogramBarWidth) + " " + std::to_string(bin.runs)
                + " " + fair + "\n";
    }
    return text;
}

} // namespace

std::string groupedInteger(std::int64_t value)
{
    const std::string digits = std::to_string(value < 0 ? -value : value);
    std::string grouped = value < 0 ? "-" : "";
    for (std::size_t i = 0; i < digits.size(); ++i) {
        if (i > 0 && (digits.size() - i) % 3 == 0)
            grouped += ',';
        grouped += digits[i];
    }
    return grouped;
}

std::string displayedFigure(const std::optional<double>& value)
{
    if (!value)
        return "—";
    if (isWhole(*value))
        return groupedInteger(static_cast<std::int64_t>(*value));
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.1f", *value);
    const std::string text = buffer;
    const std::size_t point = text.find('.');
    return groupedInteger(static_cast<std::int64_t>(std::trunc(*value))) + text.substr(point);
}

std::string formatTable(const OddsReport& report)
{
    std::string text;
    if (report.partial)
        text += "（部分结果：已中断，完成 " + std::to_string(report.runs.count()) + " / "
                + std::to_string(report.request.runs) + " 次自动买）\n";
    text += requestLine(report) + "\n";
    text += padRight("", kLabelColumn) + padLeft(kWindowDrawsHeading, kFigureColumn)
            + padLeft(kFairDrawHeading, kFigureColumn) + "\n";
    for (const ComparisonRow& row : report.comparison.rows)
        text += padRight(row.label, kLabelColumn) + padLeft(displayedFigure(row.window), kFigureColumn)
                + padLeft(displayedFigure(row.fair), kFigureColumn) + "\n";
    text += "\n平均花费之比（" + std::string(kWindowDrawsHeading) + " / " + kFairDrawHeading + "）："
            + (report.comparison.meanCostRatio ? ratioText(*report.comparison.meanCostRatio) : "—") + "\n";
    return text + histogramLines(report);
}

std::string formatCsv(const OddsReport& report)
{
    const OddsRequest& request = report.request;
    std::string text = "statistic,zorvane,fair\n";
    text += "total_person_times," + std::to_string(request.totalPersonTimes) + ",\n";
    text += "person_times_per_batch," + std::to_string(request.personTimesPerBatch) + ",\n";
    text += "start," + std::to_string(request.start) + ",\n";
    text += "runs_requested," + std::to_string(request.runs) + ",\n";
    text += "runs_finished," + std::to_string(report.runs.count()) + ",\n";
    text += std::string("partial,") + (report.partial ? "true" : "false") + ",\n";
    for (const ComparisonRow& row : report.comparison.rows)
        text += std::string(row.key) + "," + plainFigure(row.window, "") + "," + plainNumber(row.fair) + "\n";
    text += "mean_cost_ratio," + plainFigure(report.comparison.meanCostRatio, "") + ",\n";
    return text;
}

std::string formatJson(const OddsReport& report)
{
    const OddsRequest& request = report.request;
    std::string windowFigures;
    std::string fairFigures;
    for (const ComparisonRow& row : report.comparison.rows) {
        const std::string separator = windowFigures.empty() ? "" : ", ";
        windowFigures += separator + "\"" + row.key + "\": " + plainFigure(row.window, "null");
        fairFigures += separator + "\"" + row.key + "\": " + plainNumber(row.fair);
    }
    std::string bins;
    for (const HistogramBin& bin : report.histogram) {
        char fair[48];
        std::snprintf(fair, sizeof fair, "%.4f", bin.fairRuns);
        bins += std::string(bins.empty() ? "" : ",\n    ") + "{\"first_batch\": "
                + std::to_string(bin.firstBatch) + ", \"last_batch\": " + std::to_string(bin.lastBatch)
                + ", \"runs\": " + std::to_string(bin.runs) + ", \"fair_runs\": " + fair + "}";
    }
    return "{\n  \"total_person_times\": " + std::to_string(request.totalPersonTimes)
           + ",\n  \"person_times_per_batch\": " + std::to_string(request.personTimesPerBatch)
           + ",\n  \"start\": " + std::to_string(request.start) + ",\n  \"runs_requested\": "
           + std::to_string(request.runs) + ",\n  \"runs_finished\": " + std::to_string(report.runs.count())
           + ",\n  \"partial\": " + (report.partial ? "true" : "false") + ",\n  \"zorvane\": {"
           + windowFigures + "},\n  \"fair\": {" + fairFigures + "},\n  \"mean_cost_ratio\": "
           + plainFigure(report.comparison.meanCostRatio, "null") + ",\n  \"histogram\": ["
           + (bins.empty() ? "" : "\n    ") + bins + (bins.empty() ? "" : "\n  ") + "]\n}\n";
}

} // namespace zorvane
