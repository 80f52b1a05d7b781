#pragma once

namespace zorvane {

// The program's whole life: failing heap requests reported from here on, working directory,
// the toolkit, the window description checked, floating-point environment, the window built and
// shown, the event loop, and the exit code of the loop (0 once the window is closed). The
// arguments are ignored; nothing is written, and the only file read is the toolkit's own Chinese
// catalogue. A fatal error, an allocation
// that fails included, ends the process instead of returning.
int runProgram();

} // namespace zorvane
