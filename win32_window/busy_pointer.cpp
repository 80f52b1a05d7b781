/*
 * Sets the thread's cursor at once, from shared system cursors that need no freeing.
 */
#include "win32_window/busy_pointer.h"

#include <windows.h>

namespace zorvane::win32_simulator {

void Win32BusyPointer::showBusy()
{
    SetCursor(LoadCursorW(nullptr, IDC_WAIT));
}

void Win32BusyPointer::showNormal()
{
    SetCursor(LoadCursorW(nullptr, IDC_ARROW));
}

} // namespace zorvane::win32_simulator
