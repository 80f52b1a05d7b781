/*
 * Carries out the batch's requests on the live controls. Each call looks its handle up by role and
 * reads or writes the control directly, so no copy of the texts is kept here that could fall out
 * of step.
 */
#include "win32_window/main_window_view.h"

#include "win32_common/wide_text.h"
#include "win32_common/window_text.h"
#include "win32_window/info_box.h"
#include "win32_window/queued_input.h"

namespace zorvane::win32_simulator {

MainWindowView::MainWindowView(const MainWindow& window)
    : window_(window)
{
}

std::string MainWindowView::totalPersonTimesText()
{
    return win32::textOf(window_.control(ControlRole::TotalPersonTimesBox));
}

std::string MainWindowView::personTimesPerBatchText()
{
    return win32::textOf(window_.control(ControlRole::PersonTimesPerBatchBox));
}

void MainWindowView::showTitle(const std::string& title)
{
    SetWindowTextW(window_.handle(), win32::wideFromUtf8(title).c_str());
}

void MainWindowView::showSpentText(const std::string& spent)
{
    HWND label = window_.control(ControlRole::SpentLabel);
    // The painted label leaves WM_SETTEXT to DefWindowProcW, which stores the text without
    // repainting the client area, hence the invalidation.
    SetWindowTextW(label, win32::wideFromUtf8(spent).c_str());
    // Drawn when the window next paints, not before.
    InvalidateRect(label, nullptr, FALSE);
}

// The lines gathered during an automatic run go in with one replacement, as one line would.
void MainWindowView::appendLogText(const std::string& lines)
{
    HWND log = window_.control(ControlRole::Log);
    // An empty selection at the very end makes the replacement an insertion: with 120 characters
    // in the log, both ends are 120. FALSE keeps the insertion out of the undo buffer.
    const LPARAM end = GetWindowTextLengthW(log);
    SendMessageW(log, EM_SETSEL, static_cast<WPARAM>(end), end);
    SendMessageW(log, EM_SCROLLCARET, 0, 0);
    SendMessageW(log, EM_REPLACESEL, FALSE, reinterpret_cast<LPARAM>(win32::wideFromUtf8(lines).c_str()));
}

void MainWindowView::clearLogText()
{
    SetWindowTextW(window_.control(ControlRole::Log), L"");
}

void MainWindowView::sweepQueuedInput(QueuedInputSweep& sweep)
{
    win32_simulator::sweepQueuedInput(window_, sweep);
}

void MainWindowView::showMessageBox(const std::string& text)
{
    showInfoBox(text);
}

void MainWindowView::closeWhenIdle()
{
    // Posted, not sent, so the call returns at once and the window closes only when a message loop
    // reaches the request.
    PostMessageW(window_.handle(), WM_CLOSE, 0, 0);
}

} // namespace zorvane::win32_simulator
