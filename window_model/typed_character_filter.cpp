/*
 * Judges each character alone, so a minus passes at any position.
 */
#include "window_model/typed_character_filter.h"

namespace zorvane {

bool keepsTypedCharacter(char32_t character)
{
    return character < U' ' || character == U'-' || (character >= U'0' && character <= U'9');
}

} // namespace zorvane
