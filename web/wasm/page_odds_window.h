#pragma once

#include "odds_window_model/odds_window_session.h"
#include "web/wasm/page_odds_runs.h"
#include "web/wasm/page_odds_view.h"

#include <emscripten/val.h>

#include <cstdint>
#include <memory>
#include <string>

namespace zorvane::web {

// The odds window of one page: its session over the page's view, with runs on the page's
// workers, whose groups come back through groupsFinished. A run started by hand takes as many
// workers as the device has processors; an address's threads take fewer. Each run's request is
// handed to the page's runStarted(boxTexts, threads) as it starts, threads 0 where the address
// gave none, so the page can put it in its address.
class PageOddsWindow {
public:
    // An address asks before starting more runs than this: a link can come from anyone.
    static constexpr std::int64_t kMostRunsUnasked = 100'000;

    PageOddsWindow(emscripten::val page, int processors);
    PageOddsWindow(const PageOddsWindow&) = delete;
    PageOddsWindow& operator=(const PageOddsWindow&) = delete;

    void open();
    void startOrStop();
    // Ends the runs under way, if any, as 停止 does.
    void stop();
    void boxEdited();
    void followProgress();
    // The address's arguments, as zorvane-odds takes them: {problem, askRuns}. Starts on them;
    // or gives the reason they do not fit (and the boxes keep what they had); or, for more than
    // kMostRunsUnasked runs not yet `asked`, shows them in the boxes and gives the runs to ask about.
    emscripten::val startWithArguments(const emscripten::val& arguments, bool asked);
    // The runs of `count` groups from `firstGroup` on, one group after the other.
    void groupsFinished(double firstGroup, double count, const emscripten::val& batchesToWin);

    // Of the figures shown; empty before any. The file's bytes, byte-order mark first, as a
    // Uint8Array: a string would lose the mark to the UTF-8 decoder on its way to JavaScript.
    emscripten::val csvFile() const;
    std::string chanceReadout(double yuan) const;
    std::string caption() const;

private:
    PageOddsView view_;
    int processors_;
    // The threads an address asked for, while its run starts.
    int addressThreads_ = 0;
    std::weak_ptr<PageRunStore> runStore_;
    OddsWindowSession session_;
};

} // namespace zorvane::web
