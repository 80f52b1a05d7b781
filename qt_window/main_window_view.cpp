/*
 * Carries out the batch's and simulator's requests on the window's controls, converting between
 * UTF-8 std::string and QString on the way. The constructor looks up the controls once, and later
 * calls use the stored references.
 */
#include "qt_window/main_window_view.h"

#include "qt_common/info_box.h"
#include "qt_window/fatal_report.h"
#include "qt_window/multi_line_edit.h"
#include "qt_window/painted_label.h"
#include "qt_window/queued_input.h"
#include "qt_window/single_line_edit.h"
#include "window_model/fatal_report_text.h"

namespace zorvane {
namespace {

// The lookup gives null both for a role without a control and for a control of another class;
// either is reported as a failed window build.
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
    : window_(window)
    , log_(requireControl<MultiLineEdit>(window, ControlRole::Log))
    , totalPersonTimesBox_(requireControl<SingleLineEdit>(window, ControlRole::TotalPersonTimesBox))
    , personTimesPerBatchBox_(requireControl<SingleLineEdit>(window, ControlRole::PersonTimesPerBatchBox))
    , spentLabel_(requireControl<PaintedLabel>(window, ControlRole::SpentLabel))
{
}

std::string MainWindowView::totalPersonTimesText()
{
    // Pasted text bypasses the typed-character filter, so this may hold more than digits.
    return totalPersonTimesBox_.text().toStdString();
}

std::string MainWindowView::personTimesPerBatchText()
{
    return personTimesPerBatchBox_.text().toStdString();
}

void MainWindowView::showTitle(const std::string& title)
{
    window_.setWindowTitle(QString::fromStdString(title));
}

void MainWindowView::showSpentText(const std::string& spent)
{
    spentLabel_.setText(QString::fromStdString(spent));
}

void MainWindowView::appendLogText(const std::string& lines)
{
    log_.appendAtEnd(QString::fromStdString(lines));
}

void MainWindowView::clearLogText()
{
    // Also returns the log to word-boundary wrapping after an overlong paragraph.
    log_.clearText();
}

void MainWindowView::sweepQueuedInput(QueuedInputSweep& sweep)
{
    // The qualification is needed because this method's name hides the free function.
    zorvane::sweepQueuedInput(window_, sweep);
}

void MainWindowView::showMessageBox(const std::string& text)
{
    showInfoBox(QString::fromStdString(text));
}

void MainWindowView::closeWhenIdle()
{
    // Queued, so the close runs from event processing and not inside the caller.
    QMetaObject::invokeMethod(&window_, &QWidget::close, Qt::QueuedConnection);
}

} // namespace zorvane
