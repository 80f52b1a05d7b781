#pragma once

#include "qt_window/main_window.h"
#include "window_model/window_template.h"

#include <memory>

namespace zorvane {

// Creates the window and then its controls in creation order, in one pass over the template;
// returns it built but not shown, or nothing when a control cannot be made.
std::unique_ptr<MainWindow> buildMainWindow(const WindowTemplate& windowTemplate);

} // namespace zorvane
