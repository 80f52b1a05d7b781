/*
 * Joins the odds page to the odds window's session: the page's calls come in here, the session
 * acts on them, and results go back through the view or as return values. Starting a run makes a
 * store shared with PageOddsRuns; finished groups then arrive through groupsFinished and are put
 * in that store until the run is gone.
 */
#include "web/wasm/page_odds_window.h"

#include "odds/command_line.h"
#include "odds/odds_start_up.h"
#include "odds/quoted_entry.h"
#include "odds/report_csv.h"
#include "odds/report_texts.h"
#include "odds_window_model/chart_series.h"
#include "odds_window_model/odds_form.h"

#include <emscripten/val.h>

#include <algorithm>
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

PageOddsWindow::PageOddsWindow(emscripten::val page, int processors)
    : view_(page)
    , processors_(std::max(1, processors))
    , session_(view_, [this, page](const OddsRequest& request) -> std::unique_ptr<OddsRuns> {
        // Only a weak reference stays in this object. PageOddsRuns owns the store, so once the
        // session lets the run go, groups still arriving find no store and are dropped.
        auto store = std::make_shared<PageRunStore>(request);
        runStore_ = store;
        emscripten::val texts = emscripten::val::array();
        for (const std::string& text : oddsFormTexts(request))
            texts.call<void>("push", text);
        page.call<void>("runStarted", texts, addressThreads_);
        return std::make_unique<PageOddsRuns>(std::move(store), page,
                                              addressThreads_ > 0 ? addressThreads_ : processors_);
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
    // startOrStop is a toggle, so without this check a stop with nothing running would start a
    // run.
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

emscripten::val PageOddsWindow::startWithArguments(const emscripten::val& arguments, bool asked)
{
    emscripten::val answer = emscripten::val::object();
    answer.set("problem", std::string());
    answer.set("askRuns", 0);
    const std::vector<std::string> texts = stringsOf(arguments);
    const std::vector<std::string_view> views(texts.begin(), texts.end());
    // No default, so that threads the address gave can be told from none.
    const OddsStartUp startUp = oddsStartUpFor(views, 0, kNamedMachines);
    if (std::holds_alternative<HelpAsked>(startUp)) {
        answer.set("problem", std::string(kUsageLine));
        return answer;
    }
    if (const auto* refused = std::get_if<ArgumentsRefused>(&startUp)) {
        answer.set("problem", refused->reason);
        return answer;
    }
    const OddsRequest& request = std::get<RunsAsked>(startUp).line.request;
    // An address without threads has 0 here and passes, as processors_ is at least 1. With 8
    // processors, 8 passes and 9 is refused.
    if (request.threads > processors_) {
        answer.set("problem", "线程数应为 1 到 " + std::to_string(processors_)
                                  + " 之间的整数（这台设备的处理器数），而不是"
                                  + quotedEntry(std::to_string(request.threads)));
        return answer;
    }
    // When nothing is running, 100,000 runs start without a question; 100,001 only fill the boxes
    // and return the number to ask about, until a call comes with asked true.
    if (!asked && request.runs > kMostRunsUnasked && !session_.running()) {
        const auto boxTexts = oddsFormTexts(request);
        for (std::size_t i = 0; i < boxTexts.size(); ++i)
            view_.setBoxText(i, boxTexts[i]);
        answer.set("askRuns", static_cast<double>(request.runs));
        return answer;
    }
    OddsRequest started = request;
    started.threads = request.threads > 0 ? request.threads : processors_;
    // The run starter given to the session reads this during startWith. It stays 0 where the
    // address gave none, although started.threads is filled in, and is cleared afterwards so that
    // a later run by hand uses processors_.
    addressThreads_ = request.threads;
    session_.startWith(started);
    addressThreads_ = 0;
    return answer;
}

void PageOddsWindow::groupsFinished(double firstGroup, double count, const emscripten::val& batchesToWin)
{
    const auto store = runStore_.lock();
    if (!store)
        return;
    const auto first = static_cast<std::int64_t>(firstGroup);
    // With first 4, count 3 and only 6 groups in the plan, end is 6, so groups 4 and 5 are stored.
    // At 10 runs each they take elements 0 to 9 and 10 to 19.
    const std::int64_t end = std::min(first + static_cast<std::int64_t>(count), store->plan().groupCount());
    double offset = 0;
    for (std::int64_t group = std::max<std::int64_t>(first, 0); group < end; ++group) {
        const auto runs = static_cast<double>(store->plan().groupPlace(group).runs);
        store->put(group, batchesToWin.call<emscripten::val>("subarray", offset, offset + runs));
        offset += runs;
    }
}

emscripten::val PageOddsWindow::csvFile() const
{
    const std::string file =
        session_.report() ? std::string(kUtf8ByteOrderMark) + formatCsv(*session_.report()) : std::string();
    // The memory view only borrows file's bytes; constructing a Uint8Array from it copies them, so
    // the result outlives file.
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
