#pragma once

#include "window_model/window_keys.h"

namespace zorvane {

// What a front end finds in the window system's queue once a handler that held the window comes
// to show a box.
enum class QueuedInput {
    // The close button, the system's close keys, a close message, or a key the window closes on.
    CloseRequest,
    // Any other key, character, click or movement of the mouse.
    UserInput,
    // The window system's own business: painting, timers, activation, and anything aimed at
    // another window.
    Other,
};

// A key press that waited in the queue, after what the window would do with it.
QueuedInput queuedKeyPress(WindowKeyAction action);

// Sorts what waited in the queue before a box comes up. The box takes the keyboard and the mouse,
// so input the user gave while the window was held would reach the box instead (a Space meant for
// the window dismisses it before it is seen), or the box would throw it away, a close request
// with it. So user input is dropped here, and a close request is dropped too but remembered, to be
// carried out once the box is gone.
class QueuedInputSweep {
public:
    // Whether the front end passes it on as its event loop would; what is not passed on is dropped.
    bool passesOn(QueuedInput input);
    bool closeAsked() const { return closeAsked_; }

private:
    bool closeAsked_ = false;
};

} // namespace zorvane
