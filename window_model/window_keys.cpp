/*
 * Maps a key, the held modifiers and the focused control to one action, and keeps no state.
 */
#include "window_model/window_keys.h"

namespace zorvane {

WindowKeyAction windowKeyAction(WindowKey key, KeyModifiers held, FocusedControl focused)
{
    const bool noneHeld = !held.control && !held.shift && !held.alt;
    switch (key) {
    case WindowKey::Tab:
        if (noneHeld)
            return WindowKeyAction::FocusNext;
        // Shift alone moves back; Ctrl+Tab and Ctrl+Shift+Tab move nothing.
        return held.shift && !held.control && !held.alt ? WindowKeyAction::FocusPrevious
                                                        : WindowKeyAction::Swallow;
    // Esc with a modifier, such as Shift+Esc, does not close the window.
    case WindowKey::Escape: return noneHeld ? WindowKeyAction::Close : WindowKeyAction::PassOn;
    // The modifiers play no part for Enter or the arrow keys.
    case WindowKey::Enter: return focused.claimsEnter ? WindowKeyAction::PassOn : WindowKeyAction::Swallow;
    case WindowKey::Left:
    case WindowKey::Right:
    case WindowKey::Up:
    case WindowKey::Down: return focused.isPushButton ? WindowKeyAction::Swallow : WindowKeyAction::PassOn;
    case WindowKey::Other: break;
    }
    return WindowKeyAction::PassOn;
}

} // namespace zorvane
