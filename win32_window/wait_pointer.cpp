/*
 * Sets the pointer at once from the system's shared cursors, which need no freeing.
 */
#include "wait_pointer.h"

#include <windows.h>

namespace zorvane::win32 {

void WaitPointer::showBusy()
{
    SetCursor(LoadCursorW(nullptr, IDC_WAIT));
}

void WaitPointer::showNormal()
{
    SetCursor(LoadCursorW(nullptr, IDC_ARROW));
}

} // namespace zorvane::win32
