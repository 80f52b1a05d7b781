#include "web/wasm/page_odds_window.h"

#include "odds/command_line.h"
#include "odds/odds_start_up.h"
#include "odds/report_csv.h"
#include "odds/report_texts.h"
#include "odds_window_model/chart_series.h"
#include "odds_window_model/odds_form.h"

#include <emscripten/val.h>

#include <string_view>
#include <utility>
#include <vector>

namespace zorvane::web {

namespace {

std::vector<std::string> stringsOf(const emscripten::val& array)
{
    return emscripten::vecFromJSArray<std::string>(array);
}

} // namespace

PageOddsWindow::PageOddsWindow(emscripten::val page)
    : view_(page)
    , session_(view_, [this, page](const OddsRequest& request) -> std::unique_ptr<OddsRun> {
        auto state = std::make_shared<PageRunState>(request);
        runState_ = state;
        return std::make_unique<PageOddsRun>(std::move(state), page);
    })
{
}

void PageOddsWindow::open()
{
    session_.open();
}

void PageOddsWindow::startOrStop()
{
    session_.startOrStop();
}

void PageOddsWindow::stop()
{
    if (session_.running())
        session_.startOrStop();
}

void PageOddsWindow::boxEdited()
{
    session_.boxEdited();
}

void PageOddsWindow::followProgress()
{
    session_.followProgress();
}

std::string PageOddsWindow::startWithArguments(const emscripten::val& arguments)
{
    const std::vector<std::string> texts = stringsOf(arguments);
    const std::vector<std::string_view> views(texts.begin(), texts.end());
    const OddsStartUp startUp = oddsStartUpFor(views, 1, kNamedMachines);
    if (std::holds_alternative<HelpAsked>(startUp))
        return std::string(kUsageLine);
    if (const auto* refused = std::get_if<ArgumentsRefused>(&startUp))
        return refused->reason;
    session_.startWith(std::get<RunsAsked>(startUp).line.request);
    return {};
}

void PageOddsWindow::groupFinished(double group, const emscripten::val& batchesToWin)
{
    const auto state = runState_.lock();
    const auto index = static_cast<std::int64_t>(group);
    if (!state || state->stopped || index < 0 || index >= state->plan.groupCount())
        return;
    auto& batches = state->groups[static_cast<std::size_t>(index)];
    batches = emscripten::convertJSArrayToNumberVector<std::int32_t>(batchesToWin);
    state->finishedRuns += static_cast<std::int64_t>(batches.size());
    ++state->receivedGroups;
}

emscripten::val PageOddsWindow::csvFile() const
{
    const std::string file =
        session_.report() ? std::string(kUtf8ByteOrderMark) + formatCsv(*session_.report()) : std::string();
    return emscripten::val::global("Uint8Array")
        .new_(emscripten::typed_memory_view(file.size(), file.data()));
}

std::string PageOddsWindow::chanceReadout(double yuan) const
{
    return session_.report() && !session_.report()->afterAWin.runs.empty()
               ? zorvane::chanceReadout(*session_.report(), yuan)
               : std::string();
}

std::string PageOddsWindow::caption() const
{
    return session_.report() ? chartCaption(session_.report()->request, session_.figuresStale())
                             : std::string();
}

} // namespace zorvane::web
