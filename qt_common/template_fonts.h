#pragma once

#include "window_model/window_template.h"

#include <QFont>
#include <QStringList>

namespace zorvane {

// The face the template names first, then its substitutes.
QStringList fontFamiliesFor(std::string_view face);

QFont fontFromTemplate(const TemplateFont& font);

} // namespace zorvane
