#pragma once

#include <windows.h>

#include <commctrl.h>

namespace zorvane::win32 {

// Windows asks that a subclass be removed by the control's last message, WM_NCDESTROY; this one
// removes itself there, so that `Procedure` need not know.
template <SUBCLASSPROC Procedure>
LRESULT CALLBACK lifelongSubclassProcedure(HWND control, UINT message, WPARAM wParam, LPARAM lParam,
                                           UINT_PTR id, DWORD_PTR data)
{
    if (message == WM_NCDESTROY)
        RemoveWindowSubclass(control, lifelongSubclassProcedure<Procedure>, id);
    return Procedure(control, message, wParam, lParam, id, data);
}

// From now on every message of `control` goes through `Procedure`, up to and with its last.
template <SUBCLASSPROC Procedure>
void subclassForLife(HWND control)
{
    SetWindowSubclass(control, lifelongSubclassProcedure<Procedure>, 0, 0);
}

} // namespace zorvane::win32
