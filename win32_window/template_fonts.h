#pragma once

#include "window_model/window_template.h"

#include <windows.h>

namespace zorvane::win32_simulator {

// The system's user-interface font (the message font of the non-client metrics), made once.
HFONT defaultUiFont();

// The template font scaled to `dpi`, drawn at proof quality; nullptr on failure.
HFONT createTemplateFont(const TemplateFont& font, int dpi);

} // namespace zorvane::win32_simulator
