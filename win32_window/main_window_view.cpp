#include "main_window_view.h"

#include "info_box.h"
#include "number_readers.h"
#include "wide_text.h"

namespace zorvane::win32 {
namespace {

std::string textOf(HWND control)
{
    std::wstring text(static_cast<std::size_t>(GetWindowTextLengthW(control)) + 1, L'\0');
    text.resize(static_cast<std::size_t>(GetWindowTextW(control, text.data(), static_cast<int>(text.size()))));
    return utf8FromWide(text);
}

} // namespace

MainWindowView::MainWindowView(const MainWindow& window)
    : window_(window),
      runDisplay_({.appendLog = [this](const std::string& lines) { appendToLog(lines); },
                   .setTitle = [this](const std::string& caption) {
                       SetWindowTextW(window_.handle(), wideFromUtf8(caption).c_str());
                   },
                   .setSpentText = [this](const std::string& spent) { showSpentText(spent); }})
{
}

std::int32_t MainWindowView::readTotalPersonTimes()
{
    return totalPersonTimesFromText(textOf(window_.control(ControlRole::TotalPersonTimesBox)));
}

std::int32_t MainWindowView::readPersonTimesPerBatch()
{
    return personTimesPerBatchFromText(textOf(window_.control(ControlRole::PersonTimesPerBatchBox)));
}

void MainWindowView::setTitle(const std::string& text)
{
    runDisplay_.setTitle(text);
}

void MainWindowView::setSpentText(const std::string& text)
{
    runDisplay_.setSpentText(text);
}

void MainWindowView::showSpentText(const std::string& text)
{
    HWND label = window_.control(ControlRole::SpentLabel);
    SetWindowTextW(label, wideFromUtf8(text).c_str());
    // Drawn when the window next paints, not before.
    InvalidateRect(label, nullptr, FALSE);
}

void MainWindowView::appendLog(const std::string& text)
{
    runDisplay_.appendLog(text);
}

// The lines gathered during an automatic run go in with one replacement, as one line would.
void MainWindowView::appendToLog(const std::string& text)
{
    HWND log = window_.control(ControlRole::Log);
    const LPARAM end = GetWindowTextLengthW(log);
    SendMessageW(log, EM_SETSEL, static_cast<WPARAM>(end), end);
    SendMessageW(log, EM_SCROLLCARET, 0, 0);
    SendMessageW(log, EM_REPLACESEL, FALSE, reinterpret_cast<LPARAM>(wideFromUtf8(text).c_str()));
}

void MainWindowView::clearLog()
{
    runDisplay_.dropWaitingLog();
    SetWindowTextW(window_.control(ControlRole::Log), L"");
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
    // see them.
    runDisplay_.showWhatWaits();
    showInfoBox(text);
}

} // namespace zorvane::win32
