/*
 * Turns a report into one JSON document for scripts. Small converters write each optional figure
 * as its value or as null, so a figure that was not measured still has its key. formatJson takes
 * the statistics of the two kinds of run from kindJson, then adds the chances, the costs, the
 * histogram and the machines around them. ordered_json keeps keys in the order they are first
 * assigned, so moving a statement moves its key in the output.
 */
#include "odds/report_json.h"

#include "odds/odds_verdict.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <optional>
#include <utility>

namespace zorvane {
namespace {

// Whole numbers print without a point, so that 7088 reads as 7088 and not 7088.0.
nlohmann::ordered_json number(double value)
{
    // 9.007199254740992e15 is 2^53, below which a double holds every whole number exactly; the
    // bound also keeps the cast within the integer's range. Infinity equals its own floor but
    // fails the bound, and NaN fails the comparison, so both stay doubles, which the library
    // prints as null.
    if (std::floor(value) == value && std::abs(value) < 9.007199254740992e15)
        return static_cast<std::int64_t>(value);
    return value;
}

// The low end comes first, then the high one. An estimate without an interval gives null, not an
// empty array.
nlohmann::ordered_json intervalJson(const Estimate& estimate)
{
    if (!estimate.interval)
        return nullptr;
    return nlohmann::ordered_json::array({number(estimate.interval->low), number(estimate.interval->high)});
}

nlohmann::ordered_json estimateValue(const std::optional<Estimate>& estimate)
{
    return estimate ? number(estimate->value) : nullptr;
}

// Null has two sources here: no estimate at all, or an estimate that carries no interval.
nlohmann::ordered_json estimateInterval(const std::optional<Estimate>& estimate)
{
    return estimate ? intervalJson(*estimate) : nullptr;
}

// The chance within so many yuan: `zorvane` holds the runs after a win's, as `after_a_win` does.
nlohmann::ordered_json chanceJson(const ChanceWithin& afterAWin, const ChanceWithin& firstRun)
{
    // The amount and the fair chance are read from afterAWin alone, so both arguments must be for
    // the same sum of yuan; firstRun gives only its own chance and interval.
    nlohmann::ordered_json json;
    json["yuan"] = afterAWin.yuan;
    json["zorvane"] = estimateValue(afterAWin.zorvane);
    json["zorvane_95"] = estimateInterval(afterAWin.zorvane);
    json["after_a_win"] = estimateValue(afterAWin.zorvane);
    json["after_a_win_95"] = estimateInterval(afterAWin.zorvane);
    json["first_run"] = estimateValue(firstRun.zorvane);
    json["first_run_95"] = estimateInterval(firstRun.zorvane);
    json["fair"] = number(afterAWin.fair);
    return json;
}

// A kind's statistics, and beside them their intervals: the means' and the cost ratio's.
std::pair<nlohmann::ordered_json, nlohmann::ordered_json> kindJson(const KindFigures& figures)
{
    nlohmann::ordered_json values = nlohmann::ordered_json::object();
    nlohmann::ordered_json intervals = nlohmann::ordered_json::object();
    for (const ComparisonRow& row : figures.comparison.rows) {
        values[row.key] = row.zorvane ? number(*row.zorvane) : nullptr;
        // A row marked as a share gets no key among the intervals, while another row without an
        // estimate gets its key with null.
        if (!row.share)
            intervals[row.key] = estimateInterval(row.estimate);
    }
    // The ratio is read from the estimates, not from a row. Only its interval goes in here;
    // formatJson adds the value itself later.
    const std::optional<Estimate> ratio =
        figures.estimates ? std::optional(figures.estimates->costRatio) : std::nullopt;
    intervals["mean_cost_ratio"] = estimateInterval(ratio);
    return {values, intervals};
}

nlohmann::ordered_json milliseconds(std::uint64_t picoseconds)
{
    // Both sides become doubles before the division, which keeps the fraction: 15'625'000'000
    // picoseconds give 15.625, and 2'000'000'000 give a plain 2.
    return number(static_cast<double>(picoseconds) / static_cast<double>(kPicosecondsPerMillisecond));
}

} // namespace

std::string formatJson(const OddsReport& report)
{
    const OddsRequest& request = report.request;
    nlohmann::ordered_json json;
    // The verdict is a list of lines, so this is an array of strings, the same lines the table
    // prints.
    json["verdict"] = oddsVerdict(report);
    json["total_person_times"] = request.totalPersonTimes;
    json["person_times_per_batch"] = request.personTimesPerBatch;
    json["start"] = request.start;
    json["clock_tick_ps"] = request.machine.tickPicoseconds;
    json["purchase_time_ps"] = request.machine.purchasePicoseconds;
    json["batch_time_ps"] = request.machine.batchPicoseconds;
    // The shortest pause, then the longest, in milliseconds, though the machine's times just above
    // are in picoseconds.
    json["pause_ms"] = nlohmann::ordered_json::array(
        {milliseconds(request.pause.shortestPicoseconds), milliseconds(request.pause.longestPicoseconds)});
    // The explicit ordered_json gives both branches one type; a plain number and nullptr have none
    // in common.
    json["budget"] = request.budget ? nlohmann::ordered_json(*request.budget) : nullptr;
    json["runs_requested"] = request.runs;
    json["runs_finished"] = report.afterAWin.runs.count();
    json["first_run_runs_finished"] = report.firstRun.runs.count();
    json["groups"] = report.afterAWin.groups;
    json["partial"] = report.partial;
    // These are not const, because the ratio is added to both sets of values further down.
    auto [afterAWin, afterAWinIntervals] = kindJson(report.afterAWin);
    auto [firstRun, firstRunIntervals] = kindJson(report.firstRun);
    nlohmann::ordered_json fair = nlohmann::ordered_json::object();
    for (const ComparisonRow& row : report.afterAWin.comparison.rows)
        fair[row.key] = number(row.fair);
    // Copied before mean_cost_ratio is added to afterAWin, so "zorvane" equals "after_a_win"
    // without that key and the ratio stands at the top level instead. Moving this below the
    // additions would change the output.
    json["zorvane"] = afterAWin;
    json["fair"] = fair;
    json["zorvane_95"] = afterAWinIntervals;
    const auto ratioOf = [](const KindFigures& figures) {
        return figures.estimates ? number(figures.estimates->costRatio.value) : nullptr;
    };
    json["mean_cost_ratio"] = ratioOf(report.afterAWin);
    afterAWin["mean_cost_ratio"] = ratioOf(report.afterAWin);
    firstRun["mean_cost_ratio"] = ratioOf(report.firstRun);
    json["after_a_win"] = afterAWin;
    json["after_a_win_95"] = afterAWinIntervals;
    json["first_run"] = firstRun;
    json["first_run_95"] = firstRunIntervals;
    json["chance_within_full_price"] =
        chanceJson(report.afterAWin.withinFullPrice, report.firstRun.withinFullPrice);
    // One test covers both dereferences, so the two kinds must have a budget chance together or
    // not at all.
    json["chance_within_budget"] = report.afterAWin.withinBudget ? chanceJson(*report.afterAWin.withinBudget,
                                                                              *report.firstRun.withinBudget)
                                                                 : nullptr;
    // Starting from an array makes a report without common costs print [] and not null.
    nlohmann::ordered_json costs = nlohmann::ordered_json::array();
    for (const CommonCost& cost : report.commonCosts)
        costs.push_back({{"yuan", cost.yuan},
                         {"batches", cost.batches},
                         {"runs", cost.runs},
                         {"share", number(cost.share)},
                         {"fair_share", number(cost.fairShare)}});
    json["common_costs"] = costs;
    nlohmann::ordered_json bins = nlohmann::ordered_json::array();
    // An open bin has no upper end, so its last_batch is null and lastBatch is not read.
    for (const HistogramBin& bin : report.histogram)
        bins.push_back({{"first_batch", bin.firstBatch},
                        {"last_batch",
                         bin.open ? nlohmann::ordered_json(nullptr) : nlohmann::ordered_json(bin.lastBatch)},
                        {"runs", bin.runs},
                        {"fair_runs", number(bin.fairRuns)}});
    json["histogram"] = bins;
    nlohmann::ordered_json machines = nlohmann::ordered_json::array();
    for (const MachineEstimate& machine : report.grid)
        machines.push_back({{"clock_tick_ps", machine.machine.tickPicoseconds},
                            {"purchase_time_ps", machine.machine.purchasePicoseconds},
                            {"batch_time_ps", machine.machine.batchPicoseconds},
                            {"runs_finished", machine.runs},
                            {"partial", machine.partial},
                            {"mean_cost_ratio", estimateValue(machine.costRatio)},
                            {"mean_cost_ratio_95", estimateInterval(machine.costRatio)},
                            {"first_run_runs_finished", machine.firstRunRuns},
                            {"first_run_mean_cost_ratio", estimateValue(machine.firstRunCostRatio)},
                            {"first_run_mean_cost_ratio_95", estimateInterval(machine.firstRunCostRatio)}});
    json["machines"] = machines;
    // Indented by two spaces. Chinese text goes out as UTF-8, not as escapes, and dump throws if a
    // string is not valid UTF-8.
    return json.dump(2) + "\n";
}

} // namespace zorvane
