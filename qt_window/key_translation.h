#pragma once

#include "window_model/window_keys.h"

#include <Qt>

namespace zorvane {

// Qt reports Shift+Tab as Backtab, with Shift still held; both become Tab with Shift.
WindowKey windowKeyOf(int qtKey);
KeyModifiers keyModifiersOf(int qtKey, Qt::KeyboardModifiers modifiers);

} // namespace zorvane
