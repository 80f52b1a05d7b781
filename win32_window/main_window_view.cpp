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
    : window_(window)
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
    SetWindowTextW(window_.handle(), wideFromUtf8(text).c_str());
}

void MainWindowView::setSpentText(const std::string& text)
{
    HWND label = window_.control(ControlRole::SpentLabel);
    SetWindowTextW(label, wideFromUtf8(text).c_str());
    // Drawn when the window next paints, not before.
    InvalidateRect(label, nullptr, FALSE);
}

void MainWindowView::appendLog(const std::string& text)
{
    HWND log = window_.control(ControlRole::Log);
    const LPARAM end = GetWindowTextLengthW(log);
    SendMessageW(log, EM_SETSEL, static_cast<WPARAM>(end), end);
    SendMessageW(log, EM_SCROLLCARET, 0, 0);
    SendMessageW(log, EM_REPLACESEL, FALSE, reinterpret_cast<LPARAM>(wideFromUtf8(text).c_str()));
}

void MainWindowView::clearLog()
{
    SetWindowTextW(window_.control(ControlRole::Log), L"");
}

void MainWindowView::showInfo(const std::string& text)
{
    showInfoBox(text);
}

} // namespace zorvane::win32
