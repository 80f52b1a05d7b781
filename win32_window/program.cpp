#include "program.h"

#include "about_text.h"
#include "busy_pointer.h"
#include "event_hold.h"
#include "fatal_report.h"
#include "fatal_report_text.h"
#include "main_window.h"
#include "main_window_builder.h"
#include "main_window_view.h"
#include "random_source.h"
#include "simulator.h"
#include "window_template.h"

#include <windows.h>
#include <commctrl.h>

#include <cfenv>
#include <float.h>
#include <string>

namespace zorvane::win32 {
namespace {

void enterExecutableDirectory()
{
    std::wstring path(MAX_PATH, L'\0');
    DWORD length = 0;
    while ((length = GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size()))) == path.size())
        path.resize(path.size() * 2);
    path.resize(length);
    const std::size_t cut = path.find_last_of(L'\\');
    if (cut != std::wstring::npos) {
        path.resize(cut);
        SetCurrentDirectoryW(path.c_str());
    }
}

void setFloatingPointEnvironment()
{
    // Out-of-range conversions of N must yield a value, never trap.
    std::fesetround(FE_TONEAREST);
    _controlfp(_MCW_EM, _MCW_EM);
    std::feclearexcept(FE_ALL_EXCEPT);
}

void handleWaitingMessages()
{
    MSG message;
    while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
        if (message.message == WM_QUIT) {
            PostQuitMessage(static_cast<int>(message.wParam));
            return;
        }
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
}

int runEventLoop(MainWindow& window)
{
    MSG message;
    while (GetMessageW(&message, nullptr, 0, 0) > 0) {
        if (window.preTranslateKey(message))
            continue;
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
    return static_cast<int>(message.wParam);
}

} // namespace

int runProgram()
{
    enterExecutableDirectory();
    const INITCOMMONCONTROLSEX commonControls{sizeof(INITCOMMONCONTROLSEX), ICC_STANDARD_CLASSES};
    InitCommonControlsEx(&commonControls);

    const WindowTemplate& windowTemplate = mainWindowTemplate();
    if (!templateProblems(windowTemplate).empty())
        reportFatalError(kTemplateLoadFailedMessage);
    setFloatingPointEnvironment();

    RandomSource random;
    MainWindowView* viewOfWindow = nullptr;
    Simulator* simulatorOfWindow = nullptr;
    MainWindow window(windowTemplate, [&](std::size_t control) {
        if (eventHold() > 0)
            return;
        const std::string_view source = windowTemplate.controls[control].name;
        if (source == "按钮1") {
            simulatorOfWindow->buyOnce();
        } else if (source == "按钮2") {
            const BusyPointer busy;
            simulatorOfWindow->autoBuy();
        } else if (source == "按钮3") {
            viewOfWindow->showInfo(std::string(kAboutText));
        }
    });

    handleWaitingMessages();
    raiseEventHold();
    if (!MainWindowBuilder::build(window, GetModuleHandleW(nullptr)))
        reportFatalError(kWindowBuildFailedMessage);
    MainWindowView view(window);
    Simulator simulator(view, random);
    viewOfWindow = &view;
    simulatorOfWindow = &simulator;
    handleWaitingMessages();
    lowerEventHold();

    if (eventHold() == 0)
        view.setTitle(std::string(kProgramTitle));
    if (IsWindow(window.handle()) && windowTemplate.window.visible)
        ShowWindow(window.handle(), SW_SHOW);

    const int exitCode = runEventLoop(window);
    raiseEventHold();
    return exitCode;
}

} // namespace zorvane::win32
