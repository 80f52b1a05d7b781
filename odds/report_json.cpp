#include "odds/report_json.h"

#include "odds/odds_verdict.h"

#include <nlohmann/json.hpp>

#include <cmath>

namespace zorvane {
namespace {

// Whole numbers print without a point, so that 7088 reads as 7088 and not 7088.0.
nlohmann::ordered_json number(double value)
{
    if (std::floor(value) == value && std::abs(value) < 9.007199254740992e15)
        return static_cast<std::int64_t>(value);
    return value;
}

nlohmann::ordered_json intervalJson(const Estimate& estimate)
{
    if (!estimate.interval)
        return nullptr;
    return nlohmann::ordered_json::array({number(estimate.interval->low), number(estimate.interval->high)});
}

nlohmann::ordered_json chanceJson(const ChanceWithin& chance)
{
    nlohmann::ordered_json json;
    json["yuan"] = chance.yuan;
    json["zorvane"] = chance.zorvane ? number(chance.zorvane->value) : nullptr;
    json["zorvane_95"] = chance.zorvane ? intervalJson(*chance.zorvane) : nullptr;
    json["fair"] = number(chance.fair);
    return json;
}

} // namespace

std::string formatJson(const OddsReport& report)
{
    const OddsRequest& request = report.request;
    nlohmann::ordered_json json;
    json["verdict"] = oddsVerdict(report);
    json["total_person_times"] = request.totalPersonTimes;
    json["person_times_per_batch"] = request.personTimesPerBatch;
    json["start"] = request.start;
    json["clock_tick_ps"] = request.machine.tickPicoseconds;
    json["purchase_time_ps"] = request.machine.purchasePicoseconds;
    json["batch_time_ps"] = request.machine.batchPicoseconds;
    json["budget"] = request.budget ? nlohmann::ordered_json(*request.budget) : nullptr;
    json["runs_requested"] = request.runs;
    json["runs_finished"] = report.afterAWin.runs.count();
    json["groups"] = report.afterAWin.groups;
    json["partial"] = report.partial;
    nlohmann::ordered_json zorvane = nlohmann::ordered_json::object();
    nlohmann::ordered_json fair = nlohmann::ordered_json::object();
    for (const ComparisonRow& row : report.afterAWin.comparison.rows) {
        zorvane[row.key] = row.zorvane ? number(*row.zorvane) : nullptr;
        fair[row.key] = number(row.fair);
    }
    json["zorvane"] = zorvane;
    json["fair"] = fair;
    nlohmann::ordered_json intervals = nlohmann::ordered_json::object();
    for (const ComparisonRow& row : report.afterAWin.comparison.rows)
        if (!row.share)
            intervals[row.key] = row.estimate ? intervalJson(*row.estimate) : nullptr;
    intervals["mean_cost_ratio"] =
        report.afterAWin.estimates ? intervalJson(report.afterAWin.estimates->costRatio) : nullptr;
    json["zorvane_95"] = intervals;
    json["mean_cost_ratio"] =
        report.afterAWin.estimates ? number(report.afterAWin.estimates->costRatio.value) : nullptr;
    json["chance_within_full_price"] = chanceJson(report.afterAWin.withinFullPrice);
    json["chance_within_budget"] =
        report.afterAWin.withinBudget ? chanceJson(*report.afterAWin.withinBudget) : nullptr;
    nlohmann::ordered_json costs = nlohmann::ordered_json::array();
    for (const CommonCost& cost : report.commonCosts)
        costs.push_back({{"yuan", cost.yuan},
                         {"batches", cost.batches},
                         {"runs", cost.runs},
                         {"share", number(cost.share)},
                         {"fair_share", number(cost.fairShare)}});
    json["common_costs"] = costs;
    nlohmann::ordered_json bins = nlohmann::ordered_json::array();
    for (const HistogramBin& bin : report.histogram)
        bins.push_back({{"first_batch", bin.firstBatch},
                        {"last_batch",
                         bin.open ? nlohmann::ordered_json(nullptr) : nlohmann::ordered_json(bin.lastBatch)},
                        {"runs", bin.runs},
                        {"fair_runs", number(bin.fairRuns)}});
    json["histogram"] = bins;
    nlohmann::ordered_json machines = nlohmann::ordered_json::array();
    for (const MachineEstimate& machine : report.grid)
        machines.push_back(
            {{"clock_tick_ps", machine.machine.tickPicoseconds},
             {"purchase_time_ps", machine.machine.purchasePicoseconds},
             {"batch_time_ps", machine.machine.batchPicoseconds},
             {"runs_finished", machine.runs},
             {"partial", machine.partial},
             {"mean_cost_ratio", machine.costRatio ? number(machine.costRatio->value) : nullptr},
             {"mean_cost_ratio_95", machine.costRatio ? intervalJson(*machine.costRatio) : nullptr}});
    json["machines"] = machines;
    return json.dump(2) + "\n";
}

} // namespace zorvane
