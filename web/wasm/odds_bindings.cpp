/*
 * Exposes the odds calculations and the odds window's words to JavaScript through embind. It
 * serves three uses: describing the window to the page as plain objects and strings, computing a
 * range of run groups for a worker, and carrying out a whole command line in one call. The last
 * two share a path: a request becomes an OddsPlan, whose groups run one by one on the calling
 * thread. The bindings at the end fix the names that scripts use, and bind the PageOddsWindow
 * class as well.
 */
#include "odds/command_line.h"
#include "odds/odds_plan.h"
#include "odds/odds_report.h"
#include "odds/odds_start_up.h"
#include "odds/report_csv.h"
#include "odds/report_json.h"
#include "odds/report_table.h"
#include "odds/report_texts.h"
#include "odds_window_model/chart_palette.h"
#include "odds_window_model/chart_series.h"
#include "odds_window_model/odds_form.h"
#include "odds_window_model/odds_window_texts.h"
#include "odds_window_model/odds_window_view.h"
#include "odds_window_model/run_kind_heading.h"
#include "web/wasm/page_odds_request.h"
#include "web/wasm/page_odds_window.h"

#include <emscripten/bind.h>
#include <emscripten/val.h>

#include <atomic>
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

namespace zorvane::web {
namespace {

using emscripten::val;

// The form as data, in the order of kOddsFormFields, so the page can build its boxes without
// keeping a list of its own.
val formFields()
{
    val fields = val::array();
    for (const OddsFormField& field : kOddsFormFields) {
        val described = val::object();
        described.set("role", std::string(field.role));
        described.set("label", std::string(field.label));
        described.set("optional", field.optional);
        // "1-5": a phone's keypad for decimals may have no dash.
        described.set("takesRange", field.field == OddsField::Pause);
        fields.call<void>("push", described);
    }
    return fields;
}

// The odds window's own words, for the page's headings, labels and buttons.
val pageTexts()
{
    val texts = val::object();
    texts.set("title", std::string(kOddsWindowTitle));
    texts.set("optionalFieldHint", std::string(kOptionalFieldHint));
    texts.set("verdictName", std::string(kVerdictName));
    texts.set("progressName", std::string(kProgressName));
    texts.set("statusName", std::string(kStatusName));
    texts.set("zorvaneHeading", std::string(kZorvaneDrawsHeading));
    texts.set("fairHeading", std::string(kFairDrawHeading));
    texts.set("afterAWinName", std::string(runKindHeading(RunKind::AfterAWin)));
    texts.set("firstRunName", std::string(runKindHeading(RunKind::FirstRun)));
    texts.set("intervalHeading", std::string(kIntervalHeading));
    texts.set("saveChart", std::string(kChartSave.button));
    texts.set("saveChartName", std::string(kChartSave.suggestedName));
    texts.set("saveFigures", std::string(kFiguresSave.button));
    texts.set("saveFiguresName", std::string(kFiguresSave.suggestedName));
    return texts;
}

std::string cssColour(RgbColour colour)
{
    // Room for the hash, six hex digits and the terminator, which is enough while each component
    // is at most 255: 255, 128, 0 gives #ff8000.
    char text[8];
    std::snprintf(text, sizeof text, "#%02x%02x%02x", colour.red, colour.green, colour.blue);
    return text;
}

// The charts' palette under the names of the custom properties the page's charts read.
val chartPalette()
{
    val palette = val::object();
    palette.set("--after-a-win-colour", cssColour(kAfterAWinColour));
    palette.set("--first-run-colour", cssColour(kFirstRunColour));
    palette.set("--fair-draw-colour", cssColour(kFairDrawColour));
    // The property names count from 1 while the array counts from 0, so the first colour becomes
    // --clock-tick-colour-1.
    for (std::size_t i = 0; i < kClockTickColours.size(); ++i)
        palette.set("--clock-tick-colour-" + std::to_string(i + 1), cssColour(kClockTickColours[i]));
    return palette;
}

// A worker's work: `count` groups of a request's runs from `firstGroup` on, their batches to the
// win one group after the other in one Int32Array.
val runOddsGroups(const val& request, double firstGroup, double count)
{
    const OddsPlan plan(groupsRequestOf(request));
    // runGroup takes a stop flag and a counter of finished runs. Nothing here sets the one or
    // reads the other, so the call returns only when its groups are done.
    const std::atomic<bool> never{false};
    std::atomic<std::int64_t> finishedRuns{0};
    std::vector<std::int32_t> batches;
    // The bounds arrive as doubles, JavaScript's number type, and are cut to whole numbers: 4 and
    // 3 run groups 4, 5 and 6. A count of 0 gives an empty array.
    for (auto group = static_cast<std::int64_t>(firstGroup);
         group < static_cast<std::int64_t>(firstGroup + count); ++group) {
        const std::vector<std::int32_t> runs = plan.runGroup(group, never, finishedRuns);
        batches.insert(batches.end(), runs.begin(), runs.end());
    }
    // The view points into the module's memory, at a vector that dies on return. Constructing an
    // Int32Array from it copies the numbers into an array of the caller's own.
    return val::global("Int32Array").new_(emscripten::typed_memory_view(batches.size(), batches.data()));
}

// What zorvane-odds writes for the arguments, run here group after group: the same figures, since
// they depend only on the request. {status, out, err} as the command line would end.
val oddsCommand(const val& arguments)
{
    const std::vector<std::string> texts = emscripten::vecFromJSArray<std::string>(arguments);
    // The views point into texts, so texts has to stay alive and unchanged while they are used.
    const std::vector<std::string_view> views(texts.begin(), texts.end());
    val result = val::object();
    // The result of a success with nothing written. The branches below overwrite just what
    // differs, so all three keys are there on each return.
    result.set("status", 0);
    result.set("out", std::string());
    result.set("err", std::string());
    const OddsStartUp startUp = oddsStartUpFor(views, 1, kNamedMachines);
    if (std::holds_alternative<HelpAsked>(startUp)) {
        result.set("out", commandHelpText());
        return result;
    }
    if (const auto* refused = std::get_if<ArgumentsRefused>(&startUp)) {
        result.set("status", kBadArgumentsStatus);
        result.set("err", commandRefusalText(refused->reason));
        return result;
    }
    // A reference into startUp, which therefore has to outlive the report. Help and refusals have
    // returned by now; std::get would throw on anything but RunsAsked.
    const CommandLine& line = std::get<RunsAsked>(startUp).line;
    const OddsPlan plan(line.request);
    std::vector<std::vector<std::int32_t>> groups;
    const std::atomic<bool> never{false};
    std::atomic<std::int64_t> finishedRuns{0};
    // Pushed in index order, so groups[i] holds the runs of group i when the plan works out the
    // outcome.
    for (std::int64_t group = 0; group < plan.groupCount(); ++group)
        groups.push_back(plan.runGroup(group, never, finishedRuns));
    const OddsReport report = makeOddsReport(line.request, plan.outcome(groups));
    switch (line.form) {
    case OutputForm::Table: result.set("out", formatTable(report)); break;
    case OutputForm::Csv: result.set("out", formatCsv(report)); break;
    case OutputForm::Json: result.set("out", formatJson(report)); break;
    }
    return result;
}

} // namespace

EMSCRIPTEN_BINDINGS(zorvane_odds_page)
{
    emscripten::class_<PageOddsWindow>("PageOddsWindow")
        .constructor<val, int>()
        .function("open", &PageOddsWindow::open)
        .function("startOrStop", &PageOddsWindow::startOrStop)
        .function("stop", &PageOddsWindow::stop)
        .function("boxEdited", &PageOddsWindow::boxEdited)
        .function("followProgress", &PageOddsWindow::followProgress)
        .function("startWithArguments", &PageOddsWindow::startWithArguments)
        .function("groupsFinished", &PageOddsWindow::groupsFinished)
        .function("csvFile", &PageOddsWindow::csvFile)
        .function("chanceReadout", &PageOddsWindow::chanceReadout)
        .function("caption", &PageOddsWindow::caption);
    emscripten::function("oddsFormFields", &formFields);
    emscripten::function("oddsPageTexts", &pageTexts);
    emscripten::function("oddsChartPalette", &chartPalette);
    // A bare number: the unit of kProgressInterval is lost here, so changing its duration type
    // changes what the page receives.
    emscripten::constant("progressInterval", static_cast<int>(kProgressInterval.count()));
    emscripten::function("runOddsGroups", &runOddsGroups);
    emscripten::function("oddsCommand", &oddsCommand);
}

} // namespace zorvane::web
