#pragma once

#include <atomic>
#include <iosfwd>
#include <span>
#include <string_view>

namespace zorvane {

// The whole program behind its entry point: parses the arguments, runs the engine with its
// progress on `err` once a run lasts longer than a second, and prints the report on `out`. On a
// terminal the progress is one line redrawn in place; elsewhere, such as a log file, a plain
// line every few seconds.
// Setting `interrupted` stops the runs; what was gathered is printed, marked as partial.
// Returns the exit status: 0 done, 2 bad arguments, 130 interrupted.
struct OutputSettings {
    bool errIsTerminal = false;
    // A CSV on `out` starts with a UTF-8 byte order mark, for spreadsheets that need one.
    bool csvByteOrderMark = false;
};

int runOddsCommand(std::span<const std::string_view> arguments, std::ostream& out, std::ostream& err,
                   OutputSettings settings, const std::atomic<bool>& interrupted);

} // namespace zorvane
