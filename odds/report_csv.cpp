/*
 * Writes an OddsReport as CSV with five columns: a key, Zorvane's figure, the two ends of its
 * interval and the fair figure. formatCsv puts the header, the verdict and the request first, then
 * a block of rows for each kind of run, then the cost ratios of the grid's machines. Nearly all
 * rows go through csvLine, which keeps the number of columns the same by leaving absent figures
 * empty.
 */
#include "odds/report_csv.h"

#include "odds/number_texts.h"
#include "odds/odds_verdict.h"

#include <array>
#include <string_view>
#include <utility>

namespace zorvane {
namespace {

// The sentences are joined without a separator, as each ends with its own full stop, and the
// verdict stays on one line of the file.
std::string joinedVerdict(const OddsReport& report)
{
    std::string text;
    for (const std::string& line : oddsVerdict(report))
        text += line;
    return text;
}

// Inside a quoted field a quote is written twice, so a"b becomes "a""b", and commas in the text do
// not split the field.
std::string csvQuoted(const std::string& text)
{
    std::string quoted = "\"";
    for (const char c : text)
        quoted += c == '"' ? std::string("\"\"") : std::string(1, c);
    return quoted + "\"";
}

// Nothing is quoted here, so the key and the texts passed in must not contain commas, quotes or
// line breaks. The interval's columns are filled together or both left empty.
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

std::string csvChance(std::string_view key, const ChanceWithin& chance)
{
    return csvLine(key, chance.zorvane ? exactNumber(chance.zorvane->value) : "", chance.zorvane,
                   exactNumber(chance.fair));
}

// The fair draw's ratio to itself is 1. Without an estimate the row is still written, with
// Zorvane's columns empty, so a script finds the key either way.
std::string csvRatio(std::string_view key, const std::optional<Estimate>& ratio)
{
    return csvLine(key, ratio ? exactNumber(ratio->value) : "", ratio, "1");
}

// A kind's statistics, chances and cost ratio, each key after `prefix` (none for the runs after a
// win as the file has always given them).
std::string csvKind(const std::string& prefix, const KindFigures& figures)
{
    std::string text;
    for (const ComparisonRow& row : figures.comparison.rows)
        text += csvLine(prefix + row.key, row.zorvane ? exactNumber(*row.zorvane) : "", row.estimate,
                        exactNumber(row.fair));
    // The amount in yuan is the same for both kinds, so it is written once, in the block without a
    // prefix. The same goes for the budget below, whose rows are absent when the request has none.
    if (prefix.empty())
        text += csvLine("chance_within_full_price_yuan", std::to_string(figures.withinFullPrice.yuan),
                        std::nullopt, "");
    text += csvChance(prefix + "chance_within_full_price", figures.withinFullPrice);
    if (figures.withinBudget) {
        if (prefix.empty())
            text += csvLine("chance_within_budget_yuan", std::to_string(figures.withinBudget->yuan),
                            std::nullopt, "");
        text += csvChance(prefix + "chance_within_budget", *figures.withinBudget);
    }
    return text
           + csvRatio(prefix + "mean_cost_ratio",
                      figures.estimates ? std::optional(figures.estimates->costRatio) : std::nullopt);
}

// The division is done in double to keep fractions: 1 500 000 000 picoseconds give 1.5. Pauses
// within the request's limit, 3.6e15 picoseconds, lie below 2^53 and convert exactly.
std::string milliseconds(std::uint64_t picoseconds)
{
    return exactNumber(static_cast<double>(picoseconds) / static_cast<double>(kPicosecondsPerMillisecond));
}

} // namespace

std::string formatCsv(const OddsReport& report)
{
    const OddsRequest& request = report.request;
    std::string text = "statistic,zorvane,zorvane_low_95,zorvane_high_95,fair\n";
    // The verdict is the one field that needs quoting, so its row is put together here, with three
    // commas for the empty columns.
    text += "verdict," + csvQuoted(joinedVerdict(report)) + ",,,\n";
    // The size has to match the number of entries. If it were larger, the spare keys would be null
    // pointers, from which csvLine's string_view cannot be made.
    const std::array<std::pair<const char*, std::string>, 13> requestFields{{
        {"total_person_times", std::to_string(request.totalPersonTimes)},
        {"person_times_per_batch", std::to_string(request.personTimesPerBatch)},
        {"start", std::to_string(request.start)},
        {"clock_tick_ps", std::to_string(request.machine.tickPicoseconds)},
        {"purchase_time_ps", std::to_string(request.machine.purchasePicoseconds)},
        {"batch_time_ps", std::to_string(request.machine.batchPicoseconds)},
        {"pause_shortest_ms", milliseconds(request.pause.shortestPicoseconds)},
        {"pause_longest_ms", milliseconds(request.pause.longestPicoseconds)},
        {"runs_requested", std::to_string(request.runs)},
        {"runs_finished", std::to_string(report.afterAWin.runs.count())},
        {"first_run_runs_finished", std::to_string(report.firstRun.runs.count())},
        {"groups", std::to_string(report.afterAWin.groups)},
        {"partial", report.partial ? "true" : "false"},
    }};
    for (const auto& [key, value] : requestFields)
        text += csvLine(key, value, std::nullopt, "");
    // The columns for Zorvane's draws hold the runs after a win, then the same rows again under the
    // name of each kind.
    text += csvKind("", report.afterAWin) + csvKind("after_a_win_", report.afterAWin)
            + csvKind("first_run_", report.firstRun);
    // The grid's machines by their tick and batch time (the purchase time is the request's).
    for (const MachineEstimate& machine : report.grid) {
        // A tick of 15.625 ms gives a name that begins with "tick_15625000000ps_batch_"; whole
        // picoseconds keep decimal points out of the keys.
        const std::string name = "tick_" + std::to_string(machine.machine.tickPicoseconds) + "ps_batch_"
                                 + std::to_string(machine.machine.batchPicoseconds) + "ps";
        text += csvRatio("mean_cost_ratio_" + name, machine.costRatio)
                + csvRatio("first_run_mean_cost_ratio_" + name, machine.firstRunCostRatio);
    }
    return text;
}

} // namespace zorvane
