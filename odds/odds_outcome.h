#pragma once

#include "odds/machine.h"

#include <cstdint>
#include <vector>

namespace zorvane {

// The runs on one machine.
struct MachineRuns {
    Machine machine;
    // Batches to the win of each finished run, in the order of the runs.
    std::vector<std::int32_t> batchesToWin;
    // How many of those runs each group gave, in order: the independent groups.
    std::vector<std::int64_t> groupSizes;
    // Stopped before every requested run had finished.
    bool partial = false;
};

struct OddsOutcome : MachineRuns {
    // The same runs on the machines of the grid, where the machine matters (see machine_grid.h).
    std::vector<MachineRuns> grid;
};

} // namespace zorvane
