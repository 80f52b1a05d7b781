#include "odds/report_csv.h"

#include "odds/number_texts.h"
#include "odds/odds_verdict.h"

#include <array>
#include <string_view>
#include <utility>

namespace zorvane {
namespace {

std::string joinedVerdict(const OddsReport& report)
{
    std::string text;
    for (const std::string& line : oddsVerdict(report))
        text += line;
    return text;
}

std::string csvQuoted(const std::string& text)
{
    std::string quoted = "\"";
    for (const char c : text)
        quoted += c == '"' ? std::string("\"\"") : std::string(1, c);
    return quoted + "\"";
}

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
    return csvLine(std::string(key) + "_yuan", std::to_string(chance.yuan), std::nullopt, "")
           + csvLine(key, chance.zorvane ? exactNumber(chance.zorvane->value) : "", chance.zorvane,
                     exactNumber(chance.fair));
}

} // namespace

std::string formatCsv(const OddsReport& report)
{
    const OddsRequest& request = report.request;
    std::string text = "statistic,zorvane,zorvane_low_95,zorvane_high_95,fair\n";
    text += "verdict," + csvQuoted(joinedVerdict(report)) + ",,,\n";
    const std::array<std::pair<const char*, std::string>, 10> requestFields{{
        {"total_person_times", std::to_string(request.totalPersonTimes)},
        {"person_times_per_batch", std::to_string(request.personTimesPerBatch)},
        {"start", std::to_string(request.start)},
        {"clock_tick_ps", std::to_string(request.machine.tickPicoseconds)},
        {"purchase_time_ps", std::to_string(request.machine.purchasePicoseconds)},
        {"batch_time_ps", std::to_string(request.machine.batchPicoseconds)},
        {"runs_requested", std::to_string(request.runs)},
        {"runs_finished", std::to_string(report.afterAWin.runs.count())},
        {"groups", std::to_string(report.afterAWin.groups)},
        {"partial", report.partial ? "true" : "false"},
    }};
    for (const auto& [key, value] : requestFields)
        text += csvLine(key, value, std::nullopt, "");
    for (const ComparisonRow& row : report.afterAWin.comparison.rows)
        text += csvLine(row.key, row.zorvane ? exactNumber(*row.zorvane) : "", row.estimate,
                        exactNumber(row.fair));
    text += csvChance("chance_within_full_price", report.afterAWin.withinFullPrice);
    if (report.afterAWin.withinBudget)
        text += csvChance("chance_within_budget", *report.afterAWin.withinBudget);
    text += csvLine(
        "mean_cost_ratio",
        report.afterAWin.estimates ? exactNumber(report.afterAWin.estimates->costRatio.value) : "",
        report.afterAWin.estimates ? std::optional(report.afterAWin.estimates->costRatio) : std::nullopt,
        "1");
    // The grid's machines by their tick and batch time (the purchase time is the request's).
    for (const MachineEstimate& machine : report.grid)
        text +=
            csvLine("mean_cost_ratio_tick_" + std::to_string(machine.machine.tickPicoseconds) + "ps_batch_"
                        + std::to_string(machine.machine.batchPicoseconds) + "ps",
                    machine.costRatio ? exactNumber(machine.costRatio->value) : "", machine.costRatio, "1");
    return text;
}

} // namespace zorvane
