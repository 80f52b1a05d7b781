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
      spentLabel_(requireControl<PaintedLabel>(window, ControlRole::SpentLabel))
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

namespace {

// About one frame of a 60 Hz screen: captions set more often than this are never seen.
constexpr qint64 kTitleIntervalMs = 16;

} // namespace

void MainWindowView::setTitle(const std::string& text)
{
    if (inAutomaticRun_ && sinceTitleSet_.isValid() && sinceTitleSet_.elapsed() < kTitleIntervalMs) {
        waitingTitle_ = QString::fromStdString(text);
        titleWaits_ = true;
        return;
    }
    window_.setWindowTitle(QString::fromStdString(text));
    titleWaits_ = false;
    sinceTitleSet_.start();
}

void MainWindowView::setSpentText(const std::string& text)
{
    spentLabel_.setText(QString::fromStdString(text));
}

void MainWindowView::appendLog(const std::string& text)
{
    // Every log line ends its own line, so appending them joined gives the same text.
    if (inAutomaticRun_)
        waitingLog_ += QString::fromStdString(text);
    else
        log_.appendAtEnd(QString::fromStdString(text));
}

void MainWindowView::clearLog()
{
    waitingLog_.clear();
    log_.clearText();
}

void MainWindowView::beginAutomaticRun()
{
    inAutomaticRun_ = true;
    sinceTitleSet_.invalidate();
}

void MainWindowView::endAutomaticRun()
{
    showWhatWaits();
    inAutomaticRun_ = false;
}

void MainWindowView::showWhatWaits()
{
    if (!waitingLog_.isEmpty()) {
        log_.appendAtEnd(waitingLog_);
        waitingLog_.clear();
    }
    if (titleWaits_) {
        window_.setWindowTitle(waitingTitle_);
        titleWaits_ = false;
        sinceTitleSet_.start();
    }
}

void MainWindowView::showInfo(const std::string& text)
{
    // The held window cannot answer a close request, but the request must not vanish: it is
    // carried out once the handler that shows the box has returned to the event loop.
    const bool closeAsked = takeQueuedInput(window_);
    // The box shows over the whole log and the last caption, as the user would see them.
    showWhatWaits();
    showInfoBox(QString::fromStdString(text));
    if (closeAsked)
        QMetaObject::invokeMethod(&window_, &QWidget::close, Qt::QueuedConnection);
}

} // namespace zorvane
