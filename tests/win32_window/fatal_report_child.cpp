// A program that fails the way zorvane.exe would, for the program life suite to watch from
// outside: it shows the window as start-up does, then asks the heap for more than it has, or
// reports an empty message. With "dismiss-own-box" it presses the report's OK itself, so that
// the exit code can be checked as the shell sees it.
#include "platform_clock/monotonic_clock.h"
#include "win32_window/fatal_report.h"
#include "win32_window/main_window_wiring.h"

#include <windows.h>

#include <string_view>
#include <thread>

namespace {

void pressOwnReportOk()
{
    std::thread([] {
        for (;;) {
            if (HWND box = FindWindowW(L"#32770", L"错误")) {
                PostMessageW(box, WM_COMMAND, IDOK, 0);
                return;
            }
            Sleep(20);
        }
    }).detach();
}

} // namespace

int main(int argc, char** argv)
{
    using namespace zorvane;
    const std::string_view failure = argc > 1 ? argv[1] : "allocation";
    if (argc > 2 && std::string_view(argv[2]) == "dismiss-own-box")
        pressOwnReportOk();

    win32_simulator::MainWindowWiring wiring(mainWindowTemplate(), monotonicMilliseconds);
    wiring.show();
    win32_simulator::handleWaitingMessages(wiring.window());

    if (failure == "empty-message")
        reportFatalError("");
    // More than a 64-bit process can address, so no system can supply it.
    volatile std::size_t tooMany = std::size_t{1} << 62;
    // Kept where the compiler must assume it is read, so the request is not optimised away.
    static char* volatile kept;
    kept = new char[tooMany];
    return kept != nullptr;
}
