#pragma once

#include <Qt>

namespace zorvane {

enum class WindowKeyAction { PassOn, FocusNext, FocusPrevious, Close, Swallow };

// What the window does with a key before the focused control sees it. A control that claims
// Enter (the multi-line log) gets it; Tab in any form never reaches a control, so no tab
// character is ever inserted.
WindowKeyAction windowKeyAction(int key, Qt::KeyboardModifiers modifiers, bool focusClaimsEnter);

} // namespace zorvane
