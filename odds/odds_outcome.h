#pragma once

#include "odds/machine.h"

#include <cstdint>
#include <vector>

namespace zorvane {

// The two kinds of automatic run a person makes, each a population of its own: what a run costs
// depends on where on the clock it starts and on what the generator holds then.
enum class RunKind {
    // 自动买 pressed once the 中奖了 box of the last run is dismissed: the generator and the reseed
    // offset carry over, the clock has moved on by the person's pause.
    AfterAWin,
    // The first 自动买 of a program just opened: the generator from its initial state, the clock
    // anywhere.
    FirstRun,
};

// The runs of one kind on one machine.
struct KindRuns {
    // Batches to the win of each finished run, in the order of the runs.
    std::vector<std::int32_t> batchesToWin;
    // How many of those runs each group gave, in order.
    std::vector<std::int64_t> groupSizes;
    // Each run starts on its own, unrelated to the others, so the runs themselves are independent;
    // otherwise only the groups are.
    bool independentRuns = false;
    // Stopped before every requested run had finished.
    bool partial = false;
};

// The runs on one machine, both kinds.
struct MachineRuns {
    Machine machine;
    KindRuns afterAWin;
    KindRuns firstRun;

    KindRuns& of(RunKind kind) { return kind == RunKind::AfterAWin ? afterAWin : firstRun; }
    const KindRuns& of(RunKind kind) const { return kind == RunKind::AfterAWin ? afterAWin : firstRun; }
};

struct OddsOutcome : MachineRuns {
    // The same runs on the machines of the grid, where the machine matters (see machine_grid.h).
    std::vector<MachineRuns> grid;
};

} // namespace zorvane
