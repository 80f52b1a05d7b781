/*
 * Attaches a subclass procedure to an edit box that discards typed characters other than digits
 * and the minus sign, before the box's own procedure sees them; the rest of its messages pass
 * through.
 */
#include "integer_edit_filter.h"

#include <commctrl.h>

namespace zorvane::win32 {
namespace {

bool keepsTypedCharacter(WPARAM character)
{
    // Control codes stay below the space, so Backspace (8) and Ctrl+V (22) still reach the box.
    return character < L' ' || character == L'-' || (character >= L'0' && character <= L'9');
}

LRESULT CALLBACK filterProcedure(HWND edit, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR, DWORD_PTR)
{
    switch (message) {
    case WM_CHAR:
    case WM_IME_CHAR:
        if (!keepsTypedCharacter(wParam))
            return 0;
        break;
    case WM_NCDESTROY:
        RemoveWindowSubclass(edit, filterProcedure, 0);
        break;
    default:
        break;
    }
    return DefSubclassProc(edit, message, wParam, lParam);
}

} // namespace

void filterTypedCharactersAsInteger(HWND edit)
{
    SetWindowSubclass(edit, filterProcedure, 0, 0);
}

} // namespace zorvane::win32
