#include "window_keys.h"

namespace zorvane {

WindowKeyAction windowKeyAction(int key, Qt::KeyboardModifiers modifiers, FocusedControl focused)
{
    const Qt::KeyboardModifiers held =
        modifiers & (Qt::ControlModifier | Qt::ShiftModifier | Qt::AltModifier | Qt::MetaModifier);
    switch (key) {
    case Qt::Key_Tab:
        if (held == Qt::NoModifier)
            return WindowKeyAction::FocusNext;
        return held == Qt::ShiftModifier ? WindowKeyAction::FocusPrevious : WindowKeyAction::Swallow;
    case Qt::Key_Backtab:
        // Qt reports Shift+Tab as Backtab, with Shift still held.
        return (held & ~Qt::ShiftModifier) == Qt::NoModifier ? WindowKeyAction::FocusPrevious
                                                             : WindowKeyAction::Swallow;
    case Qt::Key_Escape:
        return held == Qt::NoModifier ? WindowKeyAction::Close : WindowKeyAction::PassOn;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return focused.claimsEnter ? WindowKeyAction::PassOn : WindowKeyAction::Swallow;
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Up:
    case Qt::Key_Down:
        return focused.isPushButton ? WindowKeyAction::Swallow : WindowKeyAction::PassOn;
    default:
        return WindowKeyAction::PassOn;
    }
}

} // namespace zorvane
