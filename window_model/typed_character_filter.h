#pragma once

namespace zorvane {

// Whether a number box lets a typed character through: control characters (so Backspace and
// shortcuts keep working), "-" and the ASCII digits. Everything else, full-width digits
// included, is dropped. Pasted text is not filtered.
bool keepsTypedCharacter(char32_t character);

} // namespace zorvane
