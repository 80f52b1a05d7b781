/*
 * Passes the batch window's reads and writes on to methods of the same names on the page's
 * JavaScript object, which must supply them. The calls are synchronous, so a text asked for is the
 * page's value at that moment. Sweeping queued input and closing when idle do nothing here.
 */
#include "web/wasm/page_batch_view.h"

namespace zorvane::web {

PageBatchView::PageBatchView(emscripten::val page)
    : page_(std::move(page))
{
}

std::string PageBatchView::totalPersonTimesText()
{
    return page_.call<std::string>("totalPersonTimesText");
}

std::string PageBatchView::personTimesPerBatchText()
{
    return page_.call<std::string>("personTimesPerBatchText");
}

void PageBatchView::showTitle(const std::string& caption)
{
    page_.call<void>("showTitle", caption);
}

void PageBatchView::showSpentText(const std::string& spent)
{
    page_.call<void>("showSpentText", spent);
}

void PageBatchView::addToLog(const std::string& lines)
{
    page_.call<void>("addToLog", lines);
}

void PageBatchView::emptyLog()
{
    page_.call<void>("emptyLog");
}

void PageBatchView::sweepQueuedInput(QueuedInputSweep&)
{
}

void PageBatchView::showBox(const std::string& text)
{
    page_.call<void>("showBox", text);
}

void PageBatchView::closeWhenIdle()
{
}

} // namespace zorvane::web
