#pragma once

#include <windows.h>

namespace zorvane::win32 {

// Shows the wait pointer while a long handler holds the thread. No message is taken meanwhile,
// so nothing puts the arrow back before the handler ends, except a box's own loop, whose
// WM_SETCURSOR shows the pointer of the window under it.
class BusyPointer {
public:
    BusyPointer() : previous_(SetCursor(LoadCursorW(nullptr, IDC_WAIT))) {}
    ~BusyPointer() { SetCursor(previous_); }
    BusyPointer(const BusyPointer&) = delete;
    BusyPointer& operator=(const BusyPointer&) = delete;

private:
    HCURSOR previous_;
};

} // namespace zorvane::win32
