#include "window_model/window_batch_view.h"

#include "simulation/number_readers.h"

#include <utility>

namespace zorvane {

WindowBatchView::WindowBatchView(std::function<AutomaticRunDisplay::Clock::time_point()> now)
    : runDisplay_({.appendLog = [this](const std::string& lines) { appendLogText(lines); },
                   .setTitle = [this](const std::string& title) { showTitle(title); },
                   .setSpentText = [this](const std::string& spent) { showSpentText(spent); }},
                  std::move(now))
    , totalPersonTimes_(totalPersonTimesFromText)
    , personTimesPerBatch_(personTimesPerBatchFromText)
{
}

std::int32_t WindowBatchView::readTotalPersonTimes()
{
    return totalPersonTimes_.read(totalPersonTimesText());
}

std::int32_t WindowBatchView::readPersonTimesPerBatch()
{
    return personTimesPerBatch_.read(personTimesPerBatchText());
}

void WindowBatchView::setTitle(const std::string& text)
{
    runDisplay_.setTitle(text);
}

void WindowBatchView::setSpentText(const std::string& text)
{
    runDisplay_.setSpentText(text);
}

void WindowBatchView::appendLog(const std::string& text)
{
    runDisplay_.appendLog(text);
}

void WindowBatchView::clearLog()
{
    runDisplay_.dropWaitingLog();
    clearLogText();
}

void WindowBatchView::showInfo(const std::string& text)
{
    runDisplay_.showWhatWaits();
    QueuedInputSweep sweep;
    sweepQueuedInput(sweep);
    showMessageBox(text);
    if (sweep.closeAsked())
        closeWhenIdle();
}

void WindowBatchView::beginAutomaticRun()
{
    runDisplay_.beginRun();
}

void WindowBatchView::endAutomaticRun()
{
    runDisplay_.endRun();
}

} // namespace zorvane
