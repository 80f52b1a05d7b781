#include "win32_window/typed_character_filter.h"

#include "win32_common/lifelong_subclass.h"
#include "window_model/typed_character_filter.h"

namespace zorvane::win32_simulator {
namespace {

LRESULT CALLBACK filterProcedure(HWND edit, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR, DWORD_PTR)
{
    switch (message) {
    case WM_CHAR:
    case WM_IME_CHAR:
        // A half of a surrogate pair is no digit either, so both halves are dropped.
        if (!keepsTypedCharacter(static_cast<char32_t>(wParam)))
            return 0;
        break;
    default: break;
    }
    return DefSubclassProc(edit, message, wParam, lParam);
}

} // namespace

void filterTypedCharacters(HWND edit)
{
    win32::subclassForLife<filterProcedure>(edit);
}

} // namespace zorvane::win32_simulator
