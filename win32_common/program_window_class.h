#pragma once

#include <windows.h>

namespace zorvane::win32 {

// Registers the class of a program's top-level window: the program's icon (resource 1) in the
// sizes the title bar and the task bar ask for, the arrow pointer, and the dialog face behind
// the controls.
void registerProgramWindowClass(HINSTANCE instance, WNDPROC procedure, const wchar_t* className);

} // namespace zorvane::win32
