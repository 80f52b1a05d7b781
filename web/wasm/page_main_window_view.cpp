#include "web/wasm/page_main_window_view.h"

#include "web/wasm/page_text.h"

namespace zorvane::web {

// A page paints nothing while a handler runs, so the titles of an automatic run are seen only
// once it returns. The clock that spaces them stands still: the run's first title goes to the
// page, the rest wait, and the last is shown at the run's end. Reading a clock before every
// batch would cost the page a call out of the module for nothing.
PageMainWindowView::PageMainWindowView(emscripten::val page)
    : WindowBatchView([] { return AutomaticRunDisplay::Clock::time_point{}; })
    , page_(std::move(page))
{
}

void PageMainWindowView::handlerStarts()
{
    totalPersonTimes_.reset();
    personTimesPerBatch_.reset();
}

std::string PageMainWindowView::totalPersonTimesText()
{
    if (!totalPersonTimes_)
        totalPersonTimes_ = textFromPage(page_.call<emscripten::val>("totalPersonTimesText"));
    return *totalPersonTimes_;
}

std::string PageMainWindowView::personTimesPerBatchText()
{
    if (!personTimesPerBatch_)
        personTimesPerBatch_ = textFromPage(page_.call<emscripten::val>("personTimesPerBatchText"));
    return *personTimesPerBatch_;
}

void PageMainWindowView::showTitle(const std::string& title)
{
    page_.call<void>("showTitle", pageText(title));
}

void PageMainWindowView::showSpentText(const std::string& spent)
{
    page_.call<void>("showSpentText", pageText(spent));
}

void PageMainWindowView::appendLogText(const std::string& lines)
{
    page_.call<void>("appendLog", pageText(lines));
}

void PageMainWindowView::clearLogText()
{
    page_.call<void>("clearLog");
}

void PageMainWindowView::sweepQueuedInput(QueuedInputSweep&)
{
}

void PageMainWindowView::showMessageBox(const std::string& text)
{
    page_.call<void>("showMessageBox", pageText(text));
}

void PageMainWindowView::closeWhenIdle()
{
}

} // namespace zorvane::web
