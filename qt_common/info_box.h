#pragma once

#include <QString>

namespace zorvane {

// A message box owned by no window and modal to the whole application, so the main window takes
// no input while it is up: title "信息：", no icon, one OK button, the text shown as it is.
// Returns once the user has dismissed it.
void showInfoBox(const QString& text);

} // namespace zorvane
