/*
 * Turns the process's arguments, streams and signals into one call of runOddsCommand, and the
 * outcome into the exit status. The signal handler only sets a flag that the command polls, so an
 * interrupted run still ends in a printed report. The status is settled last, once the output has
 * been flushed.
 */
#include "odds_cli/machines_here.h"
#include "odds_cli/odds_command.h"
#include "odds_cli/write_failure.h"
#include "platform_console/console_output.h"

#include <atomic>
#include <csignal>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

namespace {

std::atomic<bool> interrupted{false};
static_assert(std::atomic<bool>::is_always_lock_free, "set from a signal handler");

extern "C" void onInterrupt(int)
{
    interrupted.store(true);
}

} // namespace

int main(int argc, char** argv)
{
    std::signal(SIGINT, onInterrupt);
    std::signal(SIGTERM, onInterrupt);
#ifdef SIGPIPE
    // A reader that has gone (`zorvane-odds … | head`) is a failed write to say, not a silent end.
    std::signal(SIGPIPE, SIG_IGN);
#endif
    using zorvane::StandardStream;
    const std::vector<std::string> given = zorvane::utf8Arguments(argc, argv);
    // Drops the program's name, if there is one. The views point into `given`, which must outlive
    // them.
    const std::vector<std::string_view> arguments(given.begin() + (given.empty() ? 0 : 1), given.end());
    zorvane::ConsoleStreamBuffer outBuffer(StandardStream::Output);
    zorvane::ConsoleStreamBuffer errBuffer(StandardStream::Error);
    std::ostream out(&outBuffer);
    std::ostream err(&errBuffer);
    const auto machines = zorvane::namedMachinesHere();
    const zorvane::OutputSettings settings{.errIsTerminal = zorvane::isTerminal(StandardStream::Error),
                                           .csvByteOrderMark =
                                               zorvane::spreadsheetsNeedByteOrderMark()
                                               && !zorvane::isTerminal(StandardStream::Output),
                                           .machines = machines};
    const int status = zorvane::runOddsCommand(arguments, out, err, settings, interrupted);
    // Text still held in the buffer can fail to be written only now, so the flush comes before
    // failure() is asked.
    out.flush();
    // A full disk or a closed pipe must not pass for a report written.
    if (outBuffer.failure()) {
        err << zorvane::kCommandPrefix << zorvane::writeFailureText(outBuffer.failure()) << "\n";
        err.flush();
        // Takes the place of the command's own status: an interrupted run whose report was lost
        // ends with 1, not 130.
        return zorvane::kWriteFailedStatus;
    }
    err.flush();
    return status;
}
