/*
 * Renders a report in three shapes: a Chinese text table, CSV and JSON. formatTable gathers its
 * rows as text, measures them with displayWidth and only then pads them, so that columns line up
 * although Chinese characters take two terminal columns. The CSV and JSON start from the report's
 * numbers instead and write them through csvLine and number. Where no figure exists, the CSV has
 * an empty cell and the JSON null. The functions share no state and only read the report.
 */
#include "odds/report_formats.h"

#include "odds/number_texts.h"
#include "odds/odds_verdict.h"
#include "odds/report_rows.h"
#include "odds/report_texts.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <array>
#include <cmath>
#include <string_view>

namespace zorvane {
namespace {

constexpr int kColumnGap = 2;
constexpr int kHistogramBarWidth = 40;
constexpr int kEighthsPerColumn = 8;

// Terminal columns: Chinese characters and full-width forms take two.
int displayWidth(std::string_view text)
{
    // Counts code points rather than bytes, since a Chinese character has three bytes but two
    // columns. The text must be valid UTF-8: the lead byte alone decides how far the loop steps.
    int width = 0;
    for (std::size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        const std::size_t length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
        // The shift leaves just the lead byte's own bits: 0x1F, 0x0F or 0x07 for two, three or
        // four bytes. For 中 (E4 B8 AD) that is 4, and the loop below builds 0x4E2D from it.
        std::uint32_t codePoint = lead & (length == 1 ? 0x7F : 0x3F >> (length - 1));
        // The second condition keeps a sequence cut off at the end from being read past the text.
        for (std::size_t k = 1; k < length && i + k < text.size(); ++k)
            codePoint = (codePoint << 6) | (static_cast<unsigned char>(text[i + k]) & 0x3F);
        // The block characters of the histogram lie below 0x2E80 and so count one column each,
        // which bar and its padding rely on.
        width += codePoint >= 0x2E80 && codePoint != 0x2026 ? 2 : 1;
        i += length;
    }
    return width;
}

// Puts the spaces in front, so figures end at the same column. Text wider than the width comes
// back whole, never cut: the max keeps the count of spaces from going negative.
std::string padLeft(const std::string& text, int width)
{
    return std::string(static_cast<std::size_t>(std::max(0, width - displayWidth(text))), ' ') + text;
}

// Puts the spaces behind, for labels and bars that start at the same column; text that is too wide
// stays whole here too.
std::string padRight(const std::string& text, int width)
{
    return text + std::string(static_cast<std::size_t>(std::max(0, width - displayWidth(text))), ' ');
}

// A bar in eighths of a column, so that one run and six never draw alike; a run gets at least
// an eighth, no run nothing.
std::string bar(std::int64_t runs, std::int64_t tallest)
{
    // Indexed by the number of eighths left over, so the empty string at 0 adds nothing after a
    // bar of whole columns.
    static constexpr std::array<const char*, kEighthsPerColumn> kPartial{"",  "▏", "▎", "▍",
                                                                         "▌", "▋", "▊", "▉"};
    if (runs <= 0)
        return {};
    // The tallest bin gets 40 × 8 = 320 eighths. With a tallest of 200, 50 runs give 80 eighths,
    // ten full columns, and 3 runs give 4.8, rounded to 5 and drawn as "▋". The tallest must not
    // be 0.
    const auto eighths =
        std::max<std::int64_t>(1, std::llround(static_cast<double>(runs) * kHistogramBarWidth
                                               * kEighthsPerColumn / static_cast<double>(tallest)));
    std::string text;
    for (std::int64_t i = 0; i < eighths / kEighthsPerColumn; ++i)
        text += "█";
    return text + kPartial[static_cast<std::size_t>(eighths % kEighthsPerColumn)];
}

// The label of a bin: its first and last batch, or one number when both are the same. An open bin
// has no upper end and is named by the batch before it, so one that starts at 101 reads "多于 100".
std::string binRange(const HistogramBin& bin)
{
    if (bin.open)
        return "多于 " + std::to_string(bin.firstBatch - 1);
    if (bin.firstBatch == bin.lastBatch)
        return std::to_string(bin.firstBatch);
    return std::to_string(bin.firstBatch) + "-" + std::to_string(bin.lastBatch);
}

// Goes over the bins twice: the first pass finds the tallest bin and the widest label, which the
// second needs to scale and align the lines.
std::string histogramLines(const OddsReport& report)
{
    if (report.histogram.empty())
        return {};
    // Starts at 1 and not 0, so that bar has a divisor even when no bin holds a run.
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
        // The expected count of a fair draw need not be whole, hence one decimal: 12.34 shows as
        // "(12.3)".
        std::snprintf(fair, sizeof fair, "(%.1f)", bin.fairRuns);
        // The bar is padded to its full width, so the run counts behind short and long bars start
        // at the same column.
        text += padLeft(binRange(bin), rangeWidth) + " |"
                + padRight(bar(bin.runs, tallest), kHistogramBarWidth) + " " + std::to_string(bin.runs) + " "
                + fair + "\n";
    }
    return text;
}

// Returns nothing at all for an empty list, so the table does not end up with a heading over no
// lines.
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

// One indented line a sentence, for reading in a terminal; joinedVerdict serves the CSV instead.
std::string verdictLines(const OddsReport& report)
{
    std::string text = "结论：\n";
    for (const std::string& line : oddsVerdict(report))
        text += "  " + line + "\n";
    return text;
}

// The same sentences without line breaks between them, to fit one CSV cell.
std::string joinedVerdict(const OddsReport& report)
{
    std::string text;
    for (const std::string& line : oddsVerdict(report))
        text += line;
    return text;
}

// Whole numbers print without a point, so that 7088 reads as 7088 and not 7088.0.
nlohmann::ordered_json number(double value)
{
    // The limit is 2^53. Below it a whole double converts to an integer exactly, and the cast
    // cannot overflow. An infinity fails the test and a NaN fails the comparison with its floor,
    // so both stay doubles, which the library prints as null.
    if (std::floor(value) == value && std::abs(value) < 9.007199254740992e15)
        return static_cast<std::int64_t>(value);
    return value;
}

// A pair [low, high], or null when the estimate has no interval, so that a reader can tell "no
// interval" from an interval of zeros.
nlohmann::ordered_json intervalJson(const Estimate& estimate)
{
    if (!estimate.interval)
        return nullptr;
    return nlohmann::ordered_json::array({number(estimate.interval->low), number(estimate.interval->high)});
}

// The sum and the fair chance are there in any case; the simulated chance and its interval turn
// null together when there is no estimate.
nlohmann::ordered_json chanceJson(const ChanceWithin& chance)
{
    nlohmann::ordered_json json;
    json["yuan"] = chance.yuan;
    json["zorvane"] = chance.zorvane ? number(chance.zorvane->value) : nullptr;
    json["zorvane_95"] = chance.zorvane ? intervalJson(*chance.zorvane) : nullptr;
    json["fair"] = number(chance.fair);
    return json;
}

// Wraps the text in quotes and doubles those inside it: say "no" becomes "say ""no""". Without
// this a comma in the verdict would start a new column.
std::string csvQuoted(const std::string& text)
{
    std::string quoted = "\"";
    for (const char c : text)
        quoted += c == '"' ? std::string("\"\"") : std::string(1, c);
    return quoted + "\"";
}

// Joins the five cells of a line. The cells are not quoted, so callers pass keys and numbers
// without commas. The interval's ends are filled only when the estimate and its interval both
// exist; otherwise the commas remain and the later columns keep their places.
std::string csvLine(std::string_view key, const std::string& zorvane, const std::optional<Estimate>& estimate,
                    const std::string& fair)
{
    std::string low;
    std::string high;
    if (estimate && estimate->interval) {
        low = exactNumber(estimate->interval->low);
        high = exactNumber(estimate->interval->high);
    }
    return std::string(key) + "," + zorvane + "," + low + "," + high + "," + fair + "\n";
}

// Writes the sum on a line of its own, because the five columns have no place for it beside the
// chance. The key of that line is the chance's key with "_yuan" added.
std::string csvChance(std::string_view key, const ChanceWithin& chance)
{
    return csvLine(std::string(key) + "_yuan", std::to_string(chance.yuan), std::nullopt, "")
           + csvLine(key, chance.zorvane ? exactNumber(chance.zorvane->value) : "", chance.zorvane,
                     exactNumber(chance.fair));
}

} // namespace

// Puts the verdict first, then the caption that tells which request the figures belong to, the
// table, the common costs and the histogram.
std::string formatTable(const OddsReport& report)
{
    std::string text = verdictLines(report) + "\n" + requestCaption(report.request) + "\n\n";
    const std::vector<ReportRow> rows = reportRows(report);
    // The headings go in as an ordinary row, so they are measured and padded along with the
    // figures.
    std::vector<ReportRow> lines{{"", kZorvaneDrawsHeading, kIntervalHeading, kFairDrawHeading}};
    lines.insert(lines.end(), rows.begin(), rows.end());
    std::array<int, 4> widths{};
    for (const ReportRow& row : lines) {
        const std::array<const std::string*, 4> cells{&row.label, &row.zorvane, &row.interval, &row.fair};
        // The gap is part of the width. A label column whose widest text takes 12 columns becomes
        // 14; padRight leaves the gap behind the label, padLeft in front of a figure.
        for (std::size_t i = 0; i < cells.size(); ++i)
            widths[i] = std::max(widths[i], displayWidth(*cells[i]) + kColumnGap);
    }
    for (const ReportRow& row : lines)
        text += padRight(row.label, widths[0]) + padLeft(row.zorvane, widths[1])
                + padLeft(row.interval, widths[2]) + padLeft(row.fair, widths[3]) + "\n";
    return text + commonCostLines(report) + histogramLines(report);
}

// Writes the heading line, the verdict, the request, the comparison rows, the chances and the cost
// ratio. The budget's two lines are left out when there is no budget, so a script should look
// lines up by key and not by position.
std::string formatCsv(const OddsReport& report)
{
    const OddsRequest& request = report.request;
    std::string text = "statistic,zorvane,zorvane_low_95,zorvane_high_95,fair\n";
    text += "verdict," + csvQuoted(joinedVerdict(report)) + ",,,\n";
    // The array's size must match the list: a field added here needs the 8 raised too.
    const std::array<std::pair<const char*, std::string>, 8> requestFields{{
        {"total_person_times", std::to_string(request.totalPersonTimes)},
        {"person_times_per_batch", std::to_string(request.personTimesPerBatch)},
        {"start", std::to_string(request.start)},
        {"purchases_per_ms", std::to_string(request.purchasesPerMillisecond)},
        {"runs_requested", std::to_string(request.runs)},
        {"runs_finished", std::to_string(report.runs.count())},
        {"groups", std::to_string(report.groups)},
        {"partial", report.partial ? "true" : "false"},
    }};
    for (const auto& [key, value] : requestFields)
        text += csvLine(key, value, std::nullopt, "");
    for (const ComparisonRow& row : report.comparison.rows) {
        // Only the two means have an interval to show. The other rows keep an empty estimate, and
        // csvLine leaves their interval cells blank.
        std::optional<Estimate> estimate;
        if (report.estimates && std::string_view(row.key) == "mean_yuan")
            estimate = report.estimates->meanYuan;
        if (report.estimates && std::string_view(row.key) == "mean_batches")
            estimate = report.estimates->meanBatches;
        text +=
            csvLine(row.key, row.zorvane ? exactNumber(*row.zorvane) : "", estimate, exactNumber(row.fair));
    }
    text += csvChance("chance_within_full_price", report.withinFullPrice);
    if (report.withinBudget)
        text += csvChance("chance_within_budget", *report.withinBudget);
    // The fair column is 1, because the fair draw is what the ratio is measured against.
    text += csvLine("mean_cost_ratio", report.estimates ? exactNumber(report.estimates->costRatio.value) : "",
                    report.estimates ? std::optional(report.estimates->costRatio) : std::nullopt, "1");
    return text;
}

// Builds one object whose keys keep the order of these assignments, since ordered_json does not
// sort them. The two sets of figures use the same row keys, so a script can compare zorvane and
// fair key by key.
std::string formatJson(const OddsReport& report)
{
    const OddsRequest& request = report.request;
    nlohmann::ordered_json json;
    json["verdict"] = oddsVerdict(report);
    json["total_person_times"] = request.totalPersonTimes;
    json["person_times_per_batch"] = request.personTimesPerBatch;
    json["start"] = request.start;
    json["purchases_per_ms"] = request.purchasesPerMillisecond;
    // The explicit type is needed: a plain number and nullptr have no common type for the
    // conditional.
    json["budget"] = request.budget ? nlohmann::ordered_json(*request.budget) : nullptr;
    json["runs_requested"] = request.runs;
    json["runs_finished"] = report.runs.count();
    json["groups"] = report.groups;
    json["partial"] = report.partial;
    // Made an object at once, so that it prints as {} and not as null if there are no rows.
    nlohmann::ordered_json zorvane = nlohmann::ordered_json::object();
    nlohmann::ordered_json fair = nlohmann::ordered_json::object();
    for (const ComparisonRow& row : report.comparison.rows) {
        zorvane[row.key] = row.zorvane ? number(*row.zorvane) : nullptr;
        fair[row.key] = number(row.fair);
    }
    json["zorvane"] = zorvane;
    json["fair"] = fair;
    nlohmann::ordered_json intervals = nlohmann::ordered_json::object();
    // The three keys are present whether or not there are estimates; without them their values are
    // null.
    intervals["mean_batches"] = report.estimates ? intervalJson(report.estimates->meanBatches) : nullptr;
    intervals["mean_yuan"] = report.estimates ? intervalJson(report.estimates->meanYuan) : nullptr;
    intervals["mean_cost_ratio"] = report.estimates ? intervalJson(report.estimates->costRatio) : nullptr;
    json["zorvane_95"] = intervals;
    json["mean_cost_ratio"] = report.estimates ? number(report.estimates->costRatio.value) : nullptr;
    json["chance_within_full_price"] = chanceJson(report.withinFullPrice);
    json["chance_within_budget"] = report.withinBudget ? chanceJson(*report.withinBudget) : nullptr;
    // An explicit array prints as [] when there are no costs, where a default value would print as
    // null.
    nlohmann::ordered_json costs = nlohmann::ordered_json::array();
    for (const CommonCost& cost : report.commonCosts)
        costs.push_back({{"yuan", cost.yuan},
                         {"batches", cost.batches},
                         {"runs", cost.runs},
                         {"share", number(cost.share)},
                         {"fair_share", number(cost.fairShare)}});
    json["common_costs"] = costs;
    nlohmann::ordered_json bins = nlohmann::ordered_json::array();
    // An open bin gets null as its last batch, so a script does not take a number there for a real
    // upper end.
    for (const HistogramBin& bin : report.histogram)
        bins.push_back({{"first_batch", bin.firstBatch},
                        {"last_batch",
                         bin.open ? nlohmann::ordered_json(nullptr) : nlohmann::ordered_json(bin.lastBatch)},
                        {"runs", bin.runs},
                        {"fair_runs", number(bin.fairRuns)}});
    json["histogram"] = bins;
    // Indents by two spaces. dump throws on a string that is not valid UTF-8, so the verdict's
    // sentences must be.
    return json.dump(2) + "\n";
}

} // namespace zorvane
