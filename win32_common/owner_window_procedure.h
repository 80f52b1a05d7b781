#pragma once

#include <windows.h>

namespace zorvane::win32 {

// The window procedure of a window made by an object of `Owner`, which passes itself as the
// creation parameter. WM_NCCREATE stores the object in the window's user data and gives it the
// handle (in `window_`); from then on `handleMessage` gets every message up to WM_NCDESTROY, the
// window's last, which takes the object out of the user data and has it forget the handles of
// the window and its children (`forgetWindow`), so that nothing reaches a window that is gone.
// An owner names this procedure its friend.
template <class Owner>
LRESULT CALLBACK ownerWindowProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_NCCREATE) {
        auto* owner = static_cast<Owner*>(reinterpret_cast<CREATESTRUCTW*>(lParam)->lpCreateParams);
        owner->window_ = window;
        SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(owner));
    }
    auto* owner = reinterpret_cast<Owner*>(GetWindowLongPtrW(window, GWLP_USERDATA));
    if (!owner)
        return DefWindowProcW(window, message, wParam, lParam);
    if (message == WM_NCDESTROY) {
        SetWindowLongPtrW(window, GWLP_USERDATA, 0);
        owner->forgetWindow();
        return DefWindowProcW(window, message, wParam, lParam);
    }
    return owner->handleMessage(message, wParam, lParam);
}

} // namespace zorvane::win32
