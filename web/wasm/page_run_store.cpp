#include "web/wasm/page_run_store.h"

#include <algorithm>
#include <utility>

namespace zorvane::web {

static_assert(OddsPlan::kRunsPerGroup <= 255 && OddsPlan::kGridRunsPerGroup <= 255);

PageRunStore::PageRunStore(const OddsRequest& request)
    : plan_(request)
    , machineRuns_(plan_.machineCount())
    , groupRuns_(static_cast<std::size_t>(plan_.groupCount()), 0)
{
    for (std::size_t machine = 0; machine < machineRuns_.size(); ++machine)
        machineRuns_[machine].resize(static_cast<std::size_t>(plan_.machineRuns(machine)));
}

void PageRunStore::put(std::int64_t group, const emscripten::val& batchesToWin)
{
    if (stopped_ || group < 0 || group >= plan_.groupCount()
        || groupRuns_[static_cast<std::size_t>(group)] != 0)
        return;
    const OddsPlan::GroupPlace place = plan_.groupPlace(group);
    if (batchesToWin["length"].as<double>() != static_cast<double>(place.runs))
        return;
    std::int32_t* first = machineRuns_[place.machine].data() + place.firstRun;
    emscripten::val(emscripten::typed_memory_view(static_cast<std::size_t>(place.runs), first))
        .call<void>("set", batchesToWin);
    groupRuns_[static_cast<std::size_t>(group)] = static_cast<std::uint8_t>(place.runs);
    finishedRuns_ += place.runs;
    ++receivedGroups_;
}

OddsOutcome PageRunStore::takeOutcome()
{
    std::vector<MachineRuns> machines(machineRuns_.size());
    std::vector<std::int64_t> kept(machineRuns_.size(), 0);
    for (std::int64_t group = 0; group < plan_.groupCount(); ++group) {
        const OddsPlan::GroupPlace place = plan_.groupPlace(group);
        const std::int64_t runs = groupRuns_[static_cast<std::size_t>(group)];
        std::vector<std::int32_t>& block = machineRuns_[place.machine];
        // The groups missing leave gaps; those back close up behind one another, in their order.
        std::copy_n(block.begin() + place.firstRun, runs, block.begin() + kept[place.machine]);
        kept[place.machine] += runs;
        machines[place.machine].groupSizes.push_back(runs);
    }
    for (std::size_t machine = 0; machine < machines.size(); ++machine) {
        machineRuns_[machine].resize(static_cast<std::size_t>(kept[machine]));
        machines[machine].machine = plan_.machine(machine);
        machines[machine].batchesToWin = std::move(machineRuns_[machine]);
        machines[machine].partial = kept[machine] < plan_.machineRuns(machine);
    }
    OddsOutcome outcome;
    static_cast<MachineRuns&>(outcome) = std::move(machines.front());
    outcome.grid.assign(std::make_move_iterator(machines.begin() + 1),
                        std::make_move_iterator(machines.end()));
    return outcome;
}

} // namespace zorvane::web
