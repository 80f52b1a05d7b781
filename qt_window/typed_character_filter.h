#pragma once

#include <QString>

namespace zorvane {

// What a number box lets through of typed text, by the rule of keepsTypedCharacter.
QString filterTypedCharacters(const QString& typed);

} // namespace zorvane
