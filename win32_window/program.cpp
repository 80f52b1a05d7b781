#include "win32_window/program.h"

#include "platform_clock/monotonic_clock.h"
#include "win32_window/fatal_report.h"
#include "win32_window/main_window_wiring.h"
#include "window_model/event_hold.h"
#include "window_model/fatal_report_text.h"
#include "window_model/window_template.h"

#include <windows.h>

#include <commctrl.h>
#include <float.h>

#include <cfenv>
#include <string>

namespace zorvane::win32_simulator {
namespace {

void enterExecutableDirectory()
{
    std::wstring path(MAX_PATH, L'\0');
    DWORD length = 0;
    // A result equal to the buffer size means the path was cut short, so the buffer doubles, from
    // 260 to 520 and so on, until it fits.
    while ((length = GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size())))
           == path.size())
        path.resize(path.size() * 2);
    path.resize(length);
    // Drops the file name: "C:\Tools\app.exe" becomes "C:\Tools".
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
    // A set bit in this mask turns the matching exception off, so setting them all leaves none
    // that traps.
    _controlfp(_MCW_EM, _MCW_EM);
    std::feclearexcept(FE_ALL_EXCEPT);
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

    MainWindowWiring wiring(windowTemplate, monotonicMilliseconds);
    wiring.show();

    const int exitCode = runEventLoop(wiring.window());
    raiseEventHold();
    return exitCode;
}

} // namespace zorvane::win32_simulator
