#pragma once

#include "win32_window/main_window.h"
#include "window_model/queued_input_sweep.h"

namespace zorvane::win32_simulator {

// Takes the keys, characters, mouse messages and close requests that wait in the thread's queue,
// dispatching what the sweep lets through. The rest of the queue is left to the box's own loop.
void sweepQueuedInput(const MainWindow& window, QueuedInputSweep& sweep);

} // namespace zorvane::win32_simulator
