#include "main_window_view.h"

#include "fatal_report.h"
#include "fatal_report_text.h"
#include "info_box.h"
#include "multi_line_edit.h"
#include "number_readers.h"
#include "painted_label.h"
#include "queued_input.h"
#include "single_line_edit.h"

namespace zorvane {
namespace {

template <typename Control>
Control& requireControl(const MainWindow& window, ControlRole role)
{
    Control* control = window.controlAs<Control>(role);
    if (!control)
        reportFatalError(kWindowBuildFailedMessage);
    return *control;
}

} // namespace

MainWindowView::MainWindowView(MainWindow& window)
    : window_(window),
      log_(requireControl<MultiLineEdit>(window, ControlRole::Log)),
      totalPersonTimesBox_(
          requireControl<SingleLineEdit>(window, ControlRole::TotalPersonTimesBox)),
      personTimesPerBatchBox_(
          requireControl<SingleLineEdit>(window, ControlRole::PersonTimesPerBatchBox)),
      spentLabel_(requireControl<PaintedLabel>(window, ControlRole::SpentLabel)),
      runDisplay_({.appendLog = [this](const std::string& lines) { log_.appendAtEnd(QString::fromStdString(lines)); },
                   .setTitle = [this](const std::string& caption) {
                       window_.setWindowTitle(QString::fromStdString(caption));
                   },
                   .setSpentText = [this](const std::string& spent) {
                       spentLabel_.setText(QString::fromStdString(spent));
                   }})
{
}

std::int32_t MainWindowView::readTotalPersonTimes()
{
    return totalPersonTimesFromText(totalPersonTimesBox_.text().toStdString());
}

std::int32_t MainWindowView::readPersonTimesPerBatch()
{
    return personTimesPerBatchFromText(personTimesPerBatchBox_.text().toStdString());
}

void MainWindowView::setTitle(const std::string& text)
{
    runDisplay_.setTitle(text);
}

void MainWindowView::setSpentText(const std::string& text)
{
    runDisplay_.setSpentText(text);
}

void MainWindowView::appendLog(const std::string& text)
{
    runDisplay_.appendLog(text);
}

void MainWindowView::clearLog()
{
    runDisplay_.dropWaitingLog();
    log_.clearText();
}

void MainWindowView::beginAutomaticRun()
{
    runDisplay_.beginRun();
}

void MainWindowView::endAutomaticRun()
{
    runDisplay_.endRun();
}

void MainWindowView::showInfo(const std::string& text)
{
    // The box shows over the whole log, the last caption and the last total, as the user would
    // see them; they are in place before the queued events are taken, which may paint.
    runDisplay_.showWhatWaits();
    // The held window cannot answer a close request, but the request must not vanish: it is
    // carried out once the handler that shows the box has returned to the event loop.
    const bool closeAsked = takeQueuedInput(window_);
    showInfoBox(QString::fromStdString(text));
    if (closeAsked)
        QMetaObject::invokeMethod(&window_, &QWidget::close, Qt::QueuedConnection);
}

} // namespace zorvane
