#include "qt_window/typed_character_filter.h"

#include "window_model/typed_character_filter.h"

namespace zorvane {

QString filterTypedCharacters(const QString& typed)
{
    QString kept;
    kept.reserve(typed.size());
    for (const QChar character : typed)
        if (keepsTypedCharacter(character.unicode()))
            kept.append(character);
    return kept;
}

} // namespace zorvane
