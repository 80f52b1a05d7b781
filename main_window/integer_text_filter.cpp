/*
 * Filters text one UTF-16 unit at a time through keepsTypedCharacter, keeping the order of what
 * remains.
 */
#include "integer_text_filter.h"

#include "integer_input.h"

namespace zorvane {

QString keepIntegerCharacters(const QString& typed)
{
    QString kept;
    kept.reserve(typed.size());
    for (const QChar character : typed)
        if (keepsTypedCharacter(character.unicode()))
            kept.append(character);
    return kept;
}

} // namespace zorvane
