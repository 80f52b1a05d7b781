#pragma once

#include <Qt>

namespace zorvane {

enum class WindowKeyAction { PassOn, FocusNext, FocusPrevious, Close, Swallow };

struct FocusedControl {
    bool claimsEnter = false; // the multi-line log
    bool isPushButton = false;
};

// What the window does with a key before the focused control sees it. A control that claims
// Enter (the multi-line log) gets it; Tab in any form never reaches a control, so no tab
// character is ever inserted; a push button ignores the arrow keys, which Qt's own would take
// to move the focus.
WindowKeyAction windowKeyAction(int key, Qt::KeyboardModifiers modifiers, FocusedControl focused);

} // namespace zorvane
