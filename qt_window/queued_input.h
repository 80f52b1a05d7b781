#pragma once

namespace zorvane {

class MainWindow;

// Input that the window system queued while a handler held the window. A message box blocks the
// main window, and the toolkit throws away whatever then reaches a blocked window, a close
// request included. So before a box comes up the queue is emptied here: everything is dropped
// as the box would drop it, except that a close request (the close button, Alt+F4, Esc) is
// remembered. Returns whether there was one.
bool takeQueuedInput(MainWindow& window);

} // namespace zorvane
