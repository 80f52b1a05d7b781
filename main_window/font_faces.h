#pragma once

#include "window_template.h"

#include <QFont>
#include <QStringList>

namespace zorvane {

// The face the template names first, then faces that show the same characters where it is
// missing (the Debian fonts the install script brings).
QStringList fontFamiliesFor(std::string_view face);

QFont fontFromTemplate(const TemplateFont& font);

} // namespace zorvane
