#pragma once

namespace zorvane::win32_simulator {

// The program's whole life on Windows: working directory, the window description checked,
// floating-point environment, the window built under the event hold, its created event, the
// centred show that activates it, the message loop, and the loop's exit code (0 once the
// window is closed). A fatal error ends the process instead of returning.
int runProgram();

} // namespace zorvane::win32_simulator
