#pragma once

#include "window_model/queued_input_sweep.h"

namespace zorvane {

class MainWindow;

// Handles the events the window system queued while a handler held the window, passing on only
// what the sweep lets through. A message box blocks the main window, and the toolkit would throw
// away whatever then reaches a blocked window, a close request included (the close button,
// Alt+F4, Esc).
void sweepQueuedInput(MainWindow& window, QueuedInputSweep& sweep);

} // namespace zorvane
