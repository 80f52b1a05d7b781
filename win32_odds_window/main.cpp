/*
 * Starts the program: the arguments decide between a message that ends it at once and a window
 * that opens idle or begins on a request. The window then lives on the stack of wWinMain while the
 * message loop runs, and the loop's result becomes the exit code.
 */
#include "odds/processor_count.h"
#include "odds_window_model/odds_window_texts.h"
#include "odds_window_model/window_start_up.h"
#include "win32_common/dpi_scaling.h"
#include "win32_common/message_box.h"
#include "win32_common/wide_text.h"
#include "win32_odds_window/odds_window.h"

#include <windows.h>

#include <objbase.h>
#include <shellapi.h>

#include <string>
#include <vector>

namespace {

std::vector<std::string> programArguments()
{
    int count = 0;
    LPWSTR* wide = CommandLineToArgvW(GetCommandLineW(), &count);
    std::vector<std::string> arguments;
    // Index 0 is the program itself. The strings are converted into copies before LocalFree
    // releases the array.
    for (int i = 1; i < count; ++i)
        arguments.push_back(zorvane::win32::utf8FromWide(wide[i]));
    LocalFree(wide);
    return arguments;
}

int runMessageLoop(HWND window)
{
    MSG message;
    // GetMessageW gives 0 for WM_QUIT and -1 for an error; both end the loop.
    while (GetMessageW(&message, nullptr, 0, 0) > 0) {
        // Tab between the controls, Enter for 开始.
        if (IsDialogMessageW(window, &message))
            continue;
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
    return static_cast<int>(message.wParam);
}

} // namespace

// Without arguments the window opens idle; with the arguments of zorvane-odds it starts on them.
int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int showCommand)
{
    using namespace zorvane;
    using namespace zorvane::win32_odds;
    const std::vector<std::string> arguments = programArguments();
    // The views point into `arguments`, which must stay alive and unchanged while they are in use.
    const std::vector<std::string_view> views(arguments.begin(), arguments.end());
    const StartUp startUp = startUpFor(views, processorCount());
    if (const auto* message = std::get_if<ShowAndEnd>(&startUp)) {
        win32::showMessageBox(message->message, kOddsWindowTitle,
                              MB_OK | (message->exitCode == 0 ? MB_ICONINFORMATION : MB_ICONWARNING));
        return message->exitCode;
    }
    CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
    OddsWindow window;
    if (!window.create(instance, win32::systemDpi())) {
        win32::showMessageBox("无法创建窗口。", kOddsWindowTitle, MB_OK | MB_ICONERROR);
        return 1;
    }
    window.show(showCommand);
    // Started only once the window exists and has been shown.
    if (const auto* start = std::get_if<StartOn>(&startUp))
        window.startWith(start->request);
    const int exitCode = runMessageLoop(window.handle());
    CoUninitialize();
    return exitCode;
}
