#pragma once

#include "odds/odds_outcome.h"

namespace zorvane {

// What the windows call each kind of run, in the table's columns, the legends and the readout:
// the words a person who presses 自动买 uses.
constexpr const char* runKindHeading(RunKind kind)
{
    return kind == RunKind::AfterAWin ? "中奖后再自动买" : "第一次自动买";
}

// In the order the windows show them: the runs after a win first, as the main figures hold them.
inline constexpr RunKind kShownRunKinds[] = {RunKind::AfterAWin, RunKind::FirstRun};

} // namespace zorvane
