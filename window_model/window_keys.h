#pragma once

namespace zorvane {

// The keys the window itself acts on; every other key is Other. Front ends translate their own
// key codes (Shift+Tab reported as a key of its own becomes Tab with Shift held).
enum class WindowKey { Tab, Escape, Enter, Left, Right, Up, Down, Other };

// Only these change what Tab and Esc do; the Windows or Command key is the system's and leaves
// them as they are.
struct KeyModifiers {
    bool control = false;
    bool shift = false;
    bool alt = false;
};

enum class WindowKeyAction { PassOn, FocusNext, FocusPrevious, Close, Swallow };

struct FocusedControl {
    bool claimsEnter = false; // the multi-line log
    bool isPushButton = false;
};

// What the window does with a key before the focused control sees it. A control that claims
// Enter (the multi-line log) gets it; Tab in any form never reaches a control, so no tab
// character is ever inserted; a push button ignores the arrow keys, which a toolkit's own would
// take to move the focus.
WindowKeyAction windowKeyAction(WindowKey key, KeyModifiers held, FocusedControl focused);

} // namespace zorvane
