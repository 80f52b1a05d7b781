#include "web/wasm/page_batch_view.h"

#include "web/wasm/page_text.h"

namespace zorvane::web {

// A page paints nothing while a handler runs, so the captions of an automatic run are seen only
// once it returns. The clock that spaces them stands still: the run's first caption goes to the
// page, the rest wait, and the last is shown at the run's end. Reading a clock before every
// batch would cost the page a call out of the module for nothing.
PageBatchView::PageBatchView(emscripten::val page)
    : WindowBatchView([] { return AutomaticRunDisplay::Clock::time_point{}; })
    , page_(std::move(page))
{
}

void PageBatchView::handlerStarts()
{
    totalPersonTimes_.reset();
    personTimesPerBatch_.reset();
}

std::string PageBatchView::totalPersonTimesText()
{
    if (!totalPersonTimes_)
        totalPersonTimes_ = textFromPage(page_.call<emscripten::val>("totalPersonTimesText"));
    return *totalPersonTimes_;
}

std::string PageBatchView::personTimesPerBatchText()
{
    if (!personTimesPerBatch_)
        personTimesPerBatch_ = textFromPage(page_.call<emscripten::val>("personTimesPerBatchText"));
    return *personTimesPerBatch_;
}

void PageBatchView::showTitle(const std::string& caption)
{
    page_.call<void>("showTitle", pageText(caption));
}

void PageBatchView::showSpentText(const std::string& spent)
{
    page_.call<void>("showSpentText", pageText(spent));
}

void PageBatchView::appendLogText(const std::string& lines)
{
    page_.call<void>("addToLog", pageText(lines));
}

void PageBatchView::clearLogText()
{
    page_.call<void>("emptyLog");
}

void PageBatchView::sweepQueuedInput(QueuedInputSweep&)
{
}

void PageBatchView::showMessageBox(const std::string& text)
{
    page_.call<void>("showBox", pageText(text));
}

void PageBatchView::closeWhenIdle()
{
}

} // namespace zorvane::web
