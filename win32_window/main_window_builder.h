#pragma once

#include "win32_window/main_window.h"

namespace zorvane::win32_simulator {

class MainWindowBuilder {
public:
    // Creates the window hidden, centred on the primary screen at the template's outer size, then
    // its controls in creation order, each visible inside it, then their stacking order (the last
    // created on top); sizes, places and fonts are the template's scaled from 96 to `dpi`.
    // False when the window or a control cannot be created.
    static bool build(MainWindow& window, HINSTANCE instance, int dpi);
};

} // namespace zorvane::win32_simulator
