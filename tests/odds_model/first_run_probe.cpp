#include "odds/command_line.h"
#include "odds/odds_engine.h"
#include "odds/odds_report.h"

#include <nlohmann/json.hpp>

#include <iostream>
#include <string_view>
#include <variant>
#include <vector>

// The first runs of a request, from the engine's report, for the model check while the odds
// program's JSON does not carry them: the same arguments as zorvane-odds, the figures under the
// names its JSON gives them.
int main(int argc, char** argv)
{
    const std::vector<std::string_view> arguments(argv + 1, argv + argc);
    const auto parsed = zorvane::parseCommandLine(arguments, 1);
    if (const auto* refusal = std::get_if<std::string>(&parsed)) {
        std::cerr << *refusal << "\n";
        return 2;
    }
    const zorvane::OddsRequest& request = std::get<zorvane::CommandLine>(parsed).request;
    zorvane::OddsEngine engine(request);
    const zorvane::OddsReport report = zorvane::makeOddsReport(request, engine.wait());
    const auto& estimates = report.firstRun.estimates;
    if (!estimates || !estimates->meanYuan.interval) {
        std::cerr << "no interval for the first runs\n";
        return 1;
    }
    nlohmann::ordered_json json;
    json["first_run"] = {{"mean_yuan", estimates->meanYuan.value}};
    json["first_run_95"] = {
        {"mean_yuan", {estimates->meanYuan.interval->low, estimates->meanYuan.interval->high}}};
    json["first_run_runs"] = report.firstRun.runs.count();
    std::cout << json.dump(2) << "\n";
    return 0;
}
