/*
 * Carries one command from its arguments to its exit status. The start-up result is help, a
 * refusal or runs to make; only the last builds an engine, which this thread polls for progress
 * and for the interrupt flag until it has finished. The outcome then becomes a report, written in
 * the form asked for.
 */
#include "odds_cli/odds_command.h"

#include "odds/command_line.h"
#include "odds/odds_engine.h"
#include "odds/odds_report.h"
#include "odds/odds_start_up.h"
#include "odds/processor_count.h"
#include "odds/progress_text.h"
#include "odds/report_csv.h"
#include "odds/report_json.h"
#include "odds/report_table.h"
#include "odds_cli/progress_line.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <ostream>
#include <string>
#include <thread>

namespace zorvane {
namespace {

constexpr auto kQuietTime = std::chrono::seconds(1);
constexpr auto kPollInterval = std::chrono::milliseconds(50);
// A log file gets a line every few seconds rather than twenty a second.
constexpr auto kPlainLineInterval = std::chrono::seconds(5);

OddsOutcome runWithProgress(const OddsRequest& request, std::ostream& err, bool errIsTerminal,
                            const std::atomic<bool>& interrupted)
{
    OddsEngine engine(request);
    ProgressLine progress(err, errIsTerminal);
    const auto interval = errIsTerminal ? kPollInterval : kPlainLineInterval;
    const auto started = std::chrono::steady_clock::now();
    auto lastShown = started;
    // An interrupt does not leave the loop: it asks the engine to stop, and polling goes on until
    // the engine says it has finished.
    while (!engine.finished()) {
        std::this_thread::sleep_for(kPollInterval);
        if (interrupted.load())
            engine.stop();
        const auto now = std::chrono::steady_clock::now();
        // Nothing shows in the first second. After that a terminal is redrawn at about every poll,
        // while a log file gets its first line just after 1 s and the next at about 6 s.
        if (now - started > kQuietTime && (!progress.shown() || now - lastShown >= interval)) {
            progress.show(progressText(engine.finishedRuns(), engine.requestedRuns(), now - started), false);
            lastShown = now;
        }
    }
    OddsOutcome outcome = engine.wait();
    // A run that ended before any progress was shown gets no closing line either.
    if (progress.shown())
        progress.show(progressText(engine.finishedRuns(), engine.requestedRuns(),
                                   std::chrono::steady_clock::now() - started),
                      true);
    return outcome;
}

} // namespace

int runOddsCommand(std::span<const std::string_view> arguments, std::ostream& out, std::ostream& err,
                   OutputSettings settings, const std::atomic<bool>& interrupted)
{
    const OddsStartUp startUp = oddsStartUpFor(arguments, processorCount(), settings.machines);
    if (std::holds_alternative<HelpAsked>(startUp)) {
        out << commandHelpText();
        return 0;
    }
    if (const auto* refused = std::get_if<ArgumentsRefused>(&startUp)) {
        err << commandRefusalText(refused->reason);
        return kBadArgumentsStatus;
    }
    // Help and refusal have returned above; std::get would throw on any other alternative. `line`
    // refers into startUp, so startUp must stay alive until the report is written.
    const CommandLine& line = std::get<RunsAsked>(startUp).line;
    const OddsReport report =
        makeOddsReport(line.request, runWithProgress(line.request, err, settings.errIsTerminal, interrupted));
    switch (line.form) {
    case OutputForm::Table: out << formatTable(report); break;
    case OutputForm::Csv:
        out << (settings.csvByteOrderMark ? kUtf8ByteOrderMark : "") << formatCsv(report);
        break;
    case OutputForm::Json: out << formatJson(report); break;
    }
    out << std::flush;
    // The report has been written in full by now, so a partial one differs for a calling script
    // only by this status.
    return report.partial ? kInterruptedStatus : 0;
}

} // namespace zorvane
