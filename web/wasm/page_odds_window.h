#pragma once

#include "odds_window_model/odds_window_session.h"
#include "web/wasm/page_odds_run.h"
#include "web/wasm/page_odds_view.h"

#include <emscripten/val.h>

#include <memory>
#include <string>

namespace zorvane::web {

// The odds window of one page: its session over the page's view, with runs on the page's
// workers, whose groups come back through groupFinished.
class PageOddsWindow {
public:
    explicit PageOddsWindow(emscripten::val page);
    PageOddsWindow(const PageOddsWindow&) = delete;
    PageOddsWindow& operator=(const PageOddsWindow&) = delete;

    void open();
    void startOrStop();
    // Ends the runs under way, if any, as 停止 does.
    void stop();
    void boxEdited();
    void followProgress();
    // The address's arguments, as zorvane-odds takes them: starts on them, or gives the reason
    // they do not fit (and the boxes keep what they had).
    std::string startWithArguments(const emscripten::val& arguments);
    void groupFinished(double group, const emscripten::val& batchesToWin);

    // Of the figures shown; empty before any. The file's bytes, byte-order mark first, as a
    // Uint8Array: a string would lose the mark to the UTF-8 decoder on its way to JavaScript.
    emscripten::val csvFile() const;
    std::string chanceReadout(double yuan) const;
    std::string caption() const;

private:
    PageOddsView view_;
    std::weak_ptr<PageRunState> runState_;
    OddsWindowSession session_;
};

} // namespace zorvane::web
