/*
 * Registers a window class from the caller's procedure and name, with both icon sizes taken from
 * one resource; a failed registration is not reported here.
 */
#include "win32_common/program_window_class.h"

namespace zorvane::win32 {

void registerProgramWindowClass(HINSTANCE instance, WNDPROC procedure, const wchar_t* className)
{
    WNDCLASSEXW windowClass{};
    windowClass.cbSize = sizeof windowClass;
    windowClass.lpfnWndProc = procedure;
    windowClass.hInstance = instance;
    windowClass.hIcon = LoadIconW(instance, MAKEINTRESOURCEW(1));
    // LoadIconW gives the large system size, so the small icon is loaded at its own.
    windowClass.hIconSm =
        static_cast<HICON>(LoadImageW(instance, MAKEINTRESOURCEW(1), IMAGE_ICON,
                                      GetSystemMetrics(SM_CXSMICON), GetSystemMetrics(SM_CYSMICON), 0));
    windowClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    windowClass.hbrBackground = GetSysColorBrush(COLOR_BTNFACE);
    windowClass.lpszClassName = className;
    RegisterClassExW(&windowClass);
}

} // namespace zorvane::win32
