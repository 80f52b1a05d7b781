/*
 * Sorts queued input by kind. A close request sets a flag that nothing clears, so each box needs a
 * fresh sweep.
 */
#include "window_model/queued_input_sweep.h"

namespace zorvane {

QueuedInput queuedKeyPress(WindowKeyAction action)
{
    return action == WindowKeyAction::Close ? QueuedInput::CloseRequest : QueuedInput::UserInput;
}

bool QueuedInputSweep::passesOn(QueuedInput input)
{
    switch (input) {
    case QueuedInput::CloseRequest: closeAsked_ = true; return false;
    case QueuedInput::UserInput: return false;
    case QueuedInput::Other: break;
    }
    return true;
}

} // namespace zorvane
