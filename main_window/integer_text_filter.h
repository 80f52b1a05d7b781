#pragma once

#include <QString>

namespace zorvane {

// What a number box lets through of typed text: control characters (so Backspace and shortcuts
// keep working), "-" and the ASCII digits. Everything else, full-width digits included, is dropped.
QString keepIntegerCharacters(const QString& typed);

} // namespace zorvane
