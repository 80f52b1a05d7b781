#pragma once

#include "odds/machine.h"
#include "odds/odds_start_up.h"

#include <atomic>
#include <iosfwd>
#include <span>
#include <string_view>

namespace zorvane {

// The program's exit statuses besides 0, done, and kBadArgumentsStatus, which every odds program shares.
inline constexpr int kWriteFailedStatus = 1;
inline constexpr int kInterruptedStatus = 130;

// The whole program behind its entry point: parses the arguments, runs the engine with its
// progress on `err` once a run lasts longer than a second, and prints the report on `out`. On a
// terminal the progress is one line redrawn in place; elsewhere, such as a log file, a plain
// line every few seconds.
// Setting `interrupted` stops the runs; what was gathered is printed, marked as partial.
// Returns the exit status: 0 done, kBadArgumentsStatus or kInterruptedStatus. Whether `out`
// took the report is for the caller, who knows the stream, to check.
struct OutputSettings {
    bool errIsTerminal = false;
    // A CSV on `out` starts with a UTF-8 byte order mark, for spreadsheets that need one.
    bool csvByteOrderMark = false;
    // The machines --machine names.
    std::span<const NamedMachine> machines = kNamedMachines;
};

int runOddsCommand(std::span<const std::string_view> arguments, std::ostream& out, std::ostream& err,
                   OutputSettings settings, const std::atomic<bool>& interrupted);

} // namespace zorvane
